/*
 * Searches a board for routes by trying the four directions from each position through Rules.
 * search() goes breadth first and keeps its visits in one list, each linked to the one before it,
 * from which route_to() reads the route. PacingSearch goes depth first instead, and asks only
 * whether spare moves can be used up by marking time on the way.
 */
#include "tools/solver.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>
#include <unordered_set>

#include "tools/rules.h"

namespace morvel {
namespace {

/// A number that no other position has.
std::uint64_t key_of(const Position& position) {
  return position.changed.to_ullong() * cell_count + position.cube.index();
}

/// A position that the search has come to, and how.
struct Visit {
  Position position;
  std::size_t previous = 0;
  Direction move = Direction::None;
};

Route route_to(const std::vector<Visit>& visits, std::size_t last, Direction final_move) {
  Route route{final_move};
  // Visit 0 is the start, which no move led to, so the chain ends there.
  for (std::size_t i = last; i != 0; i = visits[i].previous) route.push_back(visits[i].move);
  std::ranges::reverse(route);
  return route;
}

/// Breadth first, one move further in each round.
std::optional<Route> search(const Board& board, std::optional<int> exact_length) {
  const Rules rules{board};
  std::vector<Visit> visits{{rules.start()}};
  std::unordered_set<std::uint64_t> seen{key_of(rules.start())};

  std::size_t current = 0;
  for (int length = 1; current < visits.size(); ++length) {
    if (exact_length && length > *exact_length) break;
    // To use up moves, it may pay to come back to a position of an earlier round.
    if (exact_length) seen.clear();
    const bool may_finish = !exact_length || length == *exact_length;

    // The end is fixed before the round begins, so visits added in it wait for the next one, where
    // `length` is one higher.
    for (const std::size_t round_end = visits.size(); current < round_end; ++current) {
      for (const Direction direction : all_directions) {
        const auto [outcome, next] = rules.move(visits[current].position, direction);
        // With an exact length of 3, a finish in round 1 or 2 is passed over, and nothing leads on
        // from it.
        if (outcome == Outcome::Finished && may_finish) return route_to(visits, current, direction);
        if (outcome == Outcome::Moved && seen.insert(key_of(next)).second) {
          visits.push_back({next, current, direction});
        }
      }
    }
  }
  return std::nullopt;
}

class PacingSearch {
 public:
  explicit PacingSearch(const Rules& followed) : rules(followed) {}

  /// Whether the finish is `onward` moves away with just `spare` more spent in marking time.
  bool finishes(const Position& from, int onward, int spare) {
    if (onward == 0 || spare < 0) return false;
    // A success ends the whole search, and `onward` plus `spare` falls with each call, so a triple
    // met again has already failed.
    if (!tried.emplace(key_of(from), onward, spare).second) return false;

    return std::ranges::any_of(all_directions, [&](Direction direction) {
      const auto [outcome, next] = rules.move(from, direction);
      if (outcome == Outcome::Finished) return onward == 1 && spare == 0;
      if (outcome != Outcome::Moved) return false;
      if (next.cube == from.cube) return finishes(next, onward, spare - 1);

      const MoveResult back = rules.move(next, reversed(direction));
      const bool returns = back.outcome == Outcome::Moved && back.position.cube == from.cube;
      // Stepping there and back may have changed cells, so the search goes on from back.position
      // and not from `from`.
      return (returns && finishes(back.position, onward, spare - 2)) ||
             finishes(next, onward - 1, spare);
    });
  }

 private:
  const Rules& rules;
  std::set<std::tuple<std::uint64_t, int, int>> tried;
};

}  // namespace

std::optional<Route> shortest_route(const Board& board) { return search(board, std::nullopt); }

std::optional<Route> route_of_length(const Board& board, int moves) { return search(board, moves); }

bool pacing_reaches(const Board& board, int moves) {
  const std::optional<Route> shortest = shortest_route(board);
  if (!shortest) return false;
  const int length = static_cast<int>(shortest->size());
  const Rules rules{board};
  // With a shortest route of 12 and 15 moves to fill, 3 are spare: three bounces off a portal, or
  // one bounce and one step there and back. If `moves` is below the shortest length, `spare` is
  // negative and the answer is false.
  return PacingSearch{rules}.finishes(rules.start(), length, moves - length);
}

}  // namespace morvel
