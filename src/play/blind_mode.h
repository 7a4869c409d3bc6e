#pragma once

#include "common/game.h"

namespace morvel {

/// The value of `drawfade` at which the scene is black.
inline constexpr double full_darkness = 255;

/// Blind mode: the scene goes black during the first move.
void darken_blind_level(Game& game);

}  // namespace morvel
