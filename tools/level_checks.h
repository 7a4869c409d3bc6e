#pragma once

#include <span>

#include "tools/board_checks.h"
#include "tools/level_source.h"

namespace morvel {

/// One level: its board is sound, its par is proved, and its world's new kind matters in it.
Faults level_faults(const LevelSource& level);

/// The sound levels of one world, in order: they grow longer, and enough of them are real puzzles.
Faults world_faults(std::span<const LevelSource> world);

/// All of the above for the whole game, and: no level is missing, the worlds grow harder, and no
/// two boards are alike.
Faults game_faults(std::span<const LevelSource> levels);

}  // namespace morvel
