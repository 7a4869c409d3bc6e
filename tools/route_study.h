#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "common/board.h"
#include "tools/rules.h"
#include "tools/solver.h"

namespace morvel {

/// Every way to finish a board in just so many moves, laid out by the number of moves made. It
/// tells how much a level asks of the player beyond its length: how much of the best route walks
/// back over itself, which pieces no route needs, and where a move has to be chosen with care.
class ParRoutes {
 public:
  /// With `exact`, a finish counts only at `par` moves; otherwise `par` is the fewest moves.
  ParRoutes(const Board& board, int par, bool exact);

  bool exist() const { return alive(0, start); }

  /// The cells that some route steps on, the portals that it goes through included.
  std::bitset<cell_count> touched() const;

  /// A route that comes back onto a cell that it has already been on as seldom as possible.
  Route least_walking_back() const;

  /// The moves of `route` that come onto a cell that it has already been on, a bounce off a
  /// portal included. The spawn counts as visited.
  int walked_back(const Route& route) const;

  /// The positions on `route` where two or more moves can still lead to the finish, but only some
  /// of them can within the par.
  int decisions(const Route& route) const;

 private:
  struct Step {
    Outcome outcome = Outcome::Bumped;
    int to = -1;  // the position that a move leads to
    Place stepped_on;
  };

  bool alive(int moves, int position) const {
    return reached[static_cast<std::size_t>(moves)][static_cast<std::size_t>(position)] &&
           finishing[static_cast<std::size_t>(par - moves)][static_cast<std::size_t>(position)];
  }
  bool finishes_on_time(int moves, const Step& step) const;
  const Step& step_of(int position, Direction direction) const;

  int par;
  bool exact;
  int start = 0;
  std::vector<Position> positions;
  std::vector<std::array<Step, 4>> steps;
  /// By moves made: the positions that the start leads to in just so many moves.
  std::vector<std::vector<bool>> reached;
  /// By moves left: the positions that finish in just so many moves.
  std::vector<std::vector<bool>> finishing;
  /// The fewest moves to the finish from each position, if it can be reached at all.
  std::vector<std::optional<int>> fewest_to_finish;
};

/// The linked pieces, unstable floors, one-use blocks and restart cubes that no route of the par
/// steps on, and that could be plain floor without changing the fewest moves (with exact moves:
/// whether the par can still be met). Each is a decoy at best.
std::vector<Place> inert_pieces(const Board& board, int par, bool exact);

}  // namespace morvel
