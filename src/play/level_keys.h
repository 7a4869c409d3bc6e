#pragma once

#include "common/game.h"

namespace morvel {

/// Escape and Backspace pause and resume, R restarts or replays, Space goes on to the next level.
void answer_level_key(Game& game, Key key);

}  // namespace morvel
