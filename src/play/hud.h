#pragma once

#include "common/game.h"

namespace morvel {

/// The title, the moves and the restarts, along the top.
void draw_hud(const Game& game, Canvas& gui);

/// The line at the bottom of the levels that teach something.
void draw_hint(const Game& game, Canvas& gui);

}  // namespace morvel
