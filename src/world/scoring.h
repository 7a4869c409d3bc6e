#pragma once

#include "common/game.h"

namespace morvel {

/// Rates a finish, stores the progress and gives the awards that it earns. False when an
/// exact-moves level was missed: that counts as a restart and nothing else.
bool score_finish(Game& game, double moves, bool only_backwards);

}  // namespace morvel
