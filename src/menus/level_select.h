#pragma once

#include "common/save_file.h"
#include "menus/controls.h"

namespace morvel {

/// The backdrop and the title of the world that the level select shows.
class newmenu_playmanager final : public Object {
 public:
  explicit newmenu_playmanager(Game& game);

  void draw_gui_begin(Canvas& gui) const override;
  void draw_gui(Canvas& gui) const override;
};

struct WorldArrowKind {
  int step;
  Key key;
  double across;
  int shadow_frame;
  int face_frame;
  int face_frame_at_the_end;
};

// Each is named for the way in which it moves the worlds past the player.
inline constexpr WorldArrowKind newmenu_leftarrow{1, Key::Right, 17.0 / 18, 1, 0, 4};
inline constexpr WorldArrowKind newmenu_rightarrow{-1, Key::Left, 1.0 / 18, 3, 2, 5};

class WorldArrow final : public IconButton {
 public:
  WorldArrow(Game& game, const WorldArrowKind& kind) : IconButton(game), kind(kind) {}

  void key_pressed(Key key) override;
  void mouse_release() override;

 private:
  Icon icon() const override;
  Relief relief() const override { return Relief::centred(mouse); }
  bool at_the_end() const;

  const WorldArrowKind& kind;
};

/// One of the twenty level buttons.
class play_levels final : public Button {
 public:
  play_levels(Game& game, int level) : Button(game), mylevel(level) {}

  /// Reads how far the player has come with this level of the world that is shown.
  void refresh();

  void create() override { refresh(); }
  std::optional<Rect> hit_area() const override;
  void mouse_release() override;
  void draw_gui(Canvas& gui) const override;

  /// Of the hit area, which keeps apart from the next column's.
  static double half_width(const Layout& layout);

 private:
  Vec2 place(const Layout& layout) const;

  const int mylevel;
  bool unlocked = false;
  Progress progress;
};

/// Fades the level select and its music out, then starts a level.
class newmenu_levels_fadeout final : public Object {
 public:
  newmenu_levels_fadeout(Game& game, std::string level_file);

  void create() override;
  void step() override;
  void draw_gui(Canvas& gui) const override { gui.fill(black.with_alpha(timer2 / 6)); }

 private:
  const std::string level_file;
  double timer2;  // fully dark at 6
};

}  // namespace morvel
