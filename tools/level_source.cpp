/*
 * Reads the worlds' text files into LevelSource values and builds from each the file that the game
 * loads. read_level_sources() joins the texts in the order of the worlds, and parse_levels() takes
 * from them a heading and then the rows of a board, over and over. A text of the wrong form ends
 * the whole reading with an exception, so callers get all levels or none.
 */
#include "tools/level_source.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/board_drawing.h"

namespace morvel {
namespace {

// The last level of a world leads on to the first of the next, and the last of all to
// no_next_level.
std::string file_after(int world, int number) {
  if (number < levels_per_world) return shipped_level_file(world, number + 1);
  if (world < world_count) return shipped_level_file(world + 1, 1);
  return std::string{no_next_level};
}

LevelSource parse_heading(const std::string& line) {
  LevelSource level;
  std::istringstream words{line};
  char dash = 0;
  char colon = 0;
  std::string par;
  words >> level.world >> dash >> level.number >> par >> level.par >> colon >> std::ws;
  // One failed extraction makes the later ones fail too, so testing getline() covers the numbers
  // as well. It also refuses a heading with nothing after the colon.
  if (!std::getline(words, level.idea) || dash != '-' || par != "par" || colon != ':') {
    throw std::runtime_error("'" + line + "' is no heading of a level");
  }
  return level;
}

}  // namespace

// Each world plays on the theme of its own number.
LevelMode LevelSource::mode() const { return theme_numbered(world).gamemode; }

std::optional<Route> LevelSource::solution() const {
  // With exact moves a route of 14 does not serve a par of 16; in other modes it does.
  if (mode() == LevelMode::ExactMoves) return route_of_length(board, par);
  std::optional<Route> route = shortest_route(board);
  if (route && std::ssize(*route) > par) return std::nullopt;
  return route;
}

IniDocument LevelSource::level_file() const {
  IniDocument file;
  write_info(file, {.next = file_after(world, number),
                    .id = id(),
                    .world = "World " + std::to_string(world),
                    .level = "Level " + std::to_string(number),
                    .moves = static_cast<double>(par),
                    .bk = static_cast<double>(theme_numbered(world).bk),
                    .gamemode = mode()});
  write_board(file, board);
  return file;
}

std::vector<LevelSource> parse_levels(std::string_view text) {
  std::vector<LevelSource> levels;
  std::istringstream lines{std::string{text}};
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with(';')) continue;
    LevelSource& level = levels.emplace_back(parse_heading(line));
    std::string drawing;
    // Rows are taken as they come: a blank line or a remark inside a drawing counts as a row.
    for (int row = 0; row < board_side && std::getline(lines, line); ++row) drawing += line + '\n';
    try {
      level.board = parse_board(drawing);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(level.id() + ": " + error.what());
    }
  }
  return levels;
}

std::vector<LevelSource> read_level_sources(const std::filesystem::path& root) {
  std::string text;
  for (int world = 1; world <= world_count; ++world) {
    const auto path = root / "tools" / "levels" / ("world" + std::to_string(world) + ".txt");
    const std::string source = read_text_file(path);
    if (source.empty()) throw std::runtime_error("cannot read " + path.string());
    // The added line break keeps the last row of one file apart from the next heading.
    text += source + '\n';
  }
  return parse_levels(text);
}

std::filesystem::path level_file_path(const std::filesystem::path& root, const LevelSource& level) {
  return root / "assets" / "levels" / level.file_name();
}

std::string read_text_file(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream{path}.rdbuf();
  return text.str();
}

}  // namespace morvel
