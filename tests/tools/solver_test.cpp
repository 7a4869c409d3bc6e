/*
 * Checks the search for a shortest route and for one of an exact length, and whether that length
 * can be had by mere pacing to and fro. Routes are compared as arrows, with "none" for no route.
 */
#include "tools/solver.h"

#include <gtest/gtest.h>

#include "tools/board_drawing.h"

namespace morvel {
namespace {

std::string drawn(const std::optional<Route>& route) { return route ? draw_route(*route) : "none"; }

TEST(Solver, FindsTheShortestRoute) {
  EXPECT_EQ(drawn(shortest_route(parse_board("b1 . P B1 F"))), "<<>>>>");
  // Stepping left off ~ makes it fall, so the cube is cut off on b1 and cannot come back to use
  // the bridge.
  EXPECT_EQ(drawn(shortest_route(parse_board("b1 ~ P B1 F"))), "none");
}

TEST(Solver, TellsAnExactRouteFromPacing) {
  // The direct way in the last row takes 2 moves. Pacing cannot stretch it to 6, because each ~
  // falls once left, but the way round the hole has exactly 6. In "P F ." the cube stops on F, so
  // the floor behind it cannot use up a move.
  const struct {
    const char* name;
    const char* drawing;
    int moves;
    const char* route;
    bool by_pacing;
  } cases[] = {
      {"to and fro", "P . F", 4, "><>>", true},
      {"odd move out", "P . F", 3, "none", false},
      {"a bounce is one move", "@1 P F", 2, "<>", true},
      {"the finish cannot be passed", "P F .", 3, "none", false},
      {"the long way round", "P ~ F / ~ _ ~ / ~ ~ ~", 6, "vv>>^^", false},
  };
  for (const auto& [name, drawing, moves, route, by_pacing] : cases) {
    SCOPED_TRACE(name);
    const Board board = parse_board(drawing);
    EXPECT_EQ(drawn(route_of_length(board, moves)), route);
    EXPECT_EQ(pacing_reaches(board, moves), by_pacing);
  }
}

}  // namespace
}  // namespace morvel
