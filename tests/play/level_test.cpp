/*
 * Plays small boards and shipped levels and checks the camera, the backdrop, blind mode, the pause
 * and finish screens, the fades between rooms and the texts on screen. A Start describes the level
 * and the preferences, a Player acts on it, and the checks read positions, tints and saved values
 * from the result. Where frames are counted, hold() and let_go() change a key and explicit wait()
 * calls let the frames pass.
 */
#include <gmock/gmock.h>

#include "support/editing.h"

namespace morvel {
namespace {

using testing::ElementsAre;

/// Its face sunk one unit towards its shadow, on a window of the design size.
bool looks_hovered(const Player& player, const Sprite& icon) {
  // Frame 0 stays two units off, while frame 1 moves from 0 to 1 under the pointer, so the gap is
  // 2 at rest and 1 when hovered.
  return player.all_of(icon, 0).at(0).at.x - player.all_of(icon, 1).at(0).at.x < 1.5;
}

// The direction from the eye to the middle of the board, rounded to whole degrees so that it can
// be compared exactly; it is 270 before the camera turns.
double camera_angle(const Player& player) {
  const Vec3 eye = player.game.picture().projection.eye;
  return std::round(angle_of(board_centre - Vec2{eye.x, eye.y}));
}

TEST(Camera, TurnsOneStepAFrameByMouseOrArrowKey) {
  const struct {
    const char* name;
    Start start;
    InputEvent input;
    double angle;
  } cases[] = {
      {"five pixels", board("P"), event::PointerTravel{{5, 0}}, 270},
      {"six pixels", board("P"), event::PointerTravel{{6, 0}}, 267},
      {"a long way left", board("P"), event::PointerTravel{{-300, 0}}, 273},
      {"inverted", board("P").preferring("inve", "1"), event::PointerTravel{{6, 0}}, 273},
      {"key", board("P").preferring("inve", "1"), event::KeyChange{Key::Left, true}, 264},
      {"touch controls", board("P").preferring("mobile", "1"), event::PointerTravel{{9, 0}}, 270},
      {"first level", board("P").info("id", "1-1"), event::KeyChange{Key::Left, true}, 270},
  };
  for (const auto& [name, start, input, angle] : cases) {
    Player player{start};
    player.send(input);
    // Pointer travel is used up in one frame, however long it was, but the key is still down in
    // the second frame and turns twice: 270 - 2 * 3 = 264.
    player.wait(2);
    EXPECT_EQ(camera_angle(player), angle) << name;
  }
}

TEST(Backdrop, ShowsTheFrameOfTheThemeUnlessTheThemeIsExactly9) {
  // The frame is the theme less one, rounded down: 3.5 gives 2 and 9.5 gives 8, so the backdrop is
  // missing at exactly 9 and not above it.
  const struct {
    std::string bk;
    std::optional<int> frame;
  } cases[] = {{"1", 0}, {"8", 7}, {"3.5", 2}, {"9", {}}, {"9.5", 8}};
  for (const auto& [bk, frame] : cases) {
    for (const bool from_the_console : {false, true}) {
      SCOPED_TRACE(bk + (from_the_console ? " from the console" : " from the level file"));
      Player player{from_the_console ? board("P").in_debug_mode() : board("P").info("bk", bk)};
      if (from_the_console) player.command("/gamerule bk " + bk);
      const std::vector<DrawnSprite> drawn = player.all_of(sprites::menubks);
      EXPECT_EQ(drawn.empty() ? std::nullopt : std::optional{drawn.front().frame}, frame);
    }
  }
}

TEST(BlindMode, GoesBlackDuringTheFirstMoveUntilARestart) {
  Player player{board("P . # / #").info("gamemode", "1")};
  // Counts the light in eighths, 8 for full and 0 for black.
  const auto brightness = [&] { return player.game.picture().faces.front().tint.red * 8; };
  // A block lies in the row below the cube, so S makes it bump.
  player.hold(Key::S);
  player.let_go(Key::S);
  for (int frame = 0; frame < 6; ++frame) {
    player.wait();
    EXPECT_EQ(brightness(), 8) << "a bump is no move";
  }

  std::vector<float> seen;
  player.hold(Key::D);
  for (int frame = 0; frame < 8; ++frame) player.wait(), seen.push_back(brightness());
  player.let_go(Key::D);
  // The first frame already takes two eighths, then one goes in each until nothing is left.
  EXPECT_THAT(seen, ElementsAre(6, 5, 4, 3, 2, 1, 0, 0));
  player.wait(20);
  EXPECT_EQ(brightness(), 0);
  // The faces have gone dark, but the backdrop keeps its own light.
  EXPECT_EQ(player.all_of(sprites::menubks).front().tint, white);

  player.tap(Key::R);
  EXPECT_EQ(brightness(), 8);
}

TEST(Pause, FreesThePointerAndStopsCubeAndCameraUntilItEnds) {
  const std::pair<const char*, void (*)(Player&)> ways_back[] = {
      {"Escape", [](Player& p) { p.tap(Key::Escape); }},
      {"Backspace", [](Player& p) { p.tap(Key::Backspace); }},
      {"icon", [](Player& p) { p.click(sprites::pausemenu_play); }},
  };
  for (const auto& [name, resume] : ways_back) {
    SCOPED_TRACE(name);
    Player player{board("P .")};
    player.tap(Key::Escape);
    // In a running level these would move the cube, turn the camera and restart; the checks below
    // show that nothing of it happens now.
    for (const Key key : {Key::D, Key::Right, Key::R}) player.tap(key);
    EXPECT_TRUE(player.sees_pause_screen());
    EXPECT_TRUE(player.window.pointer_shown && !player.window.pointer_held);
    EXPECT_EQ(player.column(), 0);
    EXPECT_EQ(camera_angle(player), 270);

    resume(player);
    EXPECT_TRUE(!player.window.pointer_shown && player.window.pointer_held);
    player.move(">");
    EXPECT_EQ(player.column(), 1);
  }
}

TEST(Pause, IconsSinkTowardsTheirShadowsByUnitsOfTheWidthAcrossAndOfTheHeightDown) {
  for (const Vec2 window : {Vec2{1024, 768}, Vec2{1440, 900}, Vec2{800, 600}}) {
    for (const bool hovered : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << window.x << "x" << window.y << (hovered ? " hovered" : ""));
      Start start = board("P");
      start.window = window;
      Player player{start};
      player.tap(Key::Escape);
      const Vec2 base{window.x * 0.75, window.y / 1.65};
      if (hovered) player.point_at(base), player.wait();
      // How far from the icon's place each frame stands, in design units.
      const auto offset = [&](int frame) {
        // Across is divided by the scale of the width and down by that of the height, so windows
        // of other proportions give the same 2 and 1.
        return (player.all_of(sprites::pausemenu_replay, frame).at(0).at - base) /
               (window / design_size);
      };
      EXPECT_NEAR(offset(0).x, 2, 1e-9);
      EXPECT_NEAR(offset(0).y, 2, 1e-9);
      EXPECT_NEAR(offset(1).x, hovered, 1e-9);
      EXPECT_NEAR(offset(1).y, hovered, 1e-9);
    }
  }
}

TEST(Pause, GivesWayToTheFinishScreenWhenTheLastSlideArrives) {
  Player player{board("P F").info("moves", "1").info("next", "w1l2.ini")};
  player.tap(Key::D);
  player.tap(Key::Escape);
  // The slide is still under way beneath the pause screen and goes on to the finish.
  EXPECT_TRUE(player.sees_pause_screen());
  player.settle();
  EXPECT_EQ(player.stars_shown(), 3);
  // The icon that resumes a paused game leads to the next level here.
  player.click(sprites::pausemenu_play);
  EXPECT_TRUE(player.sees("Level 2"));
}

TEST(Pause, LosesItsRestartIconOnceTheLastSlideTouchesTheFinish) {
  // The slide starts in frame 1, the pause screen opens in frame 2, the finish cube is touched
  // from frame 4, and the finish screen shows from frame 8.
  for (const int pointed_in_frame : {3, 5}) {
    SCOPED_TRACE(testing::Message() << "pointed at in frame " << pointed_in_frame);
    Player player{board("P F").info("moves", "1")};
    player.hold(Key::D);
    player.wait();
    player.let_go(Key::D);
    player.hold(Key::Escape);
    player.wait();
    player.let_go(Key::Escape);
    // Two frames are over, so 0 or 2 more and the one after the pointer moves make frame 3 or 5.
    player.wait(pointed_in_frame - 3);
    player.point_at(player.place_of(sprites::pausemenu_replay));
    player.wait();
    EXPECT_EQ(looks_hovered(player, sprites::pausemenu_replay), pointed_in_frame < 4);
    // Brings both runs to frame 7, the last before the finish screen.
    player.wait(7 - pointed_in_frame);
    ASSERT_TRUE(player.sees_pause_screen());
    EXPECT_FALSE(looks_hovered(player, sprites::pausemenu_replay));

    player.wait();
    EXPECT_EQ(player.stars_shown(), 3);
    EXPECT_FALSE(looks_hovered(player, sprites::pausemenu_replay));
    EXPECT_EQ(player.restarts_shown(), 0);
  }
}

TEST(FinishScreen, LeadsOnByKeyOrIconAndKeepsTheReplayStreak) {
  const struct {
    const char* name;
    const char* next;
    void (*act)(Player&);
    const char* leads_to;
    int streak;
  } cases[] = {
      {"Space", "w1l2.ini", [](Player& p) { p.tap(Key::Space); }, "Level 2", 0},
      {"R", "w1l2.ini", [](Player& p) { p.tap(Key::R); }, "0/1", 2},
      {"Backspace", "w1l2.ini", [](Player& p) { p.tap(Key::Backspace); }, "Release 1.2.2", 0},
      {"Escape", "w1l2.ini", [](Player& p) { p.tap(Key::Escape); }, "1/1", 1},
      {"exit", "ERROR", [](Player& p) { p.click(sprites::pausemenu_exit); }, "Release 1.2.2", 0},
      {"no next level", "ERROR", [](Player& p) { p.click(sprites::pausemenu_play); }, "1/1", 1},
      {"next is missing", "../w1l2.ini", [](Player& p) { p.tap(Key::Space); }, "0/1", 0},
  };
  // Each game is finished, replayed by the icon and finished again, so the streak is 1 when the
  // row acts. R replays once more and makes it 2, staying on the finish screen keeps it, and
  // leaving the level ends it. A next level that cannot be opened starts the same one again with a
  // streak of 0.
  for (const auto& [name, next, act, leads_to, streak] : cases) {
    SCOPED_TRACE(name);
    Player player{board("P F").info("moves", "1").info("next", next)};
    player.move(">");
    player.click(sprites::pausemenu_replay);
    player.move(">");
    act(player);
    player.settle();
    EXPECT_TRUE(player.sees(leads_to));
    EXPECT_EQ(player.saved("ACH", "ll"), streak);
  }
}

TEST(ExitFade, TakesFourFramesOrWithReducedMotionOne) {
  for (const auto& [rm, frames] : {std::pair{"0", 4}, {"1", 1}}) {
    Player player{board("P F").preferring("rm", rm)};
    player.move(">");
    // No frame passes here, so the count below begins with the first frame in which the key is
    // down.
    player.hold(Key::Backspace);
    EXPECT_EQ(player.wait_until([&] { return player.game.room() == Room::menuroom; }), frames);
  }
}

TEST(ExitFade, FadesTheMusicOnlyOnTheWayIntoAnotherWorld) {
  const struct {
    const char* levelid;
    Key key;
    const char* heard;
  } cases[] = {
      {"3-20", Key::Space, "s4 0"},  // the next world has its own track
      {"1-20", Key::Space, "s4 1"},  // worlds 1 and 2 share theirs
      {"3-20", Key::R, "s4 1"},      // a replay never fades
  };
  for (const auto& [levelid, key, heard] : cases) {
    SCOPED_TRACE(testing::Message() << levelid << ", key " << static_cast<int>(key));
    // The next file is the same in each row, so what is heard depends on the level's id and the
    // key.
    Player player{board("P F").info("id", levelid).info("next", "w1l2.ini")};
    player.move(">");
    player.settle();
    player.tap(key);
    EXPECT_EQ(player.audio.music(), heard);
  }
}

TEST(ExitFade, LeadsAPlayersOwnLevelBackToItsInfoScreen) {
  Player player{Start{}.with_editor_unlocked()};
  create_level(player, "Mine");
  open_editor(player);
  // The board gets a cube and no finish, so the test leaves through the pause screen.
  place_block(player, {Block::Player});
  save_and_leave(player);
  player.click("Play");
  player.tap(Key::Escape);
  player.click(sprites::pausemenu_exit);
  EXPECT_EQ(player.game.room(), Room::menuleveleditinfo);
}

TEST(Hud, TranslatesShippedTitlesAndPicksTheHintForTheControls) {
  const Start first{.enters_level = true};
  Player player{first.preferring("lang", "span")};
  for (const char* text : {"Mundo 1", "Nivel 1", "Movimientos", "Reinicios",
                           "Utilice WASD para mover el bloque azul"}) {
    EXPECT_TRUE(player.sees(text)) << text;
  }
  // One move takes the singular, where none took the plural Movimientos.
  player.move("^");
  EXPECT_TRUE(player.sees("Movimiento"));

  // On a phone the hint depends on the arr preference: swiping without it, arrows with it.
  EXPECT_TRUE(Player{first.on_phone()}.sees("Swipe to move the blue block"));
  EXPECT_TRUE(Player{first.on_phone().preferring("arr", "1")}.sees(
      "Tap the arrows to move the blue block"));
}

}  // namespace
}  // namespace morvel
