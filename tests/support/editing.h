#pragma once

#include "support/player.h"

// The longer roads through the user-level screens and the editor, in the game's language.

namespace morvel {

/// From the main menu to the info screen of a level that is not stored yet.
void begin_new_level(Player& player);
/// From the main menu to the info screen of a new level with that name.
void create_level(Player& player, std::string_view name);
/// From the info screen into the editor.
void open_editor(Player& player);

void move_cursor_to(Player& player, Place place);
void choose_block(Player& player, Block block);
/// Chooses the block, places it under the cursor, and answers the link-ID dialog.
void place_block(Player& player, Cell cell);
/// Places every cell that is not a plain floor.
void build_board(Player& player, const Board& board);
/// From the editor back to the info screen.
void save_and_leave(Player& player);

}  // namespace morvel
