#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>

#include "tools/board_drawing.h"
#include "tools/level_checks.h"

namespace morvel {
namespace {

constexpr std::string_view usage = R"(Run from the root of the repository:
  morvel_levels check      prove the levels in tools/levels, and compare assets/levels with them
  morvel_levels write      prove them, and write assets/levels
  morvel_levels show 3-7   draw one level with a solution
)";

const std::filesystem::path root = ".";

bool report(const Faults& faults) {
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  return faults.empty();
}

bool check() {
  const std::vector<LevelSource> levels = read_level_sources(root);
  Faults faults = game_faults(levels);
  for (const LevelSource& level : levels) {
    if (read_text_file(level_file_path(root, level)) != level.level_file().serialise()) {
      faults.push_back(level.file_name() + " does not match its source");
    }
  }
  return report(faults);
}

bool write() {
  const std::vector<LevelSource> levels = read_level_sources(root);
  if (!report(game_faults(levels))) return false;
  for (const LevelSource& level : levels) {
    std::ofstream file{level_file_path(root, level)};
    file << level.level_file().serialise();
    file.close();
    if (!file) return report({"cannot write " + level.file_name()});
  }
  return true;
}

bool show(const std::string& id) {
  const std::vector<LevelSource> levels = read_level_sources(root);
  const auto level = std::ranges::find(levels, id, &LevelSource::id);
  if (level == levels.end()) return report({"there is no level " + id});

  std::cout << id << " par " << level->par << ": " << level->idea << '\n'
            << draw_board(level->board);
  if (const std::optional<Route> route = level->solution()) std::cout << draw_route(*route) << '\n';
  return report(level_faults(*level));
}

bool run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 1 && arguments[0] == "check") return check();
  if (arguments.size() == 1 && arguments[0] == "write") return write();
  if (arguments.size() == 2 && arguments[0] == "show") return show(arguments[1]);
  std::cerr << usage;
  return false;
}

}  // namespace
}  // namespace morvel

int main(int argc, char** argv) {
  try {
    return morvel::run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
