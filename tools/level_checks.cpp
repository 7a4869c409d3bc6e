/*
 * Checks levels in stages, from single boards up to the whole game, and returns the complaints as
 * text. level_faults judges a board, then its par, then the study of its routes; world_faults
 * looks at one world together; game_faults and faults_of_world add comparisons between worlds and
 * between boards. A later stage runs when the earlier ones found nothing, because it relies on
 * them: par is taken as the true length, and worlds are cut from the list by position.
 */
#include "tools/level_checks.h"

#include <algorithm>
#include <initializer_list>

#include "tools/board_drawing.h"
#include "tools/route_study.h"

namespace morvel {
namespace {

// Growth in total par is demanded up to this world, and forced detours from world 2 up to it.
constexpr int hardest_world = 7;
constexpr int fewest_puzzles_in_a_world = 15;
constexpr int shortest_detour = 4;
constexpr int fewest_cells_apart = 6;
constexpr std::size_t levels_at_each_end = 5;

// An award is given for finishing this level in just so many moves.
constexpr std::string_view award_level = "7-14";
constexpr int award_moves = 84;

// A board that keeps this many cells under its mirror is half a copy of itself.
constexpr int mirror_like_cells = 43;
constexpr int most_mirror_boards = 3;
constexpr int most_mirror_boards_blind = 6;  // a symmetric board is easier to remember

// The share of a route that walks back over itself, at most.
constexpr double most_walked_back = 0.35;
constexpr double most_walked_back_in_the_middle = 0.25;

// A piece that no route needs must be meant as a decoy, and its idea line says so.
constexpr std::string_view decoy_word = "decoy";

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
  // The board came by value, so paving changes a copy. An empty list leaves it as it is.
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
  // With par 12, a direct way of 8 means a detour of 4 and passes, while 9 leaves 3 and does not.
  // A level that stays unfinishable even when paved counts as forcing none.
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
    // An exact par may be longer than the shortest route, so the fewest moves are not compared
    // here.
    if (!level.solution()) return {"cannot be finished in exactly its par"};
    return {};
  }
  const std::optional<int> fewest = fewest_moves(level.board);
  if (!fewest) return {"cannot be finished"};
  if (*fewest != level.par) return {"should have par " + std::to_string(*fewest)};
  if (level.id() == award_level && !route_of_length(level.board, award_moves)) {
    return {"cannot be finished in the moves of its award"};
  }

  const std::optional<Block> kind = kind_brought_by(level.world);
  // Paving the new kind must change the fewest moves: 14 with it and 14 without is a fault, 14
  // against 11 is fine.
  if (kind && fewest_moves(level.board, {*kind}) == fewest) {
    return {"is as long without its world's new kind"};
  }
  return {};
}

bool is_complete(std::span<const LevelSource> levels) {
  int index = 0;
  for (const LevelSource& level : levels) {
    // Integer division turns the position into world and number, both from 1: index 0 is 1-1, and
    // index levels_per_world is 2-1. levels_of depends on this order.
    if (level.world != index / levels_per_world + 1) return false;
    if (level.number != index % levels_per_world + 1) return false;
    ++index;
  }
  return index == world_count * levels_per_world;
}

// Takes levels by position, so is_complete must have passed and world must lie in 1 to
// world_count; subspan does not promise to check its bounds.
std::span<const LevelSource> levels_of(std::span<const LevelSource> levels, int world) {
  return levels.subspan(static_cast<std::size_t>((world - 1) * levels_per_world), levels_per_world);
}

// Rounds to the nearest whole, so a share of 0.354 is over a limit of 0.35 yet reads "35 %".
std::string percent(double share) {
  return std::to_string(static_cast<int>(share * 100 + 0.5)) + " %";
}

Faults study_faults(const LevelSource& level, const LevelStudy& study) {
  Faults faults;
  if (study.walked_back_share(level.par) > most_walked_back) {
    faults.push_back("walks back on " + percent(study.walked_back_share(level.par)) +
                     " of its par");
  }
  if (!study.inert.empty() && level.idea.find(decoy_word) == std::string::npos) {
    std::string places;
    for (const Place place : study.inert) places += ' ' + drawn_place(place);
    faults.push_back("has pieces that no route needs, and its idea names no decoy:" + places);
  }
  return faults;
}

// Sorts its own copy. The list must not be empty, or middle - 1 would wrap around. The values 0.1,
// 0.2, 0.3 and 0.4 give 0.25.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Faults likeness_faults(std::span<const LevelSource> levels) {
  Faults faults;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Looking back at earlier levels alone names a pair once, under the later one.
    for (const LevelSource& earlier : levels.first(i)) {
      if (cells_apart(levels[i].board, earlier.board) < fewest_cells_apart) {
        faults.push_back(levels[i].id() + " is too like " + earlier.id());
      }
    }
  }
  return faults;
}

}  // namespace

LevelStudy study_level(const LevelSource& level) {
  const bool exact = level.mode() == LevelMode::ExactMoves;
  const ParRoutes routes{level.board, level.par, exact};
  LevelStudy study;
  study.like_mirror = cells_like_mirror(level.board);
  // Without a route there is nothing more to measure; the study keeps its defaults apart from the
  // mirror count.
  if (!routes.exist()) return study;
  study.route = routes.least_walking_back();
  study.walked_back = routes.walked_back(study.route);
  study.decisions = routes.decisions(study.route);
  study.inert = inert_pieces(level.board, level.par, exact);
  return study;
}

Faults level_faults(const LevelSource& level) {
  Faults faults = board_faults(level.board);
  if (faults.empty()) faults = par_faults(level);
  if (faults.empty()) faults = study_faults(level, study_level(level));
  for (std::string& fault : faults) fault = level.id() + ' ' + fault;
  return faults;
}

Faults world_faults(std::span<const LevelSource> world) {
  // The first level speaks for the world's number and mode, so the span must hold levels of one
  // world, and at least levels_at_each_end of them.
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

  const int most_mirrors =
      first.mode() == LevelMode::Blind ? most_mirror_boards_blind : most_mirror_boards;
  const auto mirrors = std::ranges::count_if(world, [](const LevelSource& level) {
    return cells_like_mirror(level.board) >= mirror_like_cells;
  });
  if (mirrors > most_mirrors) {
    faults.push_back(name + " has " + std::to_string(mirrors) + " boards much like their mirror");
  }
  std::vector<double> shares;
  for (const LevelSource& level : world) {
    shares.push_back(study_level(level).walked_back_share(level.par));
  }
  // The median lets some levels walk back more than this, up to the limit that study_faults sets
  // for a single one.
  if (median(shares) > most_walked_back_in_the_middle) {
    faults.push_back(name + " walks back on " + percent(median(shares)) + " in its middle level");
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

Faults faults_of_world(std::span<const LevelSource> levels, int world) {
  if (!is_complete(levels)) return {"levels are missing or out of order"};
  const std::span<const LevelSource> own = levels_of(levels, world);
  Faults faults;
  // Faults in other worlds go unreported here, though their pars and boards are used below.
  for (const LevelSource& level : own) append(faults, level_faults(level));
  if (!faults.empty()) return faults;

  append(faults, world_faults(own));
  // A change in this world can upset its step up from the world before and the step to the next.
  // World 1 has the second alone, and hardest_world the first alone.
  const auto no_longer = [&](int later) {
    if (later < 2 || later > hardest_world) return;
    if (total_par(levels_of(levels, later)) <= total_par(levels_of(levels, later - 1))) {
      faults.push_back("world " + std::to_string(later) + " is no longer than the one before");
    }
  };
  no_longer(world);
  no_longer(world + 1);
  for (const LevelSource& level : own) {
    for (const LevelSource& other : levels) {
      // own is a view into levels, so comparing addresses finds the level itself. Within the world
      // a pair is reported once, under the later level; boards of other worlds are compared
      // whether they come before or after.
      if (&other == &level || (other.world == world && other.number > level.number)) continue;
      if (cells_apart(level.board, other.board) < fewest_cells_apart) {
        faults.push_back(level.id() + " is too like " + other.id());
      }
    }
  }
  return faults;
}

}  // namespace morvel
