/*
 * Turns four keys into pausing, restarting and leaving, each guarded by the state of the level. A
 * finishtimer of 0 means that the level is still being played; after that, Escape no longer pauses
 * and R replays instead of restarting.
 */
#include "play/level_keys.h"

#include "play/pause.h"
#include "shell/display.h"

namespace morvel {
namespace {

void escape(Game& game) {
  const PlayState& play = game.play;
  if (game.input.held(Key::Space) || play.exitgame != 0 || play.paused == Pause::Prompt) return;
  // Comes before the finish check, so Escape still shuts the console once the level is finished.
  game.console.chatopen = false;
  if (game.world.finishtimer != 0) return;
  flip_pointer(game);
  if (play.paused == Pause::Screen) return close_pause_screen(game);
  refresh_mouse_leave(game);
  open_pause_screen(game);
}

void backspace(Game& game) {
  const bool acts_as_escape = !game.userlevels.mki && game.play.paused != Pause::Prompt;
  // At a finishtimer of 3 Backspace can only stand in for Escape; above 5 it leaves for the menu.
  if (game.world.finishtimer > 5) {
    if (acts_as_escape) escape(game);  // a simulated key would find the level already leaving
    leave_level(game, Exit::Menu);
  } else if (acts_as_escape) {
    game.input.simulate(Key::Escape);
  }
}

void restart(Game& game) {
  // Before the first move there is nothing to undo, so R does nothing.
  if (game.console.chatopen || game.world.moves <= 0) return;
  if (game.world.finishtimer == 0) {
    game.world.restart = Restart::Requested;
    show_pointer(game, false);
    if (game.play.paused == Pause::Screen) close_pause_screen(game);
  } else if (on_finish_screen(game)) {
    play_again(game);
  }
}

void next_level(Game& game) {
  if (!game.console.chatopen && on_finish_screen(game) && game.play.has_next) {
    leave_level(game, Exit::NextLevel);
  }
}

}  // namespace

void answer_level_key(Game& game, Key key) {
  if (key == Key::Escape) escape(game);
  if (key == Key::Backspace) backspace(game);
  if (key == Key::R) restart(game);
  if (key == Key::Space) next_level(game);
}

}  // namespace morvel
