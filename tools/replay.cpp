/*
 * Steps a route through Rules one direction at a time and puts each outcome into words. The
 * position and the count of moves belong to the current attempt: a fall, a restart cube or a
 * finish at the wrong count sets both back, and the rest of the route plays on from the start.
 */
#include "tools/replay.h"

#include "tools/board_drawing.h"
#include "tools/rules.h"

namespace morvel {

std::string replay(const LevelSource& level, const Route& route) {
  const Rules rules{level.board};
  const bool exact = level.mode() == LevelMode::ExactMoves;
  const std::string par = std::to_string(level.par);
  Position position = rules.start();
  int moves = 0;  // of this attempt
  std::string told;
  for (std::size_t i = 0; i < route.size(); ++i) {
    const Direction direction = route[i];
    told += std::to_string(i + 1) + ' ' + draw_route({&direction, 1}) + "  ";
    const auto [outcome, next] = rules.move(position, direction);
    switch (outcome) {
      // `continue` goes on with the for loop, past the reset below, so a bump keeps both position
      // and count.
      case Outcome::Bumped: told += "blocked: the cube stays, no move counted\n"; continue;
      case Outcome::Fell: told += "fell: the attempt starts again at P\n"; break;
      case Outcome::Restarted: told += "touched X: the attempt starts again at P\n"; break;
      case Outcome::Moved:
        ++moves;
        told += "move " + std::to_string(moves) + ", at " + drawn_place(next.cube) +
                (next.cube == position.cube ? ", where it was" : "") + '\n';
        break;
      case Outcome::Finished:
        ++moves;
        // With exact moves and a par of 16, reaching F in 14 starts the attempt again; in other
        // modes any count finishes.
        if (exact && moves != level.par) {
          told += "reached F in " + std::to_string(moves) +
                  " moves, but it counts only in exactly " + par +
                  ": the attempt starts again at P\n";
          break;
        }
        told += "finished in " + std::to_string(moves) + " moves (par " + par + ")";
        if (i + 1 < route.size()) told += "; the moves after it are not played";
        return told + '\n';
    }
    // A finish gets this far only when its count was wrong.
    if (outcome != Outcome::Moved) moves = 0;
    position = outcome == Outcome::Moved ? next : rules.start();
  }
  return told + "not finished: the cube is at " + drawn_place(position.cube) + " after " +
         std::to_string(moves) + " moves of this attempt\n";
}

}  // namespace morvel
