#pragma once

#include "menus/options.h"

// The title menu of the game's early days, laid out for 1024 x 768 and drawn in the room itself.
// Only the console leads here, and its entries lead nowhere.

namespace morvel {

struct OldEntryKind {
  Text text;
  double top;
  int steps_before_leaving;
};

inline constexpr OldEntryKind menu_play{{"Play", "Jugar", "Jouer"}, 360, 0};
inline constexpr OldEntryKind menu_options{menu_settings_room, 450, 5};
inline constexpr OldEntryKind menu_credits{newmenu_credits.text, 540, 10};

/// Slides out a little under the pointer, and off the screen once the play entry is pressed.
class OldEntry final : public Object {
 public:
  OldEntry(Game& game, const OldEntryKind& kind);

  void create() override;
  std::optional<Rect> hit_area() const override;
  void mouse_enter() override { scrolling = true; }
  void mouse_leave() override { scrolling = scrolling && game.menus.playanimation; }
  void mouse_press() override;
  void step() override;
  void draw(Scene& scene) const override;

 private:
  const OldEntryKind& kind;
  bool scrolling = false;
  int scroll = 0;  // steps slid out
  int localtimer = 0;
};

/// The logo.
class title final : public Object {
 public:
  explicit title(Game& game) : Object(game) { position = {130, 130}; }

  void step() override;
  void draw(Scene& scene) const override;

 private:
  int localtimer = 0;
};

/// Keeps the background busy with boxes, and draws what lies behind them.
class randomboxesgenerator final : public Object {
 public:
  explicit randomboxesgenerator(Game& game);

  void step() override;
  void draw(Scene& scene) const override {
    scene.flat.sprite(sprites::MenuBackgrounds, 0, {}, {1, 1});
  }

 private:
  int interval;
};

class randomboxes final : public Object {
 public:
  explicit randomboxes(Game& game);

  void step() override;
  void collisions() override;
  void draw(Scene& scene) const override;

 private:
  int frame;
  Vec2 velocity;
};

/// Follows the pointer while that sweeps the boxes away, and is parked otherwise.
class menu_mouse_hitbox final : public Object {
 public:
  explicit menu_mouse_hitbox(Game& game) : Object(game) { contact_radius = 16; }

  void step() override { position = game.menus.menuhover ? game.room_pointer() : Vec2{-500, -500}; }
};

}  // namespace morvel
