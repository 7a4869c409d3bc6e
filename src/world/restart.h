#pragma once

#include "common/game.h"

namespace morvel {

/// Gives the shared values of one attempt their start, for a new cube.
void begin_attempt(Game& game);

/// Counts the restart and replaces the cube, in the same room. Bridges, doors, activators, portals
/// and open one-use blocks have reset themselves earlier in the frame.
void restart_in_place(Game& game);

}  // namespace morvel
