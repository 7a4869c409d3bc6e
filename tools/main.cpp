/*
 * Runs the level tool from the command line: run() picks a command by its name and the number of
 * arguments, and the command reads the level sources afresh and prints what it finds. The bool
 * that comes back becomes the exit code, and an exception on the way is printed by main() and
 * counts as failure. check() and write() share a Scope, which narrows both the proofs and the
 * files to one world. write() touches no file until the proofs of its scope pass.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>

#include "tools/board_drawing.h"
#include "tools/level_checks.h"
#include "tools/replay.h"

namespace morvel {
namespace {

constexpr std::string_view usage = R"(Run from the root of the repository:
  morvel_levels check      prove the levels in tools/levels, and compare assets/levels with them
  morvel_levels write      prove them, and write assets/levels
  morvel_levels check 3    the same for one world: its levels, and how it stands beside the others
  morvel_levels write 3
  morvel_levels show 3-7   draw one level with a solution and what it asks of the player
  morvel_levels stats      the pars of each world, and how much of each level walks back
  morvel_levels sheet 3    draw the boards of a world with their pars, and nothing else
  morvel_levels play 3-7 '^^>v'   play a route on a level and tell where the cube goes
)";

const std::filesystem::path root = ".";

// Doubles as the verdict of a command: with nothing to print it is true, and so a success.
bool report(const Faults& faults) {
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  return faults.empty();
}

/// The whole game, or one world of it.
struct Scope {
  std::optional<int> world;

  Faults faults(std::span<const LevelSource> levels) const {
    return world ? faults_of_world(levels, *world) : game_faults(levels);
  }
  bool holds(const LevelSource& level) const { return !world || level.world == *world; }
};

Scope scope_of(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return {};
  // Text that does not begin with a number makes stoi() throw, which ends in main() like any other
  // error.
  const int world = std::stoi(arguments[1]);
  if (world < 1 || world > world_count)
    throw std::runtime_error("there is no world " + arguments[1]);
  return {world};
}

bool check(const Scope& scope) {
  const std::vector<LevelSource> levels = read_level_sources(root);
  // All levels are passed on even for one world, since it is also judged beside the others.
  Faults faults = scope.faults(levels);
  for (const LevelSource& level : levels) {
    if (!scope.holds(level)) continue;
    // The file has to match the serialised source in full; one that cannot be read is compared as
    // empty text.
    if (read_text_file(level_file_path(root, level)) != level.level_file().serialise()) {
      faults.push_back(level.file_name() + " does not match its source");
    }
  }
  return report(faults);
}

bool write(const Scope& scope) {
  const std::vector<LevelSource> levels = read_level_sources(root);
  if (!report(scope.faults(levels))) return false;
  for (const LevelSource& level : levels) {
    if (!scope.holds(level)) continue;
    std::ofstream file{level_file_path(root, level)};
    file << level.level_file().serialise();
    // Closing writes out what is still buffered, so the test below also sees a failure that comes
    // only then. Files written before a failure stay written.
    file.close();
    if (!file) return report({"cannot write " + level.file_name()});
  }
  return true;
}

// Hands back a copy, since the list read here ends with the call.
std::optional<LevelSource> find_level(const std::string& id) {
  const std::vector<LevelSource> levels = read_level_sources(root);
  const auto level = std::ranges::find(levels, id, &LevelSource::id);
  if (level == levels.end()) return std::nullopt;
  return *level;
}

// Rounds to whole percents: 3 moves of 16 are 0.1875, shown as 19 %.
std::string percent(double share) { return std::to_string(std::lround(share * 100)) + " %"; }

bool show(const std::string& id) {
  const std::optional<LevelSource> level = find_level(id);
  if (!level) return report({"there is no level " + id});

  std::cout << id << " par " << level->par << ": " << level->idea << '\n'
            << draw_board(level->board);
  const LevelStudy study = study_level(*level);
  // The figures inside depend on a route, so they are left out when the par cannot be met.
  if (!study.route.empty()) {
    std::cout << draw_route(study.route) << '\n'
              << "walks back: " << study.walked_back << " of " << level->par << " moves ("
              << percent(study.walked_back_share(level->par)) << ")\n"
              << "decisions: " << study.decisions << '\n';
  }
  std::cout << "cells like its mirror: " << study.like_mirror << " of " << cell_count << '\n';
  for (const Place place : study.inert)
    std::cout << "no route needs " << drawn_place(place) << '\n';
  // The drawing comes out either way; the faults follow it and decide the exit code.
  return report(level_faults(*level));
}

bool stats() {
  const std::vector<LevelSource> levels = read_level_sources(root);
  for (int world = 1; world <= world_count; ++world) {
    std::cout << "world " << world << '\n';
    for (const LevelSource& level : levels) {
      if (level.world != world) continue;
      const LevelStudy study = study_level(level);
      std::cout << "  " << level.id() << "  par " << level.par << "  walks back "
                << percent(study.walked_back_share(level.par)) << "  decisions " << study.decisions
                << "  like its mirror " << study.like_mirror << "  inert " << study.inert.size()
                << '\n';
    }
  }
  return true;
}

bool sheet(const std::string& world) {
  for (const LevelSource& level : read_level_sources(root)) {
    // Compared as text, so "3" finds its world and "03" does not; without a match nothing is
    // printed.
    if (std::to_string(level.world) != world) continue;
    std::cout << level.id() << " par " << level.par << '\n' << draw_board(level.board) << '\n';
  }
  return true;
}

bool play(const std::string& id, const std::string& arrows) {
  const std::optional<LevelSource> level = find_level(id);
  if (!level) return report({"there is no level " + id});
  // A route that does not finish is an answer too, so the command still succeeds.
  std::cout << replay(*level, parse_route(arrows));
  return true;
}

bool run(const std::vector<std::string>& arguments) {
  // The size is tested before arguments[0] is read, here and below, so an empty list falls through
  // to the usage text.
  const bool scoped = arguments.size() == 1 || arguments.size() == 2;
  if (scoped && arguments[0] == "check") return check(scope_of(arguments));
  if (scoped && arguments[0] == "write") return write(scope_of(arguments));
  if (arguments.size() == 2 && arguments[0] == "show") return show(arguments[1]);
  if (arguments.size() == 1 && arguments[0] == "stats") return stats();
  if (arguments.size() == 2 && arguments[0] == "sheet") return sheet(arguments[1]);
  if (arguments.size() == 3 && arguments[0] == "play") return play(arguments[1], arguments[2]);
  std::cerr << usage;
  return false;
}

}  // namespace
}  // namespace morvel

int main(int argc, char** argv) {
  try {
    // The program's own name in argv[0] is left out, which makes arguments[0] the command.
    return morvel::run({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
