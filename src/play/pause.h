#pragma once

#include "common/game.h"

// The steps that every handler takes which stops a level, lets it go on or leaves it.

namespace morvel {

void show_pointer(Game& game, bool shown);
void flip_pointer(Game& game);
void centre_pointer(Game& game);

/// Stops the cube's input, keeping what is left of its delay.
void freeze_cube(Game& game);
void thaw_cube(Game& game);

void open_pause_screen(Game& game);
void close_pause_screen(Game& game);

/// Starts the exit fade. While one runs, the last exit chosen wins.
void leave_level(Game& game, Exit exit);
/// Leaves the finish screen for another go, which lengthens the replay streak.
void play_again(Game& game);

inline bool on_finish_screen(const Game& game) {
  return game.play.paused == Pause::Screen && game.world.finish_screen_due();
}

}  // namespace morvel
