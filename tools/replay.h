#pragma once

#include <string>

#include "tools/level_source.h"

namespace morvel {

/// Plays a route on a level as the game would, and tells move by move where the cube goes and how
/// the level ends. It never searches: it is the referee for someone who solves a level by hand.
std::string replay(const LevelSource& level, const Route& route);

}  // namespace morvel
