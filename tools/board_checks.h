#pragma once

#include <string>
#include <vector>

#include "common/board.h"

namespace morvel {

/// One line for each thing that is wrong. Empty when all is well.
using Faults = std::vector<std::string>;

/// Whether the outcome of some move could depend on the frames within it: a portal lets out onto
/// another, has more than one partner, or may send the cube back onto the unstable floor, one-use
/// block or activator that it just left. It looks at the layout alone, so a spot that the cube can
/// never come to counts too.
bool hangs_on_timing(const Board& board);

/// What makes the board unfit to ship, short of solving it.
Faults board_faults(const Board& board);

/// The fewest cells that differ in kind, however one of the boards is turned or mirrored.
int cells_apart(const Board& first, const Board& second);

/// The most cells that keep their kind when the board is mirrored left to right or front to back.
/// Half of a board that is much like its mirror is a second route or mere dressing.
int cells_like_mirror(const Board& board);

}  // namespace morvel
