/*
 * Generates valid input for the random tests: boards, level files, preferences, save files and
 * whole folders of user levels. The files are written through the game's own document and library
 * code, so their form follows the game's when that changes. Mutations can then start from
 * something that the readers accept.
 */
#pragma once

#include "common/preferences.h"
#include "common/save_file.h"
#include "common/text.h"
#include "robustness/dice.h"
#include "support/start.h"
#include "userlevels/level_library.h"

// Well-formed files and levels, different at every throw.

namespace morvel {

/// Crowded with few links, so that the cells act on each other in ways that no designer would try.
inline Board random_board(Dice& dice) {
  const auto any_cell = [&]() -> Cell {
    const auto block = static_cast<Block>(dice.below(block_count));
    // A drawn player block becomes a portal, so that the one set at the end stays the only player.
    if (block == Block::Player) return {Block::Portal, 1};
    // Links 1 and 26 come up twice as often as 2 or no link, which makes matching partners likely.
    return {block, is_linked(block) ? dice.pick({1.0, 1.0, 2.0, 26.0, 26.0, no_link}) : no_link};
  };
  const Cell favourite = any_cell();
  const int sparseness = dice.between(1, 3);
  Board board;
  for (const Place place : serpentine_order) {
    // One filled cell in four repeats the favourite, so a board tends to have many of one kind.
    // Sparseness 3 fills about a third of the places.
    if (dice.one_in(sparseness)) board[place] = dice.one_in(4) ? favourite : any_cell();
  }
  board[dice.pick(serpentine_order)] = {Block::Player};
  return board;
}

inline std::string random_level_file(Dice& dice) {
  IniDocument file;
  // The ids matter to `random_save_file`, which writes entries for 6-20, 7-14, 8-3 and 9-20;
  // change them together.
  write_info(file, {.next = dice.pick({"w1l1.ini", "w3l1.ini", "ERROR"}),
                    .id = dice.pick({"1-1", "3-1", "6-20", "7-14", "8-3", "9-20"}),
                    .world = "World 7",
                    .level = "Level 1",
                    .moves = dice.pick({0.0, 1.0, 2.0, 30.0}),
                    .bk = static_cast<double>(dice.between(1, world_count)),
                    .gamemode = static_cast<LevelMode>(dice.below(3))});
  write_board(file, random_board(dice));
  return file.serialise();
}

inline SharedLevel random_shared_level(Dice& dice) {
  return {random_board(dice), dice.between(0, highest_move_target), dice.between(1, world_count),
          "A gift", "From a friend!"};
}

inline std::string random_preferences(Dice& dice) {
  using namespace prefs;
  IniDocument file;
  for (const Preference& preference :
       {rm, mobile, keyboard, inve, music, sef, arr, ns, lighting, vsync, full, pixelint}) {
    // The comparison flips the fallback in one case out of three: a fallback of 1 with a hit gives
    // 0, and without a hit it stays 1.
    file.set(preferences_section, preference.key, preference.fallback != dice.one_in(3));
  }
  file.set(preferences_section, "lang", language_code.in(dice.pick(all_languages)));
  file.set(preferences_section, "ax", dice.between(0, 1366));
  file.set(preferences_section, "ay", dice.between(0, 768));
  return file.serialise();
}

/// The editor is unlocked, and the levels that `random_level_file` names may be skipped.
inline std::string random_save_file(Dice& dice) {
  IniDocument file;
  for (int level = 1; level < levels_per_world; ++level) {
    if (dice.one_in(5)) continue;
    file.set(shipped_level_id(1, level), dice.pick({"completed", "completed", "skipped"}), 1);
    file.set(shipped_level_id(1, level), "stars", dice.between(0, 3));
    file.set("ACH", std::to_string(level), dice.pick({0.0, 0.099, 1.0, 1.0}));
  }
  for (const char* id : {"7-14", "8-3", "9-20"}) file.set(id, "restarts", dice.between(11, 31));
  file.set("6-20", "completed", 1);
  file.set("ACH", SaveFile::replay_streak, 0);
  // Version 1 marks a save that the launch need not bring up to date; 0 lets older saves be played
  // as well.
  file.set("version", "version", dice.between(0, 1));
  return file.serialise();
}

/// The index and the files of the levels "Level 1", "Level 2" and so on.
inline Folder random_user_levels(Dice& dice, int count) {
  Windowless machine;
  Files files{machine.files, machine.device};
  for (int number = 1; number <= count; ++number) {
    // Importing through the real library on a throwaway machine keeps index and level files in
    // agreement. With a count of 0 nothing is imported.
    LevelLibrary{files}.import("Level " + std::to_string(number), random_shared_level(dice));
  }
  return machine.files.working;
}

}  // namespace morvel
