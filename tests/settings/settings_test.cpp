/*
 * Works the settings, language and reset pages as a player would, then checks the window, the
 * sound, the drawn texts and the stored files. Many tests start a second Player from the files
 * that an earlier one left, which stands for closing and reopening the game. Rows are found by
 * their label where the language is known and by their position where a damaged file may have
 * changed it.
 */
#include <gmock/gmock.h>

#include "support/editing.h"

namespace morvel {
namespace {

void open_page(Player& player, std::string_view page) {
  player.click(sprites::menu_settings);
  player.click(page);
}

TEST(Settings, EveryRowStoresItsKeyAndShowsItAfterANewStart) {
  const struct {
    const char *page, *row, *key;
    int becomes;
  } rows[] = {
      {"Video & Audio", "Pixel Interpolation", "pixelint", 0},
      {"Video & Audio", "Full Screen", "full", 1},
      {"Video & Audio", "Reduced Motion", "rm", 1},
      {"Video & Audio", "V-Sync", "vsync", 1},
      {"Video & Audio", "Sound Effects", "sef", 0},
      {"Video & Audio", "Music", "music", 0},
      {"Video & Audio", "Graphics: Fancy/Auto", "lighting", 0},
      {"Controls", "Mobile Controls", "mobile", 1},
      {"Controls", "Invert Rotation", "inve", 1},
      {"Controls", "Physical Keyboard", "keyboard", 1},
      {"Controls", "Touch Arrows", "arr", 1},
      {"Controls", "Disable Swiping", "ns", 1},
  };
  // Each row's player starts from the files of the one before, so the changes add up and the last
  // start sees all twelve.
  Folder files;
  for (const auto& [page, row, key, becomes] : rows) {
    Player player{{files}};
    open_page(player, page);
    player.click(row);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(player.file("prefs.ini").number("PREFS", key, -1), becomes) << row;
    files = player.files.working;
  }
  Player player{{files}};
  EXPECT_TRUE(player.window.full_screen && player.window.vsync && !player.window.interpolation);
  open_page(player, "Video & Audio");
  // Three rows on this page were stored as 1: full screen, reduced motion and V-Sync.
  EXPECT_EQ(player.all_of(sprites::menu_checkboxes, 3).size(), 3u);
  EXPECT_TRUE(player.sees("Graphics: Fast"));
}

TEST(Settings, ThreeRowsActAtOnceAndVSyncInTheNextRoom) {
  Player player;
  open_page(player, "Video & Audio");
  for (const char* row : {"Pixel Interpolation", "Full Screen", "Music", "V-Sync"}) {
    player.tap(player.place_of(row));
  }
  // V-Sync is already stored but reaches the window only when the page is left, as the end of the
  // test shows.
  EXPECT_TRUE(player.window.full_screen && !player.window.interpolation && !player.window.vsync);
  EXPECT_EQ(player.audio.music(), "");
  player.tap(player.place_of("Music"));
  // The first start was at launch and the second came from switching the music on again.
  EXPECT_EQ(player.audio.tracks["s1"].starts, 2);
  player.click(sprites::menu_backarrow);
  EXPECT_TRUE(player.window.vsync);
}

TEST(Settings, TouchRowsAreLockedByTheRowsAboveThem) {
  // Returns the first letters of the grey texts in drawing order, so "PTD" stands for Physical
  // Keyboard, Touch Arrows and Disable Swiping.
  const auto locked_rows = [](const Player& player) {
    std::string initials;
    for (const DrawnText& text : player.texts()) {
      if (text.color == locked_grey) initials += text.text.front();
    }
    return initials;
  };
  Player player{Start{}.preferring("arr", "1")};
  open_page(player, "Controls");
  // The row is locked here, so the click must not change the stored 1. Had it done so, Disable
  // Swiping would still be locked once Mobile Controls is on.
  player.click("Touch Arrows");
  EXPECT_EQ(locked_rows(player), "PTD");
  player.tap(player.place_of("Mobile Controls"));
  EXPECT_EQ(locked_rows(player), "");
  player.tap(player.place_of("Touch Arrows"));
  EXPECT_EQ(locked_rows(player), "D");

  Player phone{Start{}.on_phone()};
  open_page(phone, "Controls");
  // A phone locks Mobile Controls itself, and Disable Swiping waits for Touch Arrows, which are
  // off.
  EXPECT_EQ(locked_rows(phone), "MD");
}

TEST(Settings, AHandEditedValueIsLeftAloneAndStopsNothing) {
  const Start start = Start{}.preferring("rm", "7").preferring("lang", "french");
  Player player{start};
  open_page(player, "Vidéo et audio");
  player.click("Mouvement Réduit");
  EXPECT_EQ(player.all_of(sprites::menu_checkboxes).size(), 10u);
  player.click(sprites::menu_backarrow);
  player.click("Langue");
  EXPECT_EQ(player.texts().size(), 1u);
  // The height is that of the row with its top at 328, plus 30 to hit its middle.
  player.click(Vec2{683, 358});
  EXPECT_TRUE(player.sees("Crédits"));
  // Comparing the whole text shows that neither the click on the row with value 7 nor the visit to
  // the language page rewrote the file.
  EXPECT_EQ(player.files.working["prefs.ini"], start.files.at("prefs.ini"));
}

TEST(Settings, AHandEditedFileKeepsEveryPageOpenAndLeavable) {
  // The files cover numbers out of range or not numeric, a very long value, a section without
  // keys, broken syntax, repeated sections and keys, and a byte order mark with Windows line ends.
  const std::string files[] = {
      "[PREFS]\nrm=1e999\nmusic=nan\nfull=-inf\npixelint=123456789012345678901234567890\n"
      "mobile=2\nkeyboard=x\narr=1\nns=0.5\nlighting=-1\nvsync=0x1\nsef=\ninve= 1 \nlang=" +
          std::string(5000, 'e'),
      "[PREFS]\n",
      "\x01\xff\xfe garbage\n[PREFS\n=\n==1\nrm\n[]\nmobile=1\n",
      "[PREFS]\nmobile=1\narr=1\nns=1\nlang=fr\n[PREFS]\nlang=span\nmobile=0\n",
      "\xef\xbb\xbf[ PREFS ]\r\nmobile=\"1\"\r\narr=1\r\nlang=engfrspan\r\n",
  };
  for (const std::string& prefs : files) {
    SCOPED_TRACE(prefs.substr(0, 40));
    Player player{Start{}.with_file("prefs.ini", prefs)};
    const auto row = [&](double top) { return player.game.layout().at(0.5, top + 30); };
    const auto open = [&](double top, Room room) {
      player.click(row(top));
      // A failed ASSERT in a lambda leaves only the lambda, so the test itself goes on.
      ASSERT_EQ(player.game.room(), room);
    };
    player.click(sprites::menu_settings);
    for (const auto& [top, room] :
         {std::pair{392, Room::menucontrols}, std::pair{456, Room::menuvideosettings}}) {
      open(top, room);
      // Seven taps, 64 apart from 200 to 584, cover each row position whether or not the page has
      // a row there.
      for (double each = 200; each <= 584; each += 64) player.tap(row(each));
      player.click(sprites::menu_backarrow);
      ASSERT_EQ(player.game.room(), Room::menusettings);
    }
    open(328, Room::menulang);
    open(328, Room::menusettings);
    open(520, Room::menureset);
    open(264, Room::menuresetconfirm);
    open(328, Room::menusettings);
    player.click(sprites::menu_backarrow);
    EXPECT_EQ(player.game.room(), Room::menuroom);
  }
}

TEST(Language, ChangesFromTheNextScreenAndGreetsInTheNewOne) {
  Player player;
  open_page(player, "Language");
  player.click("English");
  // Choosing the language already in use earns no award; the change to Spanish below does.
  EXPECT_FALSE(player.has_award(7));
  player.click("Language");
  player.click("Español");
  EXPECT_TRUE(player.sees("Opciones") && player.sees("Recibió Logró:") && player.sees("Hola!"));
  player.click("Idioma");
  player.click("Français");
  EXPECT_TRUE(Player{{player.files.working}}.game.shell.langnum == Language::French);
}

TEST(Reset, DeletesJustWhatWasAskedForAndOnlyWhenConfirmed) {
  // The file "userlevels/x" is not one of the game's levels and has to survive each reset.
  Player owner{
      Start{}.with_editor_unlocked().preferring("inve", "1").with_file("userlevels/x", "")};
  create_level(owner, "Mine");
  // Together with the level just created, this leaves behind the files whose fate the cases check.
  open_editor(owner);

  const struct {
    // The three flags say what is still there afterwards.
    const char *row, *answer;
    bool progress, preferences, levels;
  } cases[] = {{"Full reset", "Cancel", true, true, true},
               {"Reset progress", "Confirm", false, true, true},
               {"Reset preferences", "Confirm", true, false, true},
               {"Full reset", "Confirm", false, false, false}};
  for (const auto& [row, answer, progress, preferences, levels] : cases) {
    SCOPED_TRACE(row);
    // Each case starts from the owner's untouched files, so no reset affects the next case.
    Player player{{owner.files.working}};
    open_page(player, "Reset");
    player.click(row);
    player.click(answer);
    const Folder& left = player.files.working;
    EXPECT_EQ(player.saved("6-20", "completed"), progress);
    EXPECT_EQ(left.contains("prefs.ini"), preferences);
    for (const char* file : {"userlevels/Mine.ini", "userlevels.ini", "level1.ini", "level2.ini"}) {
      EXPECT_EQ(left.contains(file), levels) << file;
    }
    EXPECT_TRUE(left.contains("userlevels/x"));
    // Deleting the levels ends in the main menu, while the other resets and a cancelled one return
    // to the settings.
    EXPECT_EQ(player.game.room(), levels ? Room::menusettings : Room::menuroom);
  }
}

}  // namespace
}  // namespace morvel
