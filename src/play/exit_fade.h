#pragma once

#include "common/game.h"

namespace morvel {

/// Once a frame: darkens a level that is being left, and takes the exit when the fade is over.
void advance_exit_fade(Game& game);
void draw_exit_fade(const Game& game, Canvas& gui);

}  // namespace morvel
