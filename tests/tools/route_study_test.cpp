/*
 * Checks the tools that judge and explain a level's solutions: the set of routes that meet its
 * par, the pieces those routes have no use for, and a move-by-move replay. Boards and routes are
 * given as text and results are turned back into text, so a failure shows arrows and places that
 * can be followed on the drawing.
 */
#include "tools/route_study.h"

#include <gtest/gtest.h>

#include "tools/board_drawing.h"
#include "tools/replay.h"

namespace morvel {
namespace {

TEST(ParRoutes, FindTheRouteThatWalksBackLeastAndItsDecisions) {
  // In these rows walked_back equals the number of moves that end on a cell the cube has already
  // been on. For ><>> these are the second move, back to P, and the third, back to the middle. A
  // bounce counts as well: < into the lone portal ends on P again.
  const struct {
    const char* name;
    const char* drawing;
    int par;
    bool exact;
    const char* route;
    int walked_back;
    int decisions;
  } cases[] = {
      {"no way to go wrong", "P . F", 2, false, ">>", 0, 1},
      {"out to the plate and back", "b1 . P B1 F", 6, false, "<<>>>>", 2, 4},
      {"the short way or the one past the plate", "P . F / b1 . .", 2, false, ">>", 0, 2},
      {"to and fro for an exact count", "P . F", 4, true, "><>>", 2, 2},
      {"a bounce off a lone portal", "@1 P F", 2, true, "<>", 1, 2},
  };
  for (const auto& [name, drawing, par, exact, route, walked_back, decisions] : cases) {
    SCOPED_TRACE(name);
    const ParRoutes routes{parse_board(drawing), par, exact};
    // Ends the test when there is no route, before the best one is asked for.
    ASSERT_TRUE(routes.exist());
    const Route best = routes.least_walking_back();
    EXPECT_EQ(draw_route(best), route);
    EXPECT_EQ(routes.walked_back(best), walked_back);
    EXPECT_EQ(routes.decisions(best), decisions);
  }
  // Three moves cannot cover a way of two cells. The extra parentheses keep the macro from
  // splitting its argument at the commas inside the braces.
  EXPECT_FALSE((ParRoutes{parse_board("P . F"), 3, true}.exist()));
}

TEST(ParRoutes, NameThePiecesThatNoRouteNeeds) {
  // A piece is inert if the solutions gain nothing from it. Without X the straight way would take
  // 2 moves instead of 4, so X counts. With an exact 4, v^>> passes over the O below P, so that O
  // counts too, although ><>> does without it. Places read (row, column), from 1 at the top left.
  const struct {
    const char* name;
    const char* drawing;
    int par;
    bool exact;
    std::vector<std::string> inert;
  } cases[] = {
      {"a plate and its bridge beside the way", "P . F / b1 B1 _", 2, false, {"(2, 1)", "(2, 2)"}},
      {"a restart cube that walls off a shortcut", "P X F / . . .", 4, false, {}},
      {"a one-use block that only the exact count needs", "P . F / O _ _", 4, true, {}},
      {"a one-use block out of reach", "P . F / _ _ _ / O . .", 4, true, {"(3, 1)"}},
  };
  for (const auto& [name, drawing, par, exact, inert] : cases) {
    SCOPED_TRACE(name);
    std::vector<std::string> found;
    for (const Place place : inert_pieces(parse_board(drawing), par, exact)) {
      found.push_back(drawn_place(place));
    }
    EXPECT_EQ(found, inert);
  }
}

TEST(Replay, TellsWhereTheCubeGoesAndHowTheLevelEnds) {
  const LevelSource normal{
      .world = 1, .number = 1, .par = 4, .idea = "", .board = parse_board("P # F / . . .")};
  // Five arrows make four moves, because the bump is numbered as a step but not counted as a move.
  EXPECT_EQ(replay(normal, parse_route(">v>>^")),
            "1 >  blocked: the cube stays, no move counted\n"
            "2 v  move 1, at (2, 1)\n"
            "3 >  move 2, at (2, 2)\n"
            "4 >  move 3, at (2, 3)\n"
            "5 ^  finished in 4 moves (par 4)\n");
  // A fall sets the move count back to 0 while the step numbers run on.
  EXPECT_EQ(replay(normal, parse_route("^v")),
            "1 ^  fell: the attempt starts again at P\n"
            "2 v  move 1, at (2, 1)\n"
            "not finished: the cube is at (2, 1) after 1 moves of this attempt\n");

  // World 9 makes par an exact count: reaching F in 2 moves instead of 4 sends the cube back to P.
  const LevelSource exact{
      .world = 9, .number = 1, .par = 4, .idea = "", .board = parse_board("P . F")};
  EXPECT_EQ(replay(exact, parse_route(">>")),
            "1 >  move 1, at (1, 2)\n"
            "2 >  reached F in 2 moves, but it counts only in exactly 4: the attempt starts "
            "again at P\n"
            "not finished: the cube is at (1, 1) after 0 moves of this attempt\n");
  EXPECT_THROW(parse_route("^x"), std::runtime_error);
}

}  // namespace
}  // namespace morvel
