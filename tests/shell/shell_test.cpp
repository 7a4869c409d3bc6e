/*
 * Checks what surrounds the levels: launch, preferences, screen changes, awards, music and the
 * window. Most tests build a Start, run a Player for an exact number of frames and read back what
 * was drawn, heard or stored. The frame counts are part of what is tested, so an extra wait
 * anywhere can break an expectation further down. Small probe functions turn visible or audible
 * effects into numbers, so that one table can compare many preferences.
 */
#include <gmock/gmock.h>

#include "shell/awards.h"
#include "shell/display.h"
#include "shell/transitions.h"
#include "support/editing.h"

namespace morvel {
namespace {

using testing::ElementsAre;

TEST(Launch, CreatesTheSaveFileAndShowsTheMenuAtOnce) {
  const Player player;
  // The whole folder is compared, so any further file written at launch fails the test.
  EXPECT_EQ(player.files.working,
            (Folder{{"savedata.ini", "[ACH]\nll=0\n[version]\nversion=1\n"}}));
  // Screen changes darken the picture with a shape; at launch there must be none.
  EXPECT_TRUE(player.shapes().empty());
  EXPECT_EQ(player.audio.music(), "s1 0.85");
}

TEST(Launch, BringsAnOldSaveFileUpToDate) {
  const Start old = Start{}.having("7-1", "completed", "1").having("7-2", "skipped", "1");
  // Without the editor unlocked, completing 7-1 is not enough for the launch to add the award
  // entry.
  EXPECT_EQ(Player{old}.saved("ACH", "world7finishes"), 0);

  const Player player{old.with_editor_unlocked()};
  for (const char* key : {"1337", "world7finishes", "world7skips"}) {
    EXPECT_EQ(player.saved("ACH", key), 1) << key;
  }
  // A save already at version 1 is taken as up to date, so the same progress adds nothing.
  const Start current = old.with_editor_unlocked().having("version", "version", "1");
  EXPECT_EQ(Player{current}.saved("ACH", "1337"), 0);
}

TEST(Launch, FitsTheWindowToASmallDisplay) {
  const Player player{{.display = {1280, 1024}}};
  EXPECT_EQ(player.window.size().x, 1280);
  // The height keeps the proportions of 1366 by 768: 1280 * 768 / 1366 is about 719.65.
  EXPECT_NEAR(player.window.size().y, 719.65, 0.01);
  EXPECT_EQ(player.window.times_centred, 1);
}

// What a player notices of one preference; each is a count, 0 for no.

int pictures_in_ten_frames(Player& player) {
  player.pictures_drawn = 0;
  player.wait(10);
  return player.pictures_drawn;
}

int floor_faces(Player& player) { return player.faces(textures::floor); }

int camera_steps_for_a_mouse_move_right(Player& player) {
  const auto angle = [&] {
    const Vec3 eye = player.game.picture().projection.eye;
    return angle_of(board_centre - Vec2{eye.x, eye.y});
  };
  const double before = angle();
  player.send(event::PointerTravel{{6, 0}});
  player.wait(2);
  // A turn of 3 counts as one step, and its sign gives the direction, so inverted rotation yields
  // -1.
  return static_cast<int>(std::lround((before - angle()) / 3));
}

int cells_for_a_swipe(Player& player) {
  const double start = player.cube()->x;
  player.drag({400, 600}, {500, 600}, 1);
  player.wait(20);
  // The cube's x falls as it moves right, hence start minus present; dividing by the pitch turns
  // the distance into cells.
  return static_cast<int>(std::lround((start - player.cube()->x) / cell_pitch));
}

int swipe_hint(Player& player) { return player.sees("Swipe to move the blue block"); }

int on_screen_keyboard(Player& player) {
  begin_new_level(player);
  player.click(player.game.layout().at(0.5, 166));
  return !player.keyboard.is_hidden();
}

int finish_cube_pulses(Player& player) {
  const auto top = [&] {
    // Starts below any expected height. If no finish face is drawn, both readings stay at -100 and
    // count as no pulse.
    double highest = -100;
    for (const Face& face : player.game.picture().faces) {
      if (face.texture == &textures::finish) highest = std::max(highest, face.corners[0].z);
    }
    return highest;
  };
  const double before = top();
  player.wait(5);
  return top() != before;
}

int bump_sounds(Player& player) {
  player.tap(Key::D);
  player.wait(10);
  return player.audio.effects["sbum"];
}

int bump_moves_the_cube(Player& player) {
  const double start = player.cube()->x;
  player.tap(Key::D);
  // The position is read straight after the tap, because a bump against a wall ends where it
  // began.
  return player.cube()->x != start;
}

// A value of 2 shows how each place tests its preference. Lighting at 2 draws all ten pictures, as
// at 1, but only four floor faces, as at 0. Reduced motion at 2 silences the bump, as at 1, yet
// lets the cube move, as at 0.
TEST(Preferences, AHandEditedValueActsOnlyWhereItsUserLooksForIt) {
  const Start touch = board("P . .").preferring("mobile", "1");
  const Start touch_menus = Start{}.with_editor_unlocked().preferring("mobile", "1");
  // Swiping stops only when arr and ns are both 1, so the rows that vary one of them start with
  // the other set.
  const struct {
    const char* key;
    Start start;
    const char* noticed;
    int (*seen)(Player&);
    std::array<int, 3> for_0_1_2;
  } cases[] = {
      {"lighting", board("P"), "pictures", pictures_in_ten_frames, {5, 10, 10}},
      {"lighting", board("P . / . ."), "floor faces", floor_faces, {4, 8, 4}},
      {"mobile", board("P"), "turn", camera_steps_for_a_mouse_move_right, {1, 0, 0}},
      {"inve", board("P"), "turn", camera_steps_for_a_mouse_move_right, {1, -1, 0}},
      {"arr", touch.preferring("ns", "1"), "swipe", cells_for_a_swipe, {1, 0, 0}},
      {"arr", touch.info("id", "1-1"), "hint", swipe_hint, {1, 0, 0}},
      {"ns", touch.preferring("arr", "1"), "swipe", cells_for_a_swipe, {1, 0, 0}},
      {"keyboard", touch_menus, "keyboard", on_screen_keyboard, {1, 0, 0}},
      {"rm", board("P F"), "pulse", finish_cube_pulses, {1, 0, 0}},
      {"rm", board("P #"), "bump sound", bump_sounds, {1, 0, 0}},
      {"rm", board("P #"), "bump motion", bump_moves_the_cube, {1, 0, 1}},
  };
  for (const auto& [key, start, noticed, seen, for_0_1_2] : cases) {
    for (const int value : {0, 1, 2}) {
      // Each value gets a new player, since the probes move the cube and change the screen.
      Player player{start.preferring(key, std::to_string(value))};
      EXPECT_EQ(seen(player), for_0_1_2[value]) << noticed << " with " << key << "=" << value;
    }
  }
}

TEST(Transition, DarkensForFourStepsAndTheNextScreenLightens) {
  Player player;
  change_screen(player.game, Screen::Options);
  // Opacity is counted in twelfths because it changes by a quarter, or three twelfths, each frame:
  // 5, 8, 11, then capped at 12, and later 9, 6, 3, 0.
  std::vector<long> twelfths;
  for (int frame = 0; frame < 9; ++frame) {
    player.wait();
    twelfths.push_back(player.shapes().empty() ? 0
                                               : std::lround(player.shapes()[0].color.alpha * 12));
  }
  EXPECT_THAT(twelfths, ElementsAre(5, 8, 11, 12, 12, 9, 6, 3, 0));

  Player calm{Start{}.preferring("rm", "1")};
  calm.tap(calm.place_of(sprites::menu_settings));
  calm.wait();
  // With reduced motion the next screen is there after one frame and nothing darkens.
  EXPECT_TRUE(calm.sees("Options") && calm.shapes().empty());
}

TEST(Awards, ThreePopUpsShowInTurnAndAFourthIsOnlyStored) {
  Player player;
  // Oops is given twice but must show only once, which leaves Bored, Stuck and the fourth, Credit.
  for (const Award award : {Award::Oops, Award::Oops, Award::Bored, Award::Stuck, Award::Credit}) {
    give_award(player.game, award);
  }
  player.wait();
  // Each pop-up lasts 119 frames; this count is one lower because a frame has already passed.
  EXPECT_EQ(player.wait_until([&] { return player.sees("Bored?"); }), 118);
  EXPECT_EQ(player.wait_until([&] { return player.sees("Stuck?"); }), 119);
  EXPECT_EQ(player.wait_until([&] { return !player.sees(sprites::gui_ach_icons); }), 119);
  EXPECT_EQ(player.audio.effects["sach"], 3);
  // Credit found no free place among the pop-ups but was stored all the same.
  EXPECT_TRUE(player.has_award(6));
}

TEST(Music, FollowsRoomThemeAndMode) {
  // Theme and mode both count: theme 1 plays s4 in mode 0 and s8 in mode 1. Themes 8 and 3.5 have
  // no track here, so s1 stays current at volume 0.
  const struct {
    const char *bk, *gamemode, *heard;
  } cases[] = {{"1", "0", "s4 1"},    {"3", "2", "s2 0.20"}, {"6", "0", "s5 0.25"},
               {"1", "1", "s8 0.40"}, {"2", "2", "s3 0.50"}, {"8", "0", "s1 0"},
               {"3.5", "0", "s1 0"}};
  for (const auto& [bk, gamemode, heard] : cases) {
    EXPECT_EQ(Player{board("P").info("bk", bk).info("gamemode", gamemode)}.audio.music(), heard);
  }
}

TEST(Music, PlaysOnThroughAReplayAndResumesWhereItWas) {
  Player player{board("P F")};
  player.move(">");
  player.click(sprites::pausemenu_replay);
  EXPECT_EQ(player.audio.music(), "s4 1");
  player.tap(Key::Escape);
  player.tap(player.place_of(sprites::pausemenu_exit));
  // Leaving silences the level's track at once, but it stays the current one until the screen has
  // changed.
  EXPECT_EQ(player.audio.music(), "s4 0");
  player.settle();
  EXPECT_EQ(player.audio.music(), "s1 0.85");
  // Both tracks have been heard, so a sum of 2 means one start each: the replay did not restart
  // s4, and s1 resumed.
  EXPECT_EQ(player.audio.tracks["s1"].starts + player.audio.tracks["s4"].starts, 2);
}

TEST(Window, TheFirstF11GoesToFullScreenAndTheSecondComesBack) {
  Player player{Start{}.preferring("vsync", "1")};
  for (const bool full : {true, false}) {
    player.tap(Key::F11);
    EXPECT_EQ(player.window.full_screen, full);
    // V-Sync is stored as on throughout, yet the window has it only while in full screen.
    EXPECT_EQ(player.window.vsync, full);
    EXPECT_EQ(player.sees(sprites::mainmenu_close), full);
    EXPECT_EQ(player.file("prefs.ini").number("PREFS", "full"), full);
  }
}

TEST(Window, TallerThanWideHoldsTheGameWhereItIs) {
  Player player{board("P .")};
  player.tap(Key::D);
  player.window.windowed = {600, 800};
  player.wait(50);
  EXPECT_EQ(player.texts().front().text, "Screen dimensions not");
  // While the window is too tall, the cube is not drawn and the pointer is let go.
  EXPECT_FALSE(player.cube() || player.window.pointer_held);

  player.window.windowed = {1000, 600};
  // The move made before the change must still be counted once the cube is back.
  EXPECT_EQ(player.wait_until([&] { return player.cube() && player.moves_shown() == 1; }), 7);
}

// The shape is judged at the end of a frame, so a key pressed in the frame of the change still
// meets the old state: it moves the cube as the window turns tall, and is lost as it turns wide
// again.
TEST(Window, TurnsTallOrWideAgainAtTheEndOfAFrame) {
  for (const bool pressed_as_it_turns_tall : {true, false}) {
    SCOPED_TRACE(pressed_as_it_turns_tall ? "as it turns tall" : "as it turns wide again");
    Player player{board("P .")};
    player.window.windowed = {600, 800};
    if (pressed_as_it_turns_tall) player.tap(Key::D);
    player.wait(5);
    player.window.windowed = design_size;
    if (!pressed_as_it_turns_tall) player.tap(Key::D);
    player.wait(15);
    EXPECT_EQ(player.moves_shown(), pressed_as_it_turns_tall ? 1 : 0);
  }
}

TEST(Window, CanvasFullscreenGivesTheViewTheWindowsShape) {
  Player player;
  canvas_fullscreen(player.game, 600, 1000, 500);
  // The 600 goes to the longer side and the other follows the window: 600 * 500 / 1000 is 300.
  EXPECT_EQ(player.game.views[0].region.size(), (Vec2{600, 300}));
  canvas_fullscreen(player.game, 600, 500, 1000);
  EXPECT_EQ(player.game.views[0].region.size(), (Vec2{300, 600}));
  EXPECT_EQ(player.window.size(), (Vec2{500, 1000}));
}

TEST(FastGraphics, DrawEveryOtherStepByChoiceOrOnASlowTouchDevice) {
  const struct {
    const char* name;
    Start start;
    int pictures;
  } cases[] = {{"slow desktop", board("P"), 10},
               {"slow phone", board("P").on_phone(), 5},
               {"chosen", board("P").preferring("lighting", "0"), 5},
               {"chosen, in the menus", Start{}.preferring("lighting", "0"), 10}};
  for (const auto& [name, start, pictures] : cases) {
    Player player{start};
    // Fifteen pictures a second is slow enough to count as a slow device.
    player.timing.draw_seconds = 1.0 / 15;
    // The 50 frames let the game settle on its way of drawing before the ten counted ones.
    player.wait(50);
    player.pictures_drawn = 0;
    player.wait(10);
    EXPECT_EQ(player.pictures_drawn, pictures) << name;
  }
}

}  // namespace
}  // namespace morvel
