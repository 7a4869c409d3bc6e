#pragma once

#include "common/game.h"

namespace morvel {

/// Fades in the track of the room, or of the level's theme, and pauses the others where they are.
void keep_music_playing(Game& game);

/// For the controls that lead from the menus into a level. Holding Backspace prevents it.
void fade_out_menu_music(Game& game);
void fade_out_level_music(Game& game);

}  // namespace morvel
