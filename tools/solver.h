#pragma once

#include <optional>
#include <vector>

#include "common/board.h"

namespace morvel {

/// The moves from the spawn to the finish. None of them is a bump.
using Route = std::vector<Direction>;

std::optional<Route> shortest_route(const Board& board);
std::optional<Route> route_of_length(const Board& board, int moves);

/// Whether a shortest route can be stretched to `moves` by marking time on the way: stepping aside
/// and straight back, or bouncing off a portal.
bool pacing_reaches(const Board& board, int moves);

}  // namespace morvel
