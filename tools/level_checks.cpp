#include "tools/level_checks.h"

#include <algorithm>
#include <initializer_list>

namespace morvel {
namespace {

constexpr int hardest_world = 7;
constexpr int fewest_puzzles_in_a_world = 15;
constexpr int shortest_detour = 4;
constexpr int fewest_cells_apart = 6;
constexpr std::size_t levels_at_each_end = 5;

// An award is given for finishing this level in just so many moves.
constexpr std::string_view award_level = "7-14";
constexpr int award_par = 84;

void append(Faults& faults, const Faults& more) {
  faults.insert(faults.end(), more.begin(), more.end());
}

std::optional<Block> kind_brought_by(int world) {
  switch (world) {
    case 2: return Block::UnstableFloor;
    case 3: return Block::Portal;
    case 4: return Block::Door;
    case 5: return Block::OneUse;
    default: return std::nullopt;
  }
}

/// The fewest moves with plain floor in place of the given kinds.
std::optional<int> fewest_moves(Board board, std::initializer_list<Block> paved = {}) {
  for (const Place place : serpentine_order) {
    if (std::ranges::count(paved, board[place].block) > 0) board[place] = {};
  }
  const std::optional<Route> route = shortest_route(board);
  if (!route) return std::nullopt;
  return static_cast<int>(route->size());
}

bool forces_a_detour(const LevelSource& level) {
  using enum Block;
  const auto direct = fewest_moves(level.board, {Bridge, Door, UnstableFloor, OneUse});
  return direct && level.par - *direct >= shortest_detour;
}

bool defeats_pacing(const LevelSource& level) { return !pacing_reaches(level.board, level.par); }

int total_par(std::span<const LevelSource> levels) {
  int total = 0;
  for (const LevelSource& level : levels) total += level.par;
  return total;
}

Faults par_faults(const LevelSource& level) {
  if (level.mode() == LevelMode::ExactMoves) {
    if (!level.solution()) return {"cannot be finished in exactly its par"};
    return {};
  }
  const std::optional<int> fewest = fewest_moves(level.board);
  if (!fewest) return {"cannot be finished"};
  if (*fewest != level.par) return {"should have par " + std::to_string(*fewest)};
  if (level.id() == award_level && level.par != award_par) return {"lacks the par of its award"};

  const std::optional<Block> kind = kind_brought_by(level.world);
  if (kind && fewest_moves(level.board, {*kind}) == fewest) {
    return {"is as long without its world's new kind"};
  }
  return {};
}

bool is_complete(std::span<const LevelSource> levels) {
  int index = 0;
  for (const LevelSource& level : levels) {
    if (level.world != index / levels_per_world + 1) return false;
    if (level.number != index % levels_per_world + 1) return false;
    ++index;
  }
  return index == world_count * levels_per_world;
}

std::span<const LevelSource> levels_of(std::span<const LevelSource> levels, int world) {
  return levels.subspan(static_cast<std::size_t>((world - 1) * levels_per_world), levels_per_world);
}

Faults likeness_faults(std::span<const LevelSource> levels) {
  Faults faults;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    for (const LevelSource& earlier : levels.first(i)) {
      if (cells_apart(levels[i].board, earlier.board) < fewest_cells_apart) {
        faults.push_back(levels[i].id() + " is too like " + earlier.id());
      }
    }
  }
  return faults;
}

}  // namespace

Faults level_faults(const LevelSource& level) {
  Faults faults = board_faults(level.board);
  if (faults.empty()) faults = par_faults(level);
  for (std::string& fault : faults) fault = level.id() + ' ' + fault;
  return faults;
}

Faults world_faults(std::span<const LevelSource> world) {
  const LevelSource& first = world.front();
  const std::string name = "world " + std::to_string(first.world);
  Faults faults;
  if (total_par(world.last(levels_at_each_end)) <= total_par(world.first(levels_at_each_end))) {
    faults.push_back(name + " ends no longer than it starts");
  }
  if (first.world > 1 && first.world <= hardest_world &&
      std::ranges::count_if(world, forces_a_detour) < fewest_puzzles_in_a_world) {
    faults.push_back(name + " has too few levels that force a detour");
  }
  if (first.mode() == LevelMode::ExactMoves &&
      std::ranges::count_if(world, defeats_pacing) < fewest_puzzles_in_a_world) {
    faults.push_back(name + " has too many levels that pacing solves");
  }
  return faults;
}

Faults game_faults(std::span<const LevelSource> levels) {
  if (!is_complete(levels)) return {"levels are missing or out of order"};

  Faults faults;
  for (const LevelSource& level : levels) append(faults, level_faults(level));
  if (!faults.empty()) return faults;  // what follows takes the boards and pars on trust

  for (int world = 1; world <= world_count; ++world) {
    append(faults, world_faults(levels_of(levels, world)));
  }
  for (int world = 2; world <= hardest_world; ++world) {
    if (total_par(levels_of(levels, world)) <= total_par(levels_of(levels, world - 1))) {
      faults.push_back("world " + std::to_string(world) + " is no longer than the one before");
    }
  }
  append(faults, likeness_faults(levels));
  return faults;
}

}  // namespace morvel
