/*
 * Runs the real game on small boards and checks how each kind of cell treats the cube. Walks tell
 * where the cube ends and what the counters show; the frame-by-frame tests pin down when a sound
 * or report comes and what a restart does to something half finished. Columns are counted from the
 * left of the drawing, from 0.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace morvel {
namespace {

using testing::Contains;

// A slash in row starts another row of the board. The moves are those of the current attempt, so
// after a restart they count from 0 again.
struct Walk {
  const char* name;
  const char* row;
  const char* arrows;
  int ends_on_column;
  int moves;
  int restarts = 0;
};

void expect_walks(std::initializer_list<Walk> walks) {
  for (const auto& [name, row, arrows, column, moves, restarts] : walks) {
    SCOPED_TRACE(name);
    // A new player for each walk, so no board or counter carries over.
    Player player{board(row)};
    player.move(arrows);
    EXPECT_EQ(player.column(), column);
    EXPECT_EQ(player.moves_shown(), moves);
    EXPECT_EQ(player.restarts_shown(), restarts);
  }
}

TEST(Portal, PassesTheCubeOnOrSendsItBack) {
  // A bounce costs a move even though the cube ends where it began: three tries at a blocked exit
  // show 3 moves. In "there and straight back" the cube enters the second portal leftwards and
  // leaves the first one onto its starting cell.
  expect_walks({
      {"free exit", "P @1 . @1 . .", ">", 4, 1},
      {"there and straight back", "P @1 . @1 . .", "><", 0, 2},
      {"blocked exit, entry first on the board", "# @1 . @1 P", "<<<", 4, 3},
      {"blocked exit, exit first on the board", "P @1 . @1 #", ">>>", 0, 3},
      {"closed door beyond", "P @1 . @1 D1", ">", 0, 1},
      {"no partner", "P @1 . @2 .", ">>>", 0, 3},
      {"link 0 links nothing", "P @0 . @0 .", ">>", 0, 2},
      {"hole beyond", "P @1 . @1 _", ">", 0, 0, 1},
  });
}

TEST(Portal, ThrowsOutACubeThatEntersOneLinkTwiceInOneMove) {
  // Link 1 has three portals here. A cube that leaves the one in column 1 to the left lands on the
  // one in column 0 and so enters link 1 again within the same move.
  Player player{board("@1 @1 . @1 P")};
  player.tap(Key::A);
  player.wait_until([&] { return player.restarts_shown() == 1; });
  EXPECT_THAT(player.device.debug_output, Contains("PORTAL ERROR!!! ID: 1"));
  EXPECT_EQ(player.column(), 4);
}

TEST(Portal, ForgetsATripThatARestartCutShort) {
  // With a partner the next trip must end in column 4, without one back in column 0.
  for (const auto& [row, column] : {std::pair{"P @1 . @1 . / .", 4}, {"P @1 / .", 0}}) {
    // Restarts after each number of frames from 0 to 11, to catch the trip at its different
    // stages. A trip that lived on would disturb the single move made afterwards, which has to
    // show as move 1.
    for (int frame = 0; frame < 12; ++frame) {
      SCOPED_TRACE(testing::Message() << row << ", frame " << frame);
      Player player{board(row)};
      // Two moves beforehand, so the count of 1 at the end also shows that the restart cleared
      // them.
      player.move("v^");
      player.tap(Key::D);
      player.wait(frame);
      player.tap(Key::R);
      player.wait(4);
      player.move(">");
      player.wait(40);
      EXPECT_EQ(player.column(), column);
      EXPECT_EQ(player.moves_shown(), 1);
      EXPECT_EQ(player.restarts_shown(), 1);
    }
  }
}

TEST(Links, ActivatorsSwitchOnlyTheirOwnKindAndLinkOnceAVisit) {
  // In "P b1 B1 / _ #" the cube bumps into # while on b1. If that fired the activator again, the
  // bridge would be gone and the next > would fall. Bridges and doors of link 26 start in the
  // opposite state to those of link 1: the bridge is there and the door is open.
  expect_walks({
      {"bridge appears", "P b1 B1 .", ">>>", 3, 3},
      {"second visit hides it", "P b1 B1 .", "><>>", 0, 0, 1},
      {"a bump is no visit", "P b1 B1 / _ #", ">v>", 2, 2},
      {"bridge that starts present", "P B26 b26 .", ">><", 0, 0, 1},
      {"3 is not 28", "P b28 B3", ">>", 0, 0, 1},
      {"door opens", "P d1 D1 .", ">>>", 3, 3},
      {"door closes behind the cube", "P D26 d26 .", ">><", 2, 2},
      {"bridge activator and door", "P b1 D1", ">>", 1, 1},
      {"door of link 0", "P d0 D0", ">>", 1, 1},
      {"bridge of link 0", "P b0 B0", ">>", 0, 0, 1},
  });
}

TEST(UsedUpCells, HoldTheCubeUntilItHasLeft) {
  // In "P O ." the moves >< leave O and come back from its right, so the cube bumps and stays in
  // column 2 with 2 moves. The last walk bumps on O and on ~ and can still leave both.
  expect_walks({
      {"unstable floor falls", "P ~ .", ">><", 0, 0, 1},
      {"one-use block hardens", "P O .", ">><", 2, 2},
      {"also when left backwards", "P O .", "><>", 0, 2},
      {"a bump does not leave them", "P O ~ . / _ # #", ">v>v>", 3, 3},
  });
}

TEST(OneUseBlock, DueToHardenAsARestartComesHardensAndIsOpenAgainAfterIt) {
  // The block hardens 6 frames after this wait begins. When the restart falls in that very frame,
  // the hardening is handled first and the reset follows. A frame later the block has already
  // hardened and no reset is reported.
  const struct {
    const char* name;
    int frames_before_r;  // after the cube has left the block
    std::vector<std::string> reported;
  } cases[] = {
      {"not due yet", 5, {"reset"}},
      {"due in the frame of the restart", 6, {"triggered", "reset"}},
      {"hardened the frame before", 7, {"triggered"}},
  };
  for (const auto& [name, frames_before_r, reported] : cases) {
    SCOPED_TRACE(name);
    Player player{board("P O .")};
    // "One use block triggered at X:504 Y:357" gives "triggered".
    const auto reports = [&] {
      std::vector<std::string> words;
      for (const std::string& line : player.device.debug_output) {
        if (line.starts_with("One use block "))
          words.push_back(line.substr(14, line.find(" at") - 14));
      }
      return words;
    };
    player.move(">");
    player.tap(Key::D);
    player.wait(frames_before_r);
    player.tap(Key::R);
    player.wait(10);
    EXPECT_EQ(reports(), reported);
    // One sound for each hardening: 0, 1 and 1 in the three cases.
    const auto hardened = std::ranges::count(reported, "triggered");
    EXPECT_EQ(player.audio.effects["oneu"], hardened);

    // One open block, which hardens once more behind the cube.
    player.move(">>");
    player.wait(5);
    EXPECT_EQ(player.column(), 2);
    EXPECT_EQ(std::ranges::count(reports(), "triggered"), hardened + 1);
    // Exactly one more. A second block left over from before the restart would add another report
    // and sound.
    EXPECT_EQ(player.audio.effects["oneu"], hardened + 1);
  }
}

TEST(Cells, SoundAndReportInTheirExactFrame) {
  struct Case {
    const char* row;
    const char* sound;
    int frame;  // with D held from frame 1
    const char* report;
  };
  // The frames belong to the behaviour under test. An activator of link 30 sounds in frame 9, one
  // of link 4 in frame 5.
  const Case cases[] = {
      {"P b4 B4", "sbri", 5, "Bridge activator triggered at X:504 Y:357 with id of 4"},
      {"P d4 D4", "sdoo", 5, "Door activator triggered at X:504 Y:357 with id of 4"},
      {"P d30 D30", "sdoo", 9, "Door activator triggered at X:504 Y:357 with id of 30"},
      {"P @2 . @2 .", "spor3", 5, "Portal triggered at X:504 Y:357 with id of 2"},
      {"P O . .", "oneu", 19, "One use block triggered at X:504 Y:357"},
      {"P X", "sres", 4, "Player cube spawned at X:516 Y:357"},
  };
  for (const auto& [row, sound, frame, report] : cases) {
    SCOPED_TRACE(row);
    Player player{board(row)};
    player.hold(Key::D);
    // Asks with contains(), because [] would add the sound and make the wait succeed at once.
    EXPECT_EQ(player.wait_until([&] { return player.audio.effects.contains(sound); }), frame);
    EXPECT_THAT(player.device.debug_output, Contains(report));

    // With sound effects switched off, not one may be requested.
    Player deaf{board(row).preferring("sef", "0")};
    deaf.move(">>");
    EXPECT_TRUE(deaf.audio.effects.empty());
  }
}

TEST(UnstableFloor, SinksWithASoundOrWithReducedMotionJustVanishes) {
  for (const bool reduced_motion : {false, true}) {
    Player player{board("P ~ .").preferring("rm", reduced_motion ? "1" : "0")};
    player.move(">>");
    player.wait(10);
    // Ten frames after the cube has left, the floor is still sinking and visible, while with
    // reduced motion it is already gone. Sixty frames later it is gone in both cases.
    EXPECT_EQ(player.faces(textures::unstable_floor) > 0, !reduced_motion);
    EXPECT_EQ(player.audio.effects["suns"], reduced_motion ? 0 : 1);
    player.wait(60);
    EXPECT_EQ(player.faces(textures::unstable_floor), 0);
  }
}

TEST(Floors, ShowWallsOnlyTowardsTheCameraAndNotBetweenTheirOwnKind) {
  // Four tops, two walls towards the viewer and two towards the middle of the board.
  const Start square = board("P . / . .");
  EXPECT_EQ(Player{square}.faces(textures::floor), 8);

  // Without lighting the walls are left out, so just the four tops remain.
  const Player fast{square.preferring("lighting", "0")};
  EXPECT_EQ(fast.faces(textures::floor), 4);
  EXPECT_FALSE(std::ranges::any_of(fast.game.picture().faces, &Face::lit));
}

TEST(Spawn, OnlyTheFirstOnTheBoardMakesACube) {
  // The board is searched from the right of the drawing, so the P in column 2 comes first. The
  // step down falls off the board, and the restart returns the cube to that same P.
  Player player{board("P . P")};
  player.move("v");
  EXPECT_EQ(player.column(), 2);
  EXPECT_EQ(player.restarts_shown(), 1);
}

}  // namespace
}  // namespace morvel
