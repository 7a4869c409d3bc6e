/*
 * Feeds small drawn boards to the level checks and compares the complete list of faults with the
 * expected one, so a missing fault and an extra one both fail. The tests widen step by step: a
 * single level, its dependence on timing, a whole world, the whole game, and finally the text
 * format that levels are written in.
 */
#include "tools/level_checks.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/board_drawing.h"

namespace morvel {
namespace {

// The number is fixed at 1, which is why the expected messages name levels 1-1, 2-1 and 9-1.
LevelSource level(int world, int par, std::string_view drawing) {
  return {.world = world, .number = 1, .par = par, .idea = "", .board = parse_board(drawing)};
}

TEST(LevelChecks, RefuseAFaultyLevel) {
  // Each drawing has just one fault. 7G is the first cell drawn: in "b1 P F d1 D1" the door has
  // its activator but b1 has no bridge. In world 9 the count must be exact, and on "P . F" each
  // move shifts the cube by one cell, so F can be reached in 2 or 4 moves but not in 3.
  const struct {
    int world;
    int par;
    const char* drawing;
    std::string fault;
  } cases[] = {
      {1, 1, ". F", "1-1 needs exactly one spawn"},
      {1, 1, "F P F", "1-1 needs exactly one finish"},
      {1, 1, "b1 P F d1 D1", "1-1 has a loose link at 7G"},
      {1, 1, "B26 P F b1 B1", "1-1 has a loose link at 7G"},
      {1, 1, "@1 P F", "1-1 has a loose link at 7G"},
      {1, 1, "P F / b1 B1 b2 B2 b3 B3 / d1 D1 d2 D2", "1-1 has too many links to remember"},
      {1, 1, "F P ~ @1 _ @1 #", "1-1 hangs on timing"},
      {1, 2, "P # F", "1-1 cannot be finished"},
      {1, 4, "P . F", "1-1 should have par 2"},
      {2, 2, "P ~ F", "2-1 is as long without its world's new kind"},
      {9, 3, "P . F", "9-1 cannot be finished in exactly its par"},
  };
  for (const auto& [world, par, drawing, fault] : cases) {
    EXPECT_EQ(level_faults(level(world, par, drawing)), Faults{fault}) << drawing;
  }
}

TEST(LevelChecks, SeeWhatHangsOnTiming) {
  // What matters is the cell where the cube comes out, or lands when it bounces. In "@1 ~ @1 / _
  // P" the cube steps up onto ~ and goes left into one portal, which sends it out of the other,
  // leftwards, onto the ~ that it has just left and that is about to fall.
  const struct {
    const char* name;
    const char* drawing;
    bool hangs;
  } cases[] = {
      {"free exit", "P ~ @1 _ @1 .", false},
      {"bounce onto plain floor", "P . @1 _ @1 #", false},
      {"exit onto a portal", "P @1 _ @1 @2 _ @2", true},
      {"exit that a door may shut", "P b1 @1 _ @1 D26", true},
      {"exit that may harden", "P d1 @1 _ @1 O", true},
      {"no partner", "P O @1", true},
      {"exit onto the cell just left", "@1 ~ @1 / _ P", true},
      {"two partners", "P @1 _ @1 _ @1", true},
  };
  for (const auto& [name, drawing, hangs] : cases) {
    EXPECT_EQ(hangs_on_timing(parse_board(drawing)), hangs) << name;
  }
}

TEST(LevelChecks, RefuseADullWorld) {
  EXPECT_EQ(world_faults(std::vector(levels_per_world, level(4, 4, "d1 P D1 F"))),
            (Faults{"world 4 ends no longer than it starts",
                    "world 4 has too few levels that force a detour",
                    "world 4 has 20 boards much like their mirror"}));

  // Raising the last par to 6 makes the world end longer than it starts, which removes that fault.
  // The middle level still needs 4 moves for a way of 2, as in ><>>, where 2 of 4 moves walk back:
  // 50 %.
  std::vector paced(levels_per_world, level(9, 4, "P . F"));
  paced.back().par = 6;
  EXPECT_EQ(world_faults(paced), (Faults{"world 9 has too many levels that pacing solves",
                                         "world 9 has 20 boards much like their mirror",
                                         "world 9 walks back on 50 % in its middle level"}));
}

TEST(LevelChecks, RefuseAGapOrATurnedCopyInTheGame) {
  std::vector<LevelSource> levels = read_level_sources(MORVEL_SOURCE_DIR);
  // Level 1-2 becomes 1-1 with its columns reversed. The par is copied as well, so the two differ
  // in nothing but the mirroring.
  for (const Place place : serpentine_order) {
    levels[1].board[place] = levels[0].board[{place.row, board_side - 1 - place.column}];
  }
  levels[1].par = levels[0].par;
  EXPECT_EQ(game_faults(levels), Faults{"1-2 is too like 1-1"});

  // The mirrored copy is still in the list, yet the gap alone is reported.
  levels.pop_back();
  EXPECT_EQ(game_faults(levels), Faults{"levels are missing or out of order"});
}

TEST(LevelSources, RefuseASlipOfThePen) {
  // In turn: no colon and idea, an unknown cell, a bridge without a link, and a row of 8 cells on
  // a board 7 wide.
  for (const char* text : {"1-1 par 2\nP . F", "1-1 par 2: idea\nP ? F", "1-1 par 2: idea\nP B F",
                           "1-1 par 7: idea\nP . . . . . . F"}) {
    EXPECT_THROW(parse_levels(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace morvel
