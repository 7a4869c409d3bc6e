/*
 * Carries out what the buttons of the pause and finish screens do, and decides which of them can
 * be hit. Each button is told the row now shown and either joins it or parks, and a parked button
 * has no hit area. Most act at once on release, but a restart is spread over frames: the release
 * requests it, and end_step ends the pause later.
 */
#include "play/level_buttons.h"

#include <algorithm>

#include "play/editor_link.h"
#include "play/pause.h"
#include "play/touchmanager.h"

namespace morvel {
namespace {

void keep_release_from_touch_input(Game& game) {
  if (auto* touch = game.stage.find<touchmanager>()) touch->ignore_this_release();
}

}  // namespace

void place_level_buttons(Game& game, ButtonRow row) {
  for (LevelButton* button : game.stage.all<LevelButton>()) button->place(row);
}

std::optional<Rect> LevelButton::hit_area() const {
  if (row == ButtonRow::Parked) return {};
  const Layout layout = game.layout();
  // The play icon gives every button its size, whichever picture is drawn there.
  return layout.bounds(Icon{&sprites::pausemenu_play, slot.centre(layout, row)});
}

void LevelButton::place(ButtonRow shown) {
  row = std::ranges::count(rows, shown) > 0 ? shown : ButtonRow::Parked;
}

void gui_resume::mouse_release() {
  keep_release_from_touch_input(game);
  flip_pointer(game);
  close_pause_screen(game);
}

void gui_restartlevel::mouse_release() {
  if (game.world.finishtimer != 0) return;  // the last slide has reached the finish after all
  thaw_cube(game);
  if (auto* editor = game.stage.find<EditorLink>()) {
    place_level_buttons(game, ButtonRow::Parked);
    game.play.paused = Pause::Prompt;
    editor->open_block_chooser();
    show_pointer(game, true);
    if (game.on_phone()) game.move_pointer(game.window_size());
    return;
  }
  // The first end step lowers this to 1 and returns; the second reaches 0 and goes on.
  tick = 2;
  game.world.restart = Restart::Requested;
  game.play.drawfade = 0;
}

void gui_restartlevel::withdraw() {
  mouse_leave();
  destroy();
}

void gui_restartlevel::end_step() {
  if (tick == 0 || --tick > 0) return;
  flip_pointer(game);
  if (game.play.paused == Pause::Playing) {
    open_pause_screen(game);
  } else if (game.play.paused == Pause::Screen) {
    game.play.prevsd = WorldState::new_cube_delay;
    close_pause_screen(game);
  }
}

void gui_exittomenu::mouse_release() {
  auto* editor = game.stage.find<EditorLink>();
  // The walk has to be under way before the exit fade asks is_saving, or the room would be left
  // too early.
  if (editor) editor->start_save_walk();
  leave_level(game, editor ? Exit::SaveAndLeave : Exit::Menu);
}

void gui_playagain::mouse_release() { play_again(game); }

void gui_nextlevel::mouse_release() {
  keep_release_from_touch_input(game);
  if (game.play.has_next) leave_level(game, Exit::NextLevel);
}

}  // namespace morvel
