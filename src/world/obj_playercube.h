#pragma once

#include <optional>

#include "world/obj_lightbulb.h"

namespace morvel {

/// The piece that the player moves: one cell in eight frames, or a bump against what is solid.
class obj_playercube final : public LightTarget {
 public:
  obj_playercube(Game& game, Vec2 centre);

  void create() override;
  void begin_step() override;
  void key_held(Key key) override;
  void step() override;
  void collisions() override;
  void end_step() override;
  void draw(Scene& scene) const override;

  bool is_moving() const { return moving; }
  /// The move under way is about to end in a bump.
  bool way_is_blocked() const;

  // For the tiles.
  void touch_floor();
  void touch_finish();
  /// Puts the cube on a portal's centre with a whole cell still to slide.
  void slide_on_from(Vec2 centre, Direction direction);
  /// Hides the cube far off the board, where it falls.
  void vanish();

  // For the console. Each takes effect in the cube's next step.
  void jump_to_finish() { forcefinish = true; }
  void jump_to(Vec2 place) { gogogo = place; }

 private:
  bool stands() const { return medisabled == 0 && movetimer == 0; }
  void test_floor();
  void count_input_delay();
  void finish();
  void report_blocks_at_portal() const;
  void slide();
  void advance_bump();

  bool moving = false;
  double movetimer = 0;  // units still to slide
  Direction movedir = Direction::None;
  Direction bumpdir = Direction::None;
  int medisabled = 0;    // how deep it has fallen, counted from 13; 0 while it is not falling
  bool onlyback = true;  // no key but S has been held
  bool invis = false;
  bool gm2r = false;  // it has missed an exact par, and the finish no longer counts
  bool forcefinish = false;
  std::optional<Vec2> gogogo;
  double rm = 0;  // reduced motion, read as it is made: it holds the bump back
};

/// The start cell. The first one on the board makes the cube, now and at every restart.
class obj_playerspawn final : public Object {
 public:
  obj_playerspawn(Game& game, Vec2 centre) : Object(game) { position = centre; }

  void create() override;
  void make_cube() { game.create<obj_playercube>(position); }
};

}  // namespace morvel
