#pragma once

#include "common/game.h"
#include "world/shapes.h"

namespace morvel {

class obj_playercube;

/// Half-widths of the contact squares. They are tuned to the cube's speed: a larger portal kills
/// the cube on some bounces, and a larger activator or one-use block can trap it between cells.
namespace contact {
inline constexpr double player = 4;
inline constexpr double floor = 6;
inline constexpr double solid = 7.5;
inline constexpr double one_use = 6;
inline constexpr double trigger = 4.5;  // activators, the restart cube and the finish cube
inline constexpr double portal = 3;
}  // namespace contact

/// Something that stands on the centre of a cell of the play board.
class Tile : public Object {
 public:
  Tile(Game& game, Vec2 centre, double radius) : Object(game) {
    position = centre;
    contact_radius = radius;
  }

  /// In every frame in which the two overlap.
  virtual void touched_by(obj_playercube&) {}
  /// How it hides the middle of the floor that it stands on.
  virtual shapes::Standing standing() const { return shapes::Standing::Nothing; }

 protected:
  bool lit() const { return game.shell.lighting == 1; }
  /// Whether a frame, filled or not, stands at a place.
  std::function<bool(Vec2)> framed_at() const;
  /// A line of the debug output that ends with this tile's position.
  std::string report(std::string_view event) const;
};

/// A tile that stops the cube and blocks a portal's exit.
class SolidTile : public Tile {
 public:
  SolidTile(Game& game, Vec2 centre) : Tile(game, centre, contact::solid) { solid = true; }
};

/// Notices when the cube has left a tile: in the third step after the last contact.
class Departure {
 public:
  void touched() {
    fall = true;
    ++willfall;
  }
  /// Once a step.
  bool has_come() { return fall && --willfall == 0; }

 private:
  bool fall = false;  // the cube has been here
  int willfall = 2;   // steps to go; contact keeps topping it up
};

template <class Kind>
Kind* object_at_pos(const Stage& stage, Vec2 place) {
  return stage.find<Kind>([&](const Kind& instance) { return instance.position == place; });
}

/// What the floor tile at the place has standing on it.
shapes::Standing standing_at(const Stage& stage, Vec2 place);
bool is_frame(shapes::Standing standing);

/// " at X:480 Y:321"
std::string position_text(Vec2 position);

}  // namespace morvel
