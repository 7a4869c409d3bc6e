#pragma once

#include "common/game.h"

namespace morvel {

/// Gives everything about a level its start value, from the level file and the save file. It comes
/// before the board is built and after the pause screen's buttons exist.
void start_level(Game& game);

}  // namespace morvel
