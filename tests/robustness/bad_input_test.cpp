/*
 * Feeds damaged or hostile files and level codes to the game and asks that it neither throws nor
 * gets stuck nor loses what it could still read. The first half works on a Disk, which joins the
 * file classes without a game; the second starts whole games, lets a Monkey loose in a room and
 * then demands a way back to the main menu. The random tests draw everything from the Dice of
 * their round, so a seed repeats a round exactly as long as the order of the draws stays the same.
 */
#include <gmock/gmock.h>

#include "robustness/monkey.h"
#include "robustness/watched_files.h"
#include "robustness/ways_out.h"
#include "support/editing.h"

namespace morvel {
namespace {

// Without the game, which makes it cheap to try very many.

struct Disk {
  explicit Disk(Folder content = {}) {
    machine.files.working = std::move(content);
    watch(machine.files);
  }

  // The order of these members matters: files is built from machine and library from files, and
  // members are initialised in the order of their declaration.
  Windowless machine;
  Files files{machine.files, machine.device};
  LevelLibrary library{files};
};

// Keeps the order of the list, so comparing two results also compares the order of the levels.
std::vector<std::pair<int, std::string>> slots_and_names(const LevelLibrary& library) {
  std::vector<std::pair<int, std::string>> listed;
  for (const UserLevel& level : library.list()) listed.emplace_back(level.slot, level.name);
  return listed;
}

TEST(RandomDamage, ALevelFileStillGivesACodeThatCanBePasted) {
  for_each_seed(500, [](Dice& dice) {
    Disk disk{{{"userlevels/Mine.ini", mutated_ini(dice, random_level_file(dice))}}};
    // If nothing can be read, value() throws, which for_each_seed reports as a failure of the
    // round.
    const SharedLevel level = disk.library.read({1, "Mine", odd_text(dice)}).value();
    const std::optional<SharedLevel> pasted = decode_level(encode_level(level));
    ASSERT_TRUE(pasted);
    // Just the kind of block is compared; other properties of a damaged cell are not promised to
    // survive the code.
    for (const Place place : serpentine_order) {
      EXPECT_EQ(pasted->board[place].block, level.board[place].block);
    }
  });
}

TEST(RandomDamage, ASaveFileTakesAFinishAndKeepsItsOtherLevels) {
  for_each_seed(1000, [](Dice& dice) {
    Disk disk{{{"savedata.ini", mutated_ini(dice, random_save_file(dice))}}};
    IniDocument others = *disk.files.open(save_file_name);
    // These sections may rightly change below, so they are taken out of the comparison.
    for (const char* section : {"ACH", "version", "8-3"}) others.erase(section);
    {
      SaveFile save{disk.files};
      save.bring_up_to_date();
      save.count_restart("8-3");
      save.set_skipped("8-3", true);
      save.set_completed("8-3");
    }
    EXPECT_TRUE(SaveFile{disk.files}.progress("8-3").completed);
    const IniFile stored = disk.files.open(save_file_name);
    // Every remaining section must be there with all its keys unchanged, while new sections are
    // allowed. std::ranges::includes needs both ranges sorted.
    EXPECT_TRUE(std::ranges::includes(stored->sections(), others.sections()));
  });
}

TEST(RandomDamage, PreferencesTakeAChangeAndKeepTheRest) {
  for_each_seed(1000, [](Dice& dice) {
    Disk disk{{{"prefs.ini", mutated_ini(dice, random_preferences(dice))}}};
    IniDocument expected = *disk.files.open(preferences_file);
    // Picks the value that differs from the stored one, so that there is a change to store: 1
    // becomes 0, and anything else, damaged values included, becomes 1.
    const bool music = prefs::music.stored(disk.files) != 1;
    expected.set("PREFS", "music", music);
    prefs::music.store(disk.files, music);
    EXPECT_EQ(disk.files.open(preferences_file)->sections(), expected.sections());
  });
}

TEST(RandomDamage, AnIndexNeverLeadsOutOfTheFolderOfLevels) {
  Dice once{0};
  Folder stored = random_user_levels(once, 3);
  // Must be copied before the loop below, which overwrites the index along with the levels. Each
  // round then puts its own damaged index back.
  const std::string index = stored.at("userlevels.ini");
  for (auto& [name, content] : stored) content = "[INFO]\nmoves=3\n";  // quick to read

  for_each_seed(1000, [&](Dice& dice) {
    stored["userlevels.ini"] = mutated_ini(dice, index);
    Disk disk{stored};
    // Called for each file operation with its path. It returns true even for a forbidden path, so
    // the operation goes on and the failed expectation names the path.
    disk.machine.files.permits = [](auto, const std::string& path) {
      EXPECT_TRUE(path == "userlevels.ini" || path == "level2.ini" || is_among_user_levels(path))
          << "touched " << path;
      return true;
    };
    LevelLibrary& library = disk.library;
    // The list as read from the damaged index is the reference. A new level must come last and
    // disturb no other entry; if create refuses, the list must stay as it was.
    auto expected = slots_and_names(library);
    if (const auto made = library.create("New", "")) expected.emplace_back(made->slot, "New");
    ASSERT_EQ(slots_and_names(library), expected);

    for (const UserLevel& level : library.list()) {
      // One operation for each level, removal being the fifth outcome. The path check above stays
      // in force for these and for remove_all.
      switch (dice.below(5)) {
        case 0: library.copy_out(level, edited_level_file); break;
        case 1: library.set_description(level, "Changed"); break;
        case 2: library.set_theme(level, library.read(level).value().theme); break;
        case 3: library.rename(level, "Renamed"); break;
        default: library.remove(level);
      }
    }
    library.remove_all();
  });
}

TEST(RandomDamage, ALevelCodeIsRefusedOrStoredAsItWasRead) {
  // Guards against a test that passes because nearly every code is refused. The bound of 100
  // belongs to the usual 1500 rounds and does not grow with MORVEL_EFFORT.
  int accepted = 0;
  for_each_seed(1500, [&](Dice& dice) {
    const auto level = decode_level(mutated_code(dice, encode_level(random_shared_level(dice))));
    if (!level) return;
    ++accepted;
    Disk disk;
    ASSERT_TRUE(disk.library.import("Pasted", *level));
    const std::vector<UserLevel> listed = disk.library.list();
    ASSERT_EQ(listed.size(), 1);
    SharedLevel stored = disk.library.read(listed.front()).value();
    // The level was imported under the name "Pasted", while the name from the code is kept as the
    // world in the file. It is put back here so that the whole level can be compared.
    stored.name = read_info(*disk.files.open("userlevels/Pasted.ini")).world;
    EXPECT_EQ(stored, *level);
  });
  EXPECT_GT(accepted, 100);
}

// Through the whole game.

/// Plays on for a while in the room that must have opened, and leaves.
void play_and_leave(Player& player, Dice& dice, Room room) {
  // A failed assertion leaves just this function; the caller carries on, and the test is marked as
  // failed.
  ASSERT_EQ(player.game.room(), room);
  Monkey{player, dice}.play(40);
  EXPECT_TRUE(gets_back_to_main_menu(player));
}

void open_first_level(Player& player) {
  player.click(sprites::menu_playgame);
  // The label is built in the language of the player, which damaged preferences may have changed.
  player.click(player.game.say(level_word) + " 1");
}

void open_first_user_level(Player& player) {
  player.click(sprites::menu_cube2);
  // Clicks a place and not a name, because a damaged index can change the names.
  player.click(player.game.layout().at(0.5, 160));
}

void play_and_edit(const std::string& level_file, Dice& dice) {
  Start start = Start{random_user_levels(dice, 1)}.with_editor_unlocked();
  // The same content serves as a level of the game and as a level of the user. Both players start
  // from their own copy of the folder, so what the first one does cannot spoil the files of the
  // editor.
  start.files["w1l1.ini"] = start.files["userlevels/Level 1.ini"] = level_file;
  Player player{start};
  watch(player.files);
  Player editor{start};
  watch(editor.files);

  open_first_level(player);
  play_and_leave(player, dice, Room::PlayRoom);
  open_first_user_level(editor);
  open_editor(editor);
  play_and_leave(editor, dice, Room::EditRoom);
}

TEST(BadInput, ABoardFullOfOneBlockOpensAndCanBeLeft) {
  for (int code = 0; code < block_count; ++code) {
    SCOPED_TRACE(code);
    Board board;
    for (const Place place : serpentine_order) board[place] = {static_cast<Block>(code), 1};
    Dice dice{code};
    // The board without a spawn has to come first, since the added one stays on it.
    for (const bool with_spawn : {false, true}) {
      if (with_spawn) board[{3, 3}] = {Block::Player};
      IniDocument file;
      write_board(file, board);
      play_and_edit(file.serialise(), dice);
    }
  }
}

TEST(BadInput, ANextLevelOutsideTheWorkingDirectoryIsAMissingOne) {
  for (const char* next : {"../a.ini", "..\\a.ini", "userlevels/../../a.ini", "/etc/passwd", ""}) {
    SCOPED_TRACE(next);
    Player player{board("P F").info("next", next)};
    watch(player.files);
    player.move(">");
    // Goes on from F in column 1 to the next level. As that counts as missing, the cube must be
    // found in column 0 again.
    player.tap(Key::Space);
    player.settle();
    EXPECT_EQ(player.column(), 0);
  }
}

TEST(RandomDamageInPlay, ALevelFileOpensAndCanBeLeft) {
  for_each_seed(
      20, [](Dice& dice) { play_and_edit(mutated_ini(dice, random_level_file(dice)), dice); });
}

TEST(RandomDamageInPlay, ASaveFileAndPreferencesKeepNoScreenShut) {
  for_each_seed(15, [](Dice& dice) {
    Start start = board("P F").info("id", "8-3");
    start.enters_level = false;
    start.phone = dice.one_in(2);
    start.files["savedata.ini"] = mutated_ini(dice, random_save_file(dice));
    start.files["prefs.ini"] = mutated_ini(dice, random_preferences(dice));
    Player player{start};
    watch(player.files);
    // Each button is paired with the room it opens, so that play_and_leave can check that the
    // click led there.
    const auto [button, room] = dice.pick({std::pair{&sprites::menu_achievement, Room::menuach},
                                           std::pair{&sprites::menu_settings, Room::menusettings},
                                           std::pair{&sprites::menu_cube2, Room::menuleveledit}});
    open_first_level(player);
    // On "P F" one step to the right finishes the level, which makes the game write to the damaged
    // save file.
    player.tap(Key::D);
    play_and_leave(player, dice, Room::PlayRoom);
    player.settle();
    // The monkey may have ended the game, and then there is no menu left to click. This ends the
    // round, not the test.
    if (!player.game.is_running()) return;
    player.click(*button);
    play_and_leave(player, dice, room);
  });
}

TEST(RandomDamageInPlay, AnIndexAndACodeLeaveTheListUsable) {
  for_each_seed(20, [](Dice& dice) {
    Start start = Start{random_user_levels(dice, 3)}.with_editor_unlocked();
    start.files["userlevels.ini"] = mutated_ini(dice, start.files["userlevels.ini"]);
    Player player{start};
    watch(player.files);
    player.device.clipboard_text = mutated_code(dice, encode_level(random_shared_level(dice)));
    // A damaged index may list no level to click, and then pasting is the only way in. Both ways
    // must end in the same room, even when the damaged code is refused.
    if (dice.one_in(2) && !LevelLibrary{player.game.files}.list().empty()) {
      open_first_user_level(player);
    } else {
      begin_new_level(player);
      player.click("Paste Level Code");
    }
    play_and_leave(player, dice, Room::menuleveleditinfo);
  });
}

}  // namespace
}  // namespace morvel
