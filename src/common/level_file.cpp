/*
 * Turns level files into `LevelInfo` and `Board` values and back, and forms the names of level
 * files and save sections. Reading forgives: a missing key takes its default, an inexact block
 * code becomes a floor and an unmatched mode becomes `Unknown`. Reading and writing a board use
 * the same key for a place, so each cell returns to the section it came from.
 */
#include "common/level_file.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"

namespace morvel {
namespace {

std::string code_of(Block block) { return std::to_string(static_cast<int>(block)); }

// The number found is written out again and must equal the text, so "07" or "4.0" gives a floor,
// not block 7 or 4.
Block block_with_code(std::string_view code) {
  const auto block = static_cast<Block>(whole_within(leading_number(code), 0, block_count - 1));
  return code_of(block) == code ? block : Block::Floor;
}

LevelMode mode_with_number(double number) {
  for (const LevelMode mode : {LevelMode::Normal, LevelMode::Blind, LevelMode::ExactMoves}) {
    if (number == static_cast<int>(mode)) return mode;
  }
  return LevelMode::Unknown;
}

}  // namespace

std::string shipped_level_file(int world, int level) {
  return 'w' + std::to_string(world) + 'l' + std::to_string(level) + ".ini";
}

std::string shipped_level_id(int world, int level) {
  return std::to_string(world) + '-' + std::to_string(level);
}

std::string user_level_file(std::string_view name) {
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return {};
  return "userlevels/" + std::string{name} + ".ini";
}

std::string user_level_id(int slot) { return "UL" + std::to_string(slot); }

LevelInfo read_info(const IniDocument& file) {
  const LevelInfo defaults;
  return {
      .next = file.text(info_section, "next", defaults.next),
      .id = file.text(info_section, "id"),
      .world = file.text(info_section, "world", defaults.world),
      .level = file.text(info_section, "level", defaults.level),
      .moves = file.number(info_section, "moves"),
      .bk = file.number(info_section, "bk", defaults.bk),
      .gamemode = mode_with_number(file.number(info_section, "gamemode")),
  };
}

// The mode outranks `bk`: a blind level with `bk` 5 is theme 8. An unknown mode goes by `bk`, as a
// normal one does.
int theme_number(const LevelInfo& info) {
  if (info.gamemode == LevelMode::Blind) return blind_theme;
  if (info.gamemode == LevelMode::ExactMoves) return exact_moves_theme;
  return whole_within(info.bk, 1, world_count);
}

// A `bk` of 2.5 is floored to 2 and gives frame 1, as frames count from 0.
int backdrop_frame(double bk) { return whole_within(std::floor(bk), -9999, 9999) - 1; }

void write_info(IniDocument& file, const LevelInfo& info) {
  if (info.has_next()) file.set(info_section, "next", info.next);
  file.set(info_section, "id", info.id);
  file.set(info_section, "world", info.world);
  file.set(info_section, "level", info.level);
  file.set(info_section, "moves", info.moves);
  file.set(info_section, "bk", info.bk);
  // `Unknown` is stored as 3, which matches no mode when read and so stays `Unknown`.
  file.set(info_section, "gamemode", static_cast<int>(info.gamemode));
}

Board read_board(const IniDocument& file) {
  Board board;
  for (const Place place : serpentine_order) {
    const std::string key = cell_key(place);
    const Block block = block_with_code(file.text(key, "block"));
    board[place] = {block, is_linked(block) ? file.number(key, "id") : no_link};
  }
  return board;
}

void write_board(IniDocument& file, const Board& board) {
  for (const Place place : serpentine_order) {
    const std::string key = cell_key(place);
    file.set(key, "block", code_of(board[place].block));
    // Written for unlinked blocks too; the reader ignores it there.
    file.set(key, "id", board[place].link);
  }
}

}  // namespace morvel
