#pragma once

#include <span>

#include "tools/board_checks.h"
#include "tools/level_source.h"

namespace morvel {

/// What a level asks of the player beyond its length.
struct LevelStudy {
  /// A route of the par that walks back least.
  Route route;
  /// Its moves onto a cell that it has already been on.
  int walked_back = 0;
  /// The positions on it where some moves still lead to the finish, but too late.
  int decisions = 0;
  /// Pieces that no route of the par needs.
  std::vector<Place> inert;
  /// Cells that the board's closer mirror leaves as they are.
  int like_mirror = 0;

  /// Walked back, as a share of the par.
  double walked_back_share(int par) const { return par > 0 ? double(walked_back) / par : 0; }
};

/// Takes the level's par on trust: for a level that cannot be finished in it, the route is empty.
LevelStudy study_level(const LevelSource& level);

/// One level: its board is sound, its par is proved, and its world's new kind matters in it.
Faults level_faults(const LevelSource& level);

/// The sound levels of one world, in order: they grow longer, and enough of them are real puzzles.
Faults world_faults(std::span<const LevelSource> world);

/// All of the above for the whole game, and: no level is missing, the worlds grow harder, and no
/// two boards are alike.
Faults game_faults(std::span<const LevelSource> levels);

/// The same for one world of the game, and how it stands beside the others.
Faults faults_of_world(std::span<const LevelSource> levels, int world);

}  // namespace morvel
