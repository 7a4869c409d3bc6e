/*
 * Changes the pause state, the cube's delay, the pointer and the buttons together, so that they
 * agree whichever handler asks.
 */
#include "play/pause.h"

#include "common/save_file.h"
#include "play/level_buttons.h"

namespace morvel {

void show_pointer(Game& game, bool shown) {
  game.play.altnone = shown;
  game.platform.window.show_pointer(shown);
}

void flip_pointer(Game& game) { show_pointer(game, !game.play.altnone); }

void centre_pointer(Game& game) { game.move_pointer(game.layout().centre()); }

// Pair each call with thaw_cube: a second freeze would save the frozen value over the real delay.
void freeze_cube(Game& game) {
  game.play.prevsd = game.world.newspawndelay;
  game.world.newspawndelay = WorldState::frozen;
}

void thaw_cube(Game& game) { game.world.newspawndelay = game.play.prevsd; }

void open_pause_screen(Game& game) {
  centre_pointer(game);
  game.play.paused = Pause::Screen;
  freeze_cube(game);
  place_level_buttons(game, ButtonRow::Pause);
}

void close_pause_screen(Game& game) {
  centre_pointer(game);
  game.play.paused = Pause::Playing;
  thaw_cube(game);
  place_level_buttons(game, ButtonRow::Parked);
}

void leave_level(Game& game, Exit exit) {
  game.play.exitlocation = exit;
  // A fade that is already running is not started again; only its destination changes.
  if (game.play.exitgame == 0) game.play.exitgame = 1;
  game.stage.destroy_all<LevelButton>();
}

// The streak is written to the save file at once, before the fade is over.
void play_again(Game& game) {
  leave_level(game, Exit::Replay);
  SaveFile{game.files}.add(SaveFile::replay_streak, 1);
}

}  // namespace morvel
