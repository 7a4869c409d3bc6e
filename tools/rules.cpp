/*
 * Works out what one move does to a position, and keeps no state between moves. move() looks for
 * something solid in the way, takes the cube through a portal, marks the cell that it leaves, and
 * lets arrive() settle floor, finish and switches where it ends up. What a cell is at the moment
 * follows from the board and the position's `changed` bits together.
 */
#include "tools/rules.h"

#include <stdexcept>

namespace morvel {
namespace {

Place spawn_of(const Board& board) {
  for (const Place place : serpentine_order) {
    if (board[place].block == Block::Player) return place;
  }
  throw std::invalid_argument("the board has no spawn");
}

}  // namespace

std::optional<Place> partner_of(const Board& board, Place portal) {
  if (board[portal].link == no_link) return std::nullopt;
  for (const Place place : serpentine_order) {
    if (place != portal && board[place] == board[portal]) return place;
  }
  return std::nullopt;
}

Rules::Rules(const Board& played) : board(played), spawn(spawn_of(played)) {}

MoveResult Rules::move(const Position& from, Direction direction) const {
  Place target = neighbour(from.cube, direction);
  if (is_solid(from, target)) return {Outcome::Bumped, from};
  // Done once a move: an exit cell that is itself a portal is simply stood on.
  if (target.on_board() && board[target].block == Block::Portal) {
    target = beyond_portal(from, target, direction);
  }

  Position next{target, from.changed};
  const Block left = board[from.cube].block;
  // This holds even if the portal throws the cube back: an unstable floor is then gone beneath it,
  // and arrive() makes that a fall.
  if (left == Block::UnstableFloor || left == Block::OneUse) next.changed.set(from.cube.index());
  return arrive(next);
}

bool Rules::is_solid(const Position& position, Place place) const {
  // The edge does not stop the cube; it falls there, as has_floor() is false off the board.
  if (!place.on_board()) return false;
  const bool changed = position.changed[place.index()];
  switch (board[place].block) {
    case Block::Solid: return true;
    case Block::OneUse: return changed;
    // A door that starts open is solid once changed, one that starts closed until it is changed.
    case Block::Door: return starts_on(board[place].link) == changed;
    default: return false;
  }
}

bool Rules::has_floor(const Position& position, Place place) const {
  if (!place.on_board()) return false;
  const bool changed = position.changed[place.index()];
  switch (board[place].block) {
    case Block::Empty: return false;
    case Block::UnstableFloor: return !changed;
    case Block::Bridge: return starts_on(board[place].link) != changed;
    default: return true;
  }
}

Place Rules::beyond_portal(const Position& from, Place portal, Direction direction) const {
  const std::optional<Place> partner = partner_of(board, portal);
  if (!partner) return from.cube;
  const Place exit = neighbour(*partner, direction);
  return is_solid(from, exit) ? from.cube : exit;
}

MoveResult Rules::arrive(Position position) const {
  if (!has_floor(position, position.cube)) return {Outcome::Fell, start()};
  const auto [block, link] = board[position.cube];
  switch (block) {
    case Block::Finish: return {Outcome::Finished, position};
    case Block::RestartCube: return {Outcome::Restarted, start()};
    case Block::BridgeActivator: switch_all(position, {Block::Bridge, link}); break;
    case Block::DoorActivator: switch_all(position, {Block::Door, link}); break;
    default: break;
  }
  return {Outcome::Moved, position};
}

void Rules::switch_all(Position& position, Cell target) const {
  if (target.link == no_link) return;
  for (const Place place : serpentine_order) {
    // Flipped and not set, so a second arrival on the activator undoes the first, also when a
    // portal throws the cube back onto it.
    if (board[place] == target) position.changed.flip(place.index());
  }
}

}  // namespace morvel
