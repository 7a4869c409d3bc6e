#pragma once

#include "common/game.h"

// The pause screen and the finish screen: pictures only, over the buttons' hit areas.

namespace morvel {

/// Once a frame: widens the view and fades the theme's backdrop in over the board.
void advance_finish_screen(Game& game);

void draw_finish_backdrop(const Game& game, Canvas& gui);
void draw_pause_or_finish_screen(const Game& game, Canvas& gui);

}  // namespace morvel
