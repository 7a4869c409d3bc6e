#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/level_file.h"
#include "tools/solver.h"

namespace morvel {

/// A shipped level as its designer writes it down.
struct LevelSource {
  int world = 0;
  int number = 0;
  int par = 0;
  std::string idea;
  Board board;

  std::string id() const { return shipped_level_id(world, number); }
  std::string file_name() const { return shipped_level_file(world, number); }
  LevelMode mode() const;

  /// A route that earns three stars, if there is one.
  std::optional<Route> solution() const;

  /// What the game loads.
  IniDocument level_file() const;
};

/// Each level is a line "2-7 par 16: its idea" followed by the drawing of its board. Lines that
/// start with ";" are remarks. Throws std::runtime_error on a text that is not of this form.
std::vector<LevelSource> parse_levels(std::string_view text);

/// The levels of all worlds in order, from the repository at `root`.
std::vector<LevelSource> read_level_sources(const std::filesystem::path& root);

std::filesystem::path level_file_path(const std::filesystem::path& root, const LevelSource& level);

/// Empty for a file that cannot be read.
std::string read_text_file(const std::filesystem::path& path);

}  // namespace morvel
