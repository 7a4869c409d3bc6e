/*
 * Opens on T in debug mode, hands the typed line to run_command on Enter, and draws the input with
 * the answers above it. The open flag and the typed text live in the shared game state, so other
 * code can close the console without calling this class.
 */
#include "play/console.h"

#include <utility>

#include "play/commands.h"
#include "play/pause.h"

namespace morvel {

void Console::key_pressed(Key key) {
  if (!game.console.chatopen) {
    if (key == Key::T && game.play.debugmodeactive) open();
  } else if (key == Key::Up || key == Key::Down) {
    game.input.typed = lastin;
  } else if (key == Key::Enter) {
    run_line();
  }
}

void Console::open() {
  game.console.chatopen = true;
  game.input.typed.clear();
  show_pointer(game, true);
  if (game.play.paused == Pause::Playing) open_pause_screen(game);
}

void Console::run_line() {
  filter_typing();
  lastin = std::exchange(game.input.typed, {});
  run_command(game, lastin);
}

void Console::draw(Canvas& gui) const {
  if (!game.console.chatopen) return;
  constexpr double width = 1000;
  constexpr double line_pitch = 40;
  constexpr Color shade = black.with_alpha(0.5);
  const double bottom = gui.size().y;

  gui.rectangle({0, bottom - 40, width, bottom}, shade);
  gui.text(game.input.typed, {4, bottom - 36}, {fonts::console});
  gui.rectangle({0, bottom - 450, width, bottom - 50}, shade);
  // Answers are stacked upwards from the input, so the first in the list is the lowest.
  for (double top = bottom - 86; const std::string& line : game.console.lines) {
    gui.text(line, {4, top}, {fonts::console});
    top -= line_pitch;
  }
}

}  // namespace morvel
