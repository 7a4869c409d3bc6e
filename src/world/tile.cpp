/*
 * Finds what stands at a place by searching the stage's instances, and words tile positions for
 * debug output.
 */
#include "world/tile.h"

#include "engine/numbers.h"

namespace morvel {

std::string position_text(Vec2 position) {
  return " at X:" + number_text(position.x) + " Y:" + number_text(position.y);
}

shapes::Standing standing_at(const Stage& stage, Vec2 place) {
  shapes::Standing standing = shapes::Standing::Nothing;
  // The place is looked at first, being much quicker to compare than the kind.
  stage.find<Instance>([&](const Instance& instance) {
    if (instance.position != place) return false;
    const auto* tile = dynamic_cast<const Tile*>(&instance);
    if (tile) standing = tile->standing();
    // A tile that stands as Nothing doesn't end the search, so a floor tile at the same place
    // can't hide the block on it.
    return standing != shapes::Standing::Nothing;
  });
  return standing;
}

bool is_frame(shapes::Standing standing) {
  return standing == shapes::Standing::Frame || standing == shapes::Standing::FilledFrame;
}

std::function<bool(Vec2)> Tile::framed_at() const {
  // The function keeps a reference to the stage, not a copy, and must not outlive the game.
  return [&stage = game.stage](Vec2 place) { return is_frame(standing_at(stage, place)); };
}

std::string Tile::report(std::string_view event) const {
  return std::string{event} + position_text(position);
}

}  // namespace morvel
