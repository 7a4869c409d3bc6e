/*
 * Lays out the positions of a board as a graph and studies the routes of a given length in it. The
 * ParRoutes constructor finds the positions, then fills tables of which can be reached after so
 * many moves and which can finish in so many. alive() joins the two tables, and touched() and
 * least_walking_back() follow only steps that stay alive. decisions() also needs the fewest moves
 * from each position, to know moves that finish too late. Positions go by their index, with the
 * start at 0.
 */
#include "tools/route_study.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace morvel {
namespace {

using Cells = std::bitset<cell_count>;

/// A number that no other position has.
std::uint64_t key_of(const Position& position) {
  // The changed cells make the high part and the cube's index the remainder, so two positions
  // share a key only if both parts agree. The product has to fit into 64 bits.
  return position.changed.to_ullong() * cell_count + position.cube.index();
}

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The four directions count from 1, so this gives a slot from 0 to 3. Direction::None has no slot.
int direction_index(Direction direction) { return static_cast<int>(direction) - 1; }

/// A route so far, in the search for the one that walks back least.
struct Trail {
  int position = 0;
  Cells visited;
  int previous = -1;  // in the trails of the round before
  Direction move = Direction::None;
};

/// Beyond this many trails in one round the search keeps those that have seen most, so its
/// answer may walk back a little more than the best route does.
constexpr std::size_t most_trails_a_round = 60000;

/// Keeps, for each position, only the trails that no other trail there has seen all of and more.
class Round {
 public:
  // All trails of a round have made the same number of moves, and whatever leads on from a
  // position is open to each trail there. So a trail that has seen cells 1, 2 and 3 makes one with
  // 1 and 3 useless, while one with 1 and 4 stays beside it. Of two equal sets the first stays.
  void offer(const Trail& trail) {
    std::vector<std::size_t>& here = by_position[trail.position];
    for (const std::size_t kept : here) {
      if ((trails[kept].visited & trail.visited) == trail.visited) return;
    }
    std::erase_if(here, [&](std::size_t kept) {
      if ((trails[kept].visited & trail.visited) != trails[kept].visited) return false;
      // Marked and not erased, because by_position holds indices into `trails` that must not shift
      // before kept().
      trails[kept].position = -1;  // outdone
      return true;
    });
    here.push_back(trails.size());
    trails.push_back(trail);
  }

  std::vector<Trail> kept() && {
    std::erase_if(trails, [](const Trail& trail) { return trail.position < 0; });
    if (trails.size() > most_trails_a_round) {
      // A stable sort leaves ties in the order they were offered, so the cut falls the same way on
      // each run.
      std::ranges::stable_sort(trails, std::greater{},
                               [](const Trail& trail) { return trail.visited.count(); });
      trails.resize(most_trails_a_round);
    }
    return std::move(trails);
  }

 private:
  std::vector<Trail> trails;
  std::unordered_map<int, std::vector<std::size_t>> by_position;
};

std::optional<int> fewest_moves(const Board& board) {
  const std::optional<Route> route = shortest_route(board);
  if (!route) return std::nullopt;
  return static_cast<int>(route->size());
}

bool is_piece(Block block) {
  using enum Block;
  return is_linked(block) || block == UnstableFloor || block == OneUse || block == RestartCube;
}

}  // namespace

ParRoutes::ParRoutes(const Board& board, int par_moves, bool exact_moves)
    : par(std::max(par_moves, 0)), exact(exact_moves) {
  const Rules rules{board};
  std::unordered_map<std::uint64_t, int> index{{key_of(rules.start()), 0}};
  positions.push_back(rules.start());
  // The list grows while it is walked. A position gets its index when it is first met, and `steps`
  // gains one entry for each position, so the two lists run in parallel. Steps with an outcome
  // other than Moved keep `to` at -1.
  for (std::size_t current = 0; current < positions.size(); ++current) {
    std::array<Step, 4> out;
    for (const Direction direction : all_directions) {
      const Position from = positions[current];
      const auto [outcome, next] = rules.move(from, direction);
      Step& step = out[at(direction_index(direction))];
      step.outcome = outcome;
      step.stepped_on = neighbour(from.cube, direction);
      if (outcome != Outcome::Moved) continue;
      const auto [found, added] =
          index.try_emplace(key_of(next), static_cast<int>(positions.size()));
      if (added) positions.push_back(next);
      step.to = found->second;
    }
    steps.push_back(out);
  }

  const std::size_t count = positions.size();
  reached.assign(at(par) + 1, std::vector<bool>(count));
  // Row 0 stays false: the finish is the outcome of a step and not a position, so it takes at
  // least one move.
  finishing.assign(at(par) + 1, std::vector<bool>(count));
  reached[0][at(start)] = true;
  // Each row is built from the row before alone, so a route may pass through the same position
  // more than once.
  for (int moves = 1; moves <= par; ++moves) {
    for (std::size_t from = 0; from < count; ++from) {
      for (const Step& step : steps[from]) {
        if (step.outcome == Outcome::Moved && reached[at(moves - 1)][from]) {
          reached[at(moves)][at(step.to)] = true;
        }
        const bool finishes = step.outcome == Outcome::Finished && moves == 1;
        const bool leads_on =
            step.outcome == Outcome::Moved && finishing[at(moves - 1)][at(step.to)];
        if (finishes || leads_on) finishing[at(moves)][from] = true;
      }
    }
  }

  // Backwards from the finish, one move at a time.
  std::vector<std::vector<int>> leading_here(count);
  fewest_to_finish.assign(count, std::nullopt);
  std::deque<int> queue;
  for (std::size_t from = 0; from < count; ++from) {
    for (const Step& step : steps[from]) {
      if (step.outcome == Outcome::Moved)
        leading_here[at(step.to)].push_back(static_cast<int>(from));
      if (step.outcome == Outcome::Finished && !fewest_to_finish[from]) {
        fewest_to_finish[from] = 1;
        queue.push_back(static_cast<int>(from));
      }
    }
  }
  while (!queue.empty()) {
    const int here = queue.front();
    queue.pop_front();
    for (const int from : leading_here[at(here)]) {
      // Positions leave the queue by rising distance, so the first value set is the fewest.
      if (fewest_to_finish[at(from)]) continue;
      fewest_to_finish[at(from)] = *fewest_to_finish[at(here)] + 1;
      queue.push_back(from);
    }
  }
}

const ParRoutes::Step& ParRoutes::step_of(int position, Direction direction) const {
  return steps[at(position)][at(direction_index(direction))];
}

std::bitset<cell_count> ParRoutes::touched() const {
  Cells cells;
  for (int moves = 0; moves < par; ++moves) {
    for (std::size_t from = 0; from < positions.size(); ++from) {
      if (!alive(moves, static_cast<int>(from))) continue;
      for (const Step& step : steps[from]) {
        const bool finishes = step.outcome == Outcome::Finished && moves + 1 == par;
        const bool leads_on = step.outcome == Outcome::Moved && alive(moves + 1, step.to);
        if (!finishes && !leads_on) continue;
        // At a portal the two cells differ: the cube steps onto the portal but comes to rest on
        // another cell.
        cells.set(step.stepped_on.index());
        if (leads_on) cells.set(positions[at(step.to)].cube.index());
      }
    }
  }
  return cells;
}

Route ParRoutes::least_walking_back() const {
  if (!exist()) return {};
  std::vector<std::vector<Trail>> rounds;
  Cells spawn;
  spawn.set(positions[at(start)].cube.index());
  rounds.push_back({{start, spawn}});

  for (int moves = 0; moves + 1 < par; ++moves) {
    Round next;
    const std::vector<Trail>& trails = rounds.back();
    for (std::size_t i = 0; i < trails.size(); ++i) {
      for (const Direction direction : all_directions) {
        const Step& step = step_of(trails[i].position, direction);
        if (step.outcome != Outcome::Moved || !alive(moves + 1, step.to)) continue;
        Cells visited = trails[i].visited;
        visited.set(positions[at(step.to)].cube.index());
        next.offer({step.to, visited, static_cast<int>(i), direction});
      }
    }
    rounds.push_back(std::move(next).kept());
  }

  // The finish is always a new cell, so the best last trail is the one that has seen most.
  int best = -1;
  Direction last = Direction::None;
  const std::vector<Trail>& trails = rounds.back();
  for (std::size_t i = 0; i < trails.size(); ++i) {
    for (const Direction direction : all_directions) {
      if (step_of(trails[i].position, direction).outcome != Outcome::Finished) continue;
      // After 15 moves, a trail that has seen 13 cells with the spawn among them came onto 12 new
      // ones, and so walked back 3 times.
      if (best < 0 || trails[i].visited.count() > trails[at(best)].visited.count()) {
        best = static_cast<int>(i);
        last = direction;
      }
    }
  }
  Route route{last};
  // The moves come out last first. Round 0 holds only the spawn, which no move led to, so the loop
  // stops before it.
  for (std::size_t round = rounds.size() - 1; round > 0; --round) {
    const Trail& trail = rounds[round][at(best)];
    route.push_back(trail.move);
    best = trail.previous;
  }
  std::ranges::reverse(route);
  return route;
}

int ParRoutes::walked_back(const Route& route) const {
  Cells visited;
  int position = start;
  visited.set(positions[at(position)].cube.index());
  int again = 0;
  for (const Direction direction : route) {
    const Step& step = step_of(position, direction);
    if (step.outcome != Outcome::Moved) break;
    position = step.to;
    const std::size_t cell = positions[at(position)].cube.index();
    if (visited[cell]) ++again;
    visited.set(cell);
  }
  return again;
}

bool ParRoutes::finishes_on_time(int moves, const Step& step) const {
  if (step.outcome == Outcome::Finished) return exact ? moves + 1 == par : moves + 1 <= par;
  if (step.outcome != Outcome::Moved || moves + 1 > par) return false;
  // With a par of 16 and 5 moves made, this step is the sixth, and the position after it has to
  // finish in exactly 10. The test above keeps the row from going below 0.
  if (exact) return finishing[at(par - moves - 1)][at(step.to)];
  const std::optional<int> onward = fewest_to_finish[at(step.to)];
  return onward && moves + 1 + *onward <= par;
}

int ParRoutes::decisions(const Route& route) const {
  int found = 0;
  int position = start;
  for (int moves = 0; const Direction taken : route) {
    int leading = 0;
    int on_time = 0;
    for (const Direction direction : all_directions) {
      const Step& step = step_of(position, direction);
      const bool leads = step.outcome == Outcome::Finished ||
                         (step.outcome == Outcome::Moved && fewest_to_finish[at(step.to)]);
      if (!leads) continue;
      ++leading;
      if (finishes_on_time(moves, step)) ++on_time;
    }
    // Three moves that lead on, one of them in time, make a decision; three that are all in time
    // do not, nor does a single one.
    if (leading >= 2 && on_time < leading) ++found;

    const Step& step = step_of(position, taken);
    if (step.outcome != Outcome::Moved) break;
    position = step.to;
    ++moves;
  }
  return found;
}

std::vector<Place> inert_pieces(const Board& board, int par, bool exact) {
  const Cells touched = ParRoutes{board, par, exact}.touched();
  const std::optional<int> fewest = fewest_moves(board);
  std::vector<Place> inert;
  for (const Place place : serpentine_order) {
    if (!is_piece(board[place].block) || touched[place.index()]) continue;
    // A piece that no route touches can still matter: a closed door may bar a shortcut, and
    // without it the fewest moves could drop from 16 to 12. Each piece is tried alone, with the
    // others in place.
    Board paved = board;
    paved[place] = {};
    const bool same =
        exact ? route_of_length(paved, par).has_value() : fewest_moves(paved) == fewest;
    if (same) inert.push_back(place);
  }
  return inert;
}

}  // namespace morvel
