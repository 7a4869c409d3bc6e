/*
 * Drives the level editor's screens as a player would, with clicks, typing and drags, and checks
 * the outcome in what is shown, in the files in memory, and in the clipboard, shared texts and
 * messages of the device. The first test follows one level through its whole life, from one player
 * to another. The others take single hazards: refused names, taps that overtake a change of
 * screen, unreadable or missing files, and the phone's keyboard.
 */
#include <gmock/gmock.h>

#include "support/editing.h"
#include "tools/board_drawing.h"
#include "userlevels/level_library.h"

namespace morvel {
namespace {

using testing::ElementsAre;

constexpr Vec2 name_field{683, 166}, moves_field{683, 486}, description_field{683, 614};
constexpr Vec2 next_theme{850, 422};

const Start unlocked = Start{}.with_editor_unlocked();

void fill_in(Player& player, Vec2 field, std::string_view text) {
  player.click(field);
  player.enter(text);
}

// Builds a new library from the files on each call, so it shows what has been stored and not what
// the game holds in memory.
std::vector<std::string> names(Player& player) {
  std::vector<std::string> listed;
  for (const UserLevel& level : LevelLibrary{player.game.files}.list())
    listed.push_back(level.name);
  return listed;
}

TEST(UserLevels, AreBuiltPlayedSharedRenamedAndDeleted) {
  const Board design = parse_board("P b1 B1 @2 # @2 ~ / D26 d26 B49 X _ F O");
  Player maker{unlocked};
  create_level(maker, " All Kinds  ");
  // The #, the quotes and the ë do not survive: the guest later sees "World 1: tst!".
  fill_in(maker, description_field, "World #1: \"tëst\"!");
  fill_in(maker, moves_field, "0069");
  // A new level starts with theme 1, so seven taps lead to theme 8.
  for (int click = 0; click < 7; ++click) maker.tap(next_theme);
  open_editor(maker);
  build_board(maker, design);
  save_and_leave(maker);
  // The blanks at the end of the name are gone from the file name, while the one in front stays.
  EXPECT_EQ(draw_board(read_board(maker.file("userlevels/ All Kinds.ini"))), draw_board(design));
  maker.click("Share Level");
  EXPECT_TRUE(maker.sees("Level code was copied to your clipboard"));

  Player guest{unlocked.preferring("lang", "span")};
  // The code is all that passes between the two players, whose files are separate.
  guest.device.clipboard_text = maker.device.clipboard_text;
  begin_new_level(guest);
  guest.click("Pega Código de Nivel");
  // In the list a pasted level gets a name of this pattern. Its own name, All Kinds, appears once
  // it is played.
  EXPECT_THAT(names(guest), ElementsAre(testing::MatchesRegex("Shared Level [0-9]{6}")));
  EXPECT_TRUE(guest.sees("Tema del Mundo 8") && guest.sees("Movimientos: 6"));
  guest.click("Juegalo");
  EXPECT_EQ(read_board(guest.file("level1.ini")), design);
  EXPECT_TRUE(guest.sees("All Kinds") && guest.sees("World 1: tst!") && guest.sees("¡10/10!"));
  EXPECT_EQ(guest.audio.music(), "s8 0.40");
  // Over b1 and the bridge it lays, into the portal at the fourth cell and out onto the ~ at the
  // end of the row, down onto O, left onto F: 5 moves, within the 6 allowed.
  guest.move(">>>v<");
  EXPECT_EQ(guest.saved("UL1", "stars"), 3);
  EXPECT_EQ(guest.saved("ACH", "13"), 0);

  guest.click(sprites::pausemenu_exit);
  fill_in(guest, name_field, "Regalo");
  // Renaming moves the level to a new file but keeps its id, UL1.
  EXPECT_EQ(read_board(guest.file("userlevels/Regalo.ini")), design);
  EXPECT_EQ(read_info(guest.file("userlevels/Regalo.ini")).id, "UL1");
  // The check at the top of the second round shows that Cancelo deleted nothing.
  for (const char* answer : {"Cancelo", "Confirmo"}) {
    EXPECT_THAT(names(guest), ElementsAre("Regalo"));
    guest.click("Borra");
    EXPECT_TRUE(guest.sees("¿Eliminar \"Regalo\"?"));
    guest.click(answer);
  }
  EXPECT_THAT(names(guest), ElementsAre());
  EXPECT_THAT(guest.files.working, Not(Contains(testing::Key(testing::StartsWith("userlevels/")))));
}

TEST(UserLevels, StayLockedUntilWorldSixIsReallyFinished) {
  // The last level of world 6 is marked as skipped, which must not count as finishing it.
  Player player{Start{}.having("6-20", "skipped", "1")};
  player.click(sprites::menu_cube2);
  player.click(Vec2{683, 740});
  EXPECT_TRUE(player.sees("Come back after finishing world 6"));
}

TEST(UserLevels, ANameThatIsTakenOrEmptyIsRefusedSilently) {
  Player player{unlocked};
  create_level(player, "Alpha");
  player.click(sprites::menu_backarrow);
  player.click(sprites::menu_add);
  // The first round tries the names on a level that is not stored yet, the second on the same
  // level after it has become Beta. Either way the old name stays on the screen and no file
  // changes. Edit is white only once the level is stored.
  for (const bool stored : {false, true}) {
    const Folder before = player.files.working;
    for (const char* name : {"Alpha", "aLPHA", "REMOVED", "index", "  ", "!?é"}) {
      fill_in(player, name_field, name);
      EXPECT_TRUE(player.sees(stored ? "Beta" : "New Level")) << name;
      EXPECT_EQ(player.find("Edit")->color, white_unless(!stored));
    }
    EXPECT_EQ(player.files.working, before);
    fill_in(player, name_field, "Beta");
  }
}

TEST(UserLevels, NewLevelHoldsWhateverRowIsPickedBeforeTheScreenChanges) {
  const struct {
    const char* name;
    std::vector<const char*> releases;  // in the list, before its screen gives way
    bool opens_a_new_level;
  } cases[] = {
      {"a row", {"Alpha"}, false},
      {"New Level, then a row", {"New Level", "Alpha"}, true},
      {"a row, then New Level", {"Alpha", "New Level"}, true},
  };
  for (const auto& [name, releases, opens_a_new_level] : cases) {
    SCOPED_TRACE(name);
    Player player{unlocked};
    create_level(player, "Alpha");
    player.click(sprites::menu_backarrow);
    // Taps do not wait for the screen to change, so the second one still lands on the list.
    for (const char* release : releases) player.tap(player.place_of(release));
    player.settle();
    ASSERT_EQ(player.game.room(), Room::menuleveleditinfo);
    EXPECT_EQ(player.sees("Alpha"), !opens_a_new_level);
    EXPECT_EQ(player.find("Edit")->color, white_unless(opens_a_new_level));
    if (!opens_a_new_level) continue;
    // Alpha's row was tapped as well, so naming the new level must neither rename nor overwrite
    // Alpha.
    const std::string alpha = player.files.working["userlevels/Alpha.ini"];
    fill_in(player, name_field, "Beta");
    EXPECT_THAT(names(player), ElementsAre("Alpha", "Beta"));
    EXPECT_EQ(player.files.working["userlevels/Alpha.ini"], alpha);
  }
}

TEST(UserLevels, NothingElseAnswersBeforeTheLevelIsStoredOrWhileAFieldIsEdited) {
  Player player{unlocked};
  begin_new_level(player);
  player.click("Paste Level Code");
  EXPECT_TRUE(player.sees("Invalid level code"));
  for (const bool editing : {false, true}) {
    // Stores the level as Mine, then opens the name field again and leaves it open for the clicks
    // below.
    if (editing) fill_in(player, name_field, "Mine"), player.click(name_field);
    const Folder before = player.files.working;
    for (const char* control : {"Play", "Edit", "Delete", "World 1 Theme", "Moves: 0"}) {
      player.click(control);
    }
    EXPECT_EQ(player.game.room(), Room::menuleveleditinfo);
    EXPECT_EQ(player.files.working, before);
  }
  // The keys go to the field that is still open. Names stop at 24 characters: "Mined " takes 6,
  // which leaves room for 18 of the 30 x.
  player.type("d " + std::string(30, 'x'));
  player.click(name_field);
  EXPECT_THAT(names(player), ElementsAre("Mined " + std::string(18, 'x')));
}

TEST(UserLevels, ADeleteThatWasOvertakenDoesNotHijackTheNextReset) {
  Player player{unlocked};
  create_level(player, "Mine");
  // Only a tap: the player goes back before the question about deleting is answered. The Confirm
  // further down belongs to the settings and must not delete Mine.
  player.tap(player.place_of("Delete"));
  for (int screen = 0; screen < 2; ++screen) player.click(sprites::menu_backarrow);
  player.click(sprites::menu_settings);
  for (const char* step : {"Reset", "Reset preferences", "Confirm"}) player.click(step);
  EXPECT_TRUE(player.files.working.contains("userlevels/Mine.ini"));
}

TEST(UserLevels, AnUnreadableLevelIsNotSharedAsABlankOne) {
  Player player{unlocked};
  create_level(player, "Mine");
  // Refuses every operation on this one file and allows all others.
  player.files.permits = [](auto, const std::string& path) {
    return path != "userlevels/Mine.ini";
  };
  player.click("Share Level");
  EXPECT_EQ(player.device.clipboard_text, "");
  EXPECT_EQ(player.device.messages.size(), 1u);
}

TEST(UserLevels, TheOnScreenKeyboardTakesTheKeysAndSubmitsHoweverItHides) {
  Player player{unlocked.on_phone()};
  create_level(player, "Mine");
  player.click(name_field);
  // Mine loses its e here and gains a t below. The click on the back arrow then puts the keyboard
  // away, which submits Mint.
  player.tap(Key::Backspace);  // not the back key now
  player.type("t");
  player.click(sprites::menu_backarrow);
  player.tap(Key::Escape);
  EXPECT_THAT(names(player), ElementsAre("Mint"));
  player.click("Share Level");
  // On a phone the code goes to the share function instead of the clipboard.
  EXPECT_EQ(decode_level(player.device.shared.at(0))->name, "Mint");
}

TEST(UserLevels, TheListSkipsDeletedSlotsAndKeepsItsPosition) {
  // The total is far beyond the ten slots filled below, and slots 2 and 9 are left out as deleted.
  Start start = unlocked.with("userlevels.ini", "index", "total", "2000000000");
  for (const int slot : {1, 3, 4, 5, 6, 7, 8, 10, 11, 12}) {
    start = start.with("userlevels.ini", "index", std::to_string(slot), "L" + std::to_string(slot));
  }
  Player player{start.with_file("level1.ini", "[INFO]\nworld=Before")};
  player.click(sprites::menu_cube2);
  player.send(event::Wheel{3});
  player.wait();
  const Vec2 row = player.place_of("L10");
  // Dragging by 5 scrolls the list without opening the row. The drag by 4 below scrolls too, but
  // is short enough to count as a tap and opens L10. Together they move the list by 9, which the
  // last line expects to find again.
  player.drag(row, row - Vec2{0, 5}, 9);
  player.settle();
  player.drag(row, row - Vec2{0, 4}, 9);
  player.settle();

  // Its file is missing.
  player.click("Play");
  EXPECT_TRUE(player.sees("L10"));
  // The name and id of the level that was picked must appear, not the "Before" that level1.ini
  // held from the start.
  EXPECT_EQ(player.game.play.levelid, "UL10");
  player.tap(Key::Escape);
  player.click(sprites::pausemenu_exit);
  player.click(sprites::menu_backarrow);
  EXPECT_NEAR(player.place_of("L10").y, row.y - 9, 0.01);
}

}  // namespace
}  // namespace morvel
