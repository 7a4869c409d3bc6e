#pragma once

#include <bitset>
#include <optional>

#include "common/board.h"

namespace morvel {

/// An attempt between two moves, with everything at rest.
struct Position {
  Place cube;
  /// The cells that are not as they started: a bridge or door switched, an unstable floor fallen,
  /// a one-use block hardened.
  std::bitset<cell_count> changed;

  friend bool operator==(const Position&, const Position&) = default;
};

enum class Outcome {
  Moved,      // counts as one move, also through a portal or back out of one
  Finished,   // counts as one move
  Bumped,     // counts as none, and the cube has not left its cell
  Fell,       // the attempt starts again
  Restarted,  // likewise, by a restart cube
};

struct MoveResult {
  Outcome outcome;
  /// After a fall or a restart cube, this is the start.
  Position position;
};

/// The other portal with the link of the one at `portal`.
std::optional<Place> partner_of(const Board& board, Place portal);

/// The game's rules a whole move at a time, without its frames. They agree with the game on every
/// board for which hangs_on_timing() is false.
class Rules {
 public:
  /// Throws std::invalid_argument if the board has no spawn.
  explicit Rules(const Board& played);

  Position start() const { return {spawn, {}}; }
  MoveResult move(const Position& from, Direction direction) const;

  /// A solid block, a closed door or a hardened one-use block.
  bool is_solid(const Position& position, Place place) const;
  bool has_floor(const Position& position, Place place) const;

 private:
  Place beyond_portal(const Position& from, Place portal, Direction direction) const;
  MoveResult arrive(Position position) const;
  void switch_all(Position& position, Cell target) const;

  Board board;
  Place spawn;
};

}  // namespace morvel
