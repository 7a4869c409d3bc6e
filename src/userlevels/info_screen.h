#pragma once

#include "menus/controls.h"

namespace morvel {

/// Reads the current level for the info screen, and draws the title and the level's theme.
class newmenu_lee_room final : public Object {
 public:
  using Object::Object;

  void create() override;
  void draw(Scene& scene) const override;
  void draw_gui(Canvas& gui) const override { draw_title(gui, game.say(level_editor_title)); }
};

struct LevelActionKind {
  Text text;
  double across;
  /// Prepares the next screen. `Screen::None` when that failed and the info screen stays.
  Screen (*act)(Game&);
};

extern const LevelActionKind leveleditor_play;
extern const LevelActionKind leveleditor_edit;
extern const LevelActionKind leveleditor_delete;

class LevelAction final : public TextButton {
 public:
  LevelAction(Game& game, const LevelActionKind& kind) : TextButton(game), kind(kind) {}

  std::optional<Rect> hit_area() const override {
    return within_quarter(*TextButton::hit_area(), game.window_size().x);
  }
  void mouse_release() override;

 private:
  Label label() const override;

  const LevelActionKind& kind;
};

/// Its left half steps to the theme before, its right half to the next.
class leveleditor_bkchanger final : public TextButton {
 public:
  using TextButton::TextButton;

  std::optional<Rect> hit_area() const override;
  void mouse_release() override;
  void draw_gui(Canvas& gui) const override;

 private:
  Label label() const override;
  Icon arrow(int way) const;
};

/// Hands a stored level's code to the clipboard or the share sheet. For a new level it reads a code
/// from the clipboard instead.
class leveleditor_sharelevel final : public TextButton {
 public:
  using TextButton::TextButton;

  void mouse_release() override;
  void step() override;

 private:
  Label label() const override;
  void share();
  void paste();

  // Steps for which a message replaces the label.
  int shared = 0;
  int wrong = 0;
};

}  // namespace morvel
