#pragma once

#include "common/game.h"

namespace morvel {

/// Texture interpolation and full screen, as the preferences have them.
void apply_display_preferences(Game& game);

/// Shrinks the window on a display narrower than the design. True if it did.
bool fit_window_to_display(Game& game);

void toggle_full_screen(Game& game, bool vsync);
void save_screenshot(Game& game);

/// Gives the window a new size, and the first view the same shape with `base` as its width, or as
/// its height when it is taller than wide.
void canvas_fullscreen(Game& game, double base, double width, double height);

/// While the window is taller than wide, everything but `keeper` stands still behind a message.
void block_portrait_window(Game& game, const Instance& keeper);
void draw_portrait_block(const Game& game, Canvas& gui);

/// A finger that has lifted is over nothing, so on a phone every hover look is taken away.
void refresh_mouse_leave(Game& game);

}  // namespace morvel
