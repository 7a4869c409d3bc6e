#pragma once

#include "common/game.h"

// The cards that slide up from the bottom edge, one after another.

namespace morvel {

/// False when the three slots are busy and the pop-up is dropped.
bool queue_popup(ShellState& shell, Popup popup);
void advance_popups(Game& game);
void draw_popup(const Game& game, Canvas& gui, bool reduced_motion);

}  // namespace morvel
