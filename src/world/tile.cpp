#include "world/tile.h"

#include "engine/numbers.h"

namespace morvel {

std::string position_text(Vec2 position) {
  return " at X:" + number_text(position.x) + " Y:" + number_text(position.y);
}

std::string Tile::report(std::string_view event) const {
  return std::string{event} + position_text(position);
}

}  // namespace morvel
