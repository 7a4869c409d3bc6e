#pragma once

#include <string>
#include <string_view>

#include "common/board.h"
#include "engine/ini_document.h"

namespace morvel {

inline constexpr std::string_view played_level_file = "level1.ini";
inline constexpr std::string_view edited_level_file = "level2.ini";

inline constexpr int world_count = 9;
inline constexpr int levels_per_world = 20;

std::string shipped_level_file(int world, int level);
std::string shipped_level_id(int world, int level);

/// Empty, which is no file, for a name that would lead out of the folder of the player's levels.
std::string user_level_file(std::string_view name);
std::string user_level_id(int slot);

enum class LevelMode { Normal = 0, Blind = 1, ExactMoves = 2, Unknown };

/// The info screen and a level code count nine themes: the seven backdrops of normal levels, then
/// blind mode and exact moves, which each play on one backdrop, the one with their music.
struct Theme {
  int bk = 1;
  LevelMode gamemode = LevelMode::Normal;
};

inline constexpr int blind_theme = 8;
inline constexpr int exact_moves_theme = 9;

constexpr Theme theme_numbered(int number) {
  if (number == blind_theme) return {1, LevelMode::Blind};
  if (number == exact_moves_theme) return {2, LevelMode::ExactMoves};
  return {number, LevelMode::Normal};
}

inline constexpr std::string_view info_section = "INFO";
inline constexpr std::string_view no_next_level = "ERROR";

/// The information section of a level file, with the value that each missing key has.
struct LevelInfo {
  std::string next{no_next_level};  // the file of the level that follows
  std::string id;                   // names the level's section in the save file
  std::string world = "Unknown";    // the title
  std::string level = "Unknown";    // the subtitle
  double moves = 0;                 // the par; 0 is none
  double bk = 1;                    // the theme, as the file holds it
  LevelMode gamemode = LevelMode::Normal;

  bool has_next() const { return next != no_next_level; }
};

LevelInfo read_info(const IniDocument& file);
/// The number of the level's theme, from 1 to 9 whatever the file holds.
int theme_number(const LevelInfo& info);
/// The frame of the backdrops for a theme as the file holds it. A theme that is not whole shows
/// the frame of the whole number below it.
int backdrop_frame(double bk);
void write_info(IniDocument& file, const LevelInfo& info);

/// Whatever is not exactly a block code is a plain floor. Only linked blocks keep their link.
Board read_board(const IniDocument& file);
void write_board(IniDocument& file, const Board& board);

}  // namespace morvel
