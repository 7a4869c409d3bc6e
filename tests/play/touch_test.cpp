/*
 * Checks touch control by dragging a simulated finger over small boards, each test once as a phone
 * and once as a desktop with the touch preference set. Gestures go in through Player, and the
 * results are read as cell, column, move count, pause screen or stored file. Several tests rely on
 * swipes being queued while the cube is still busy, so the waits between gestures are part of what
 * is tested.
 */
#include <gmock/gmock.h>

#include "support/editing.h"

namespace morvel {
namespace {

constexpr Vec2 finger{400, 600};
// Window coordinates grow downwards, so up is negative. On the board it is the other way round: a
// swipe up raises the second number of a cell, and a swipe to the right lowers the first.
constexpr Vec2 up{0, -100}, down{0, 100}, left{-100, 0}, right{100, 0};

void swipe(Player& player, Vec2 way) { player.drag(finger, finger + way, 1); }

/// A phone, and a desktop with touch controls.
struct Touch : testing::TestWithParam<bool> {
  static Start with_touch(const Start& start) {
    return GetParam() ? start.on_phone() : start.preferring("mobile", "1");
  }
};
INSTANTIATE_TEST_SUITE_P(, Touch, testing::Bool(),
                         [](auto& run) { return run.param ? "Phone" : "Desktop"; });

TEST_P(Touch, TellsTapsSwipesAndPansApart) {
  // The limit holds for each axis, not for the length: (10, -10) is about 14 long and still a tap,
  // while (11, 0) is a swipe. Six steps are still quick enough and seven are not; a gesture that
  // is too slow neither moves nor pauses. On the diagonals, 45 degrees counts as up and 135 as
  // left.
  const struct {
    const char* name;
    Vec2 from;
    Vec2 travel;
    int steps;
    bool pauses;
    Place cell;
  } cases[] = {
      {"tap", finger, {10, -10}, 1, true, {5, 5}},
      {"tap and hold", finger, {}, 20, true, {5, 5}},
      {"shortest swipe", finger, {11, 0}, 1, false, {4, 5}},
      {"slowest swipe", finger, down, 6, false, {5, 4}},
      {"too slow", finger, down, 7, false, {5, 5}},
      {"45 degrees", finger, {50, -50}, 1, false, {5, 6}},
      {"135 degrees", finger, {-50, -50}, 1, false, {6, 5}},
  };
  for (const auto& [name, from, travel, steps, pauses, cell] : cases) {
    SCOPED_TRACE(name);
    Player player{with_touch(board(". . . / . P . / . . ."))};
    player.drag(from, from + travel, steps);
    player.settle();
    EXPECT_EQ(player.sees_pause_screen(), pauses);
    EXPECT_EQ(player.cell(), cell);
  }
}

TEST_P(Touch, APanTurnsTheCameraAndFlipsItsSenseAboveTheBoard) {
  Player player{with_touch(board("P"))};
  const auto pull = [&](Vec2 to) {
    player.point_at(to);
    player.wait(2);
    return player.game.play.cadir;
  };
  player.press(finger);
  // Seven frames of holding rule out a swipe, so what follows turns the camera.
  player.wait(7);
  EXPECT_EQ(pull({301, 600}), 11);
  // From 301 to 410 the finger goes 109 to the right, and the direction grows by as much, from 11
  // to 120. A change of height alone leaves it at 120, but above the board the same way to the
  // right lowers it.
  EXPECT_EQ(pull({410, 600}), 120);
  EXPECT_EQ(pull({410, 100}), 120);
  EXPECT_EQ(pull({509, 100}), 10);
}

TEST_P(Touch, SwipesDuringASlideArePlayedInOrderOnceEach) {
  Player player{with_touch(board("P . # / _ . . F"))};
  for (const Vec2 way : {right, right, down, right}) swipe(player, way);  // the second one bumps
  player.wait(60);
  // Right to column 1, a bump that is not counted, down, and right to column 2 make three moves.
  EXPECT_EQ(player.column(), 2);
  EXPECT_EQ(player.moves_shown(), 3);

  swipe(player, left);
  swipe(player, up);
  // The swipe to the left has begun and becomes the fourth move, back to column 1. The swipe up
  // still waits and is lost, so two swipes to the right then reach F in column 3.
  player.tap(finger);  // pausing drops what waits
  player.settle();
  player.click(sprites::pausemenu_play);
  EXPECT_FALSE(player.sees_pause_screen());
  EXPECT_EQ(player.moves_shown(), 4);

  for (const Vec2 way : {right, right}) swipe(player, way);
  player.wait(30);
  EXPECT_EQ(player.saved("test", "completed"), 1);
}

TEST_P(Touch, ASwipeDuringABumpWaitsForItsEnd) {
  Player player{with_touch(board("P # / . ."))};
  swipe(player, right);
  player.wait(1);
  swipe(player, down);
  // Without this the second swipe might come after the bump, and the test would show nothing about
  // waiting.
  ASSERT_NE(player.game.world.bump, 0);
  player.wait(30);
  EXPECT_EQ(player.moves_shown(), 1);
  EXPECT_EQ(player.column(), 0);
}

TEST_P(Touch, TheFirstLevelAsksForAFasterSwipe) {
  Player player{with_touch({.enters_level = true})};
  player.drag(finger, finger + right, 10);
  EXPECT_EQ(player.wait_until([&] { return !player.sees("Swipe faster!"); }), 50);
}

TEST_P(Touch, TheArrowPadMovesTheCubeAndStaysWhereItIsPut) {
  const Start start = with_touch(board("P . / _ F")).preferring("arr", "1").preferring("ns", "1");
  Player player{start};
  swipe(player, right);
  // The pad is picked up at (683, 384) and put down at (1183, 584). Neither this drag nor the
  // swipe before it may move the cube while the pad is on.
  player.drag({683, 384}, {1183, 584}, 3);
  player.settle();
  EXPECT_EQ(player.moves_shown(), 0);

  Player next_day{start.with_file("prefs.ini", player.files.working["prefs.ini"])};
  // Pressed on the right arrow and let go far away, it still moves right. The tap below the pad
  // then leads down onto F.
  next_day.drag(Vec2{1183, 584} + right, {0, 0}, 1);  // the press decides
  next_day.tap(Vec2{1183, 584} + down);
  next_day.wait(30);
  EXPECT_EQ(next_day.saved("test", "completed"), 1);
}

TEST_P(Touch, ALevelIsBuiltNamedAndSaved) {
  Player player{with_touch(Start{}.with_editor_unlocked())};
  create_level(player, "By Finger");
  open_editor(player);
  const auto open_pause_screen = [&] {
    // A finger that rests for ten steps without travelling counts as a tap and opens the pause
    // screen.
    player.drag(finger, finger, 10);
    player.settle();
  };
  open_pause_screen();
  player.click(sprites::pausemenu_cube);
  player.click("Door Block");
  swipe(player, up);
  player.settle();
  player.click(finger);

  player.click("Link ID: 0 0");
  player.type("1x2");
  // The x is dropped from "1x2". Enter must wait until the field shows the digits.
  player.wait_until([&] { return player.sees("12_"); });
  player.tap(Key::Enter);
  player.click("Already On");
  player.click("Continue");
  open_pause_screen();
  player.click(sprites::pausemenu_save);
  player.wait(50);

  Board expected;
  // One swipe up from the origin gives cell (0, 1), and link 12 with "Already On" is stored as 37.
  expected[{0, 1}] = {Block::Door, 37};
  EXPECT_EQ(read_board(player.file("userlevels/By Finger.ini")), expected);
}

}  // namespace
}  // namespace morvel
