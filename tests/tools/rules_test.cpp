/*
 * Plays short arrow sequences on drawn boards with the tools' own model of the game and checks how
 * the last move ends and where the cube is. The rules object stays constant; whatever changes
 * during play travels in the position that one move returns and the next one takes.
 */
#include "tools/rules.h"

#include <gtest/gtest.h>

#include "tools/board_drawing.h"

namespace morvel {
namespace {

// Columns are numbered from right to left as drawn, so an arrow to the left goes towards PlusX.
// Any character other than the first three arrows counts as down.
Direction direction_of(char arrow) {
  switch (arrow) {
    case '<': return Direction::PlusX;
    case '^': return Direction::PlusY;
    case '>': return Direction::MinusX;
    default: return Direction::MinusY;
  }
}

TEST(Rules, DecideWhereAMoveEnds) {
  using enum Outcome;
  // After a fall or a restart the position is the start again, with the board mended: in "P ~ _"
  // the third > finds the ~ whole. In "P @1 _ @1 O" the way back through the portals leaves O,
  // which hardens, so the next > ends on P; that is Moved, not Bumped, since a portal's bounce is
  // a move.
  const struct {
    const char* name;
    const char* drawing;
    std::string_view moves;
    Outcome last;
    int cells_from_left;
  } cases[] = {
      {"finish", "P . F", ">>", Finished, 2},
      {"hole", "P . _", ">>", Fell, 0},
      {"edge of the board", "P .", ">^", Fell, 0},
      {"restart cube", "P . X", ">>", Restarted, 0},
      {"unstable floor falls once left", "P ~ .", ">><", Fell, 0},
      {"a bump does not leave the cell", "P O #", ">>>", Bumped, 1},
      {"one-use block hardens once left", "P O .", ">><", Bumped, 2},
      {"a fall mends the board", "P ~ _", ">>>", Moved, 1},
      {"activator lays its bridge", "P b1 B1", ">>", Moved, 2},
      {"and fires again on return", "P b1 B1", "><>>", Fell, 0},
      {"bridge that starts present", "P B26 b26", ">><", Fell, 0},
      {"door that starts open", "P D26 d26", ">><", Bumped, 2},
      {"doors ignore bridge activators", "P b1 D1", ">>", Bumped, 1},
      {"link 0 switches nothing", "P d0 D0", ">>", Bumped, 1},
      {"portal keeps the direction", "P @1 _ @1 .", ">", Moved, 4},
      {"portal without a partner", "P . @1 . @2 .", ">>", Moved, 1},
      {"link 0 pairs no portals", "P @0 . @0 .", ">", Moved, 0},
      {"exit behind a closed door", "P . @1 @1 D1", ">>", Moved, 1},
      {"exit behind an opened door", "P d1 . @1 _ @1 D1", ">>>", Moved, 6},
      {"exit behind a hardened block", "P @1 _ @1 O", "><>", Moved, 0},
      {"portal lets out onto an activator", "P @1 _ @1 b1 B1", ">>", Moved, 5},
      {"portal lets out over a hole", "P @1 . @1 _", ">", Fell, 0},
  };
  for (const auto& [name, drawing, moves, last, cells_from_left] : cases) {
    SCOPED_TRACE(name);
    const Rules rules{parse_board(drawing)};
    MoveResult result{Moved, rules.start()};
    for (const char arrow : moves) result = rules.move(result.position, direction_of(arrow));
    EXPECT_EQ(result.outcome, last);
    // On a board 7 wide, the leftmost cell drawn is column 6 and the one beside it is column 5.
    EXPECT_EQ(result.position.cube.column, board_side - 1 - cells_from_left);
  }
}

}  // namespace
}  // namespace morvel
