/*
 * Ties the shell's services to the events of a room. create copies the stored preferences into the
 * shared ShellState, which music and fast graphics then consult. Two flags carry work over to a
 * later event: cntr from game_start to begin_step, and lra from a mouse release to step. At the
 * end of a frame the portrait check halts everything but this object, which has to go on running
 * to wake the rest.
 */
#include "shell/extra_gui_control.h"

#include <utility>

#include "common/depths.h"
#include "common/preferences.h"
#include "common/save_file.h"
#include "shell/display.h"
#include "shell/music.h"
#include "shell/popups.h"

namespace morvel {
namespace {

void mirror_preferences(Game& game) {
  Files& files = game.files;
  ShellState& shell = game.shell;
  const IniFile read_once = files.open(preferences_file);
  // A phone has touch controls whatever the file holds.
  shell.touchcontrols = game.on_phone() ? 1 : prefs::mobile.stored(files);
  shell.keyboard = prefs::keyboard.stored(files);
  shell.inve = prefs::inve.stored(files);
  shell.music = prefs::music.stored(files);
  shell.sfx = prefs::sef.stored(files);
  shell.arrows = prefs::arr.stored(files);
  // The stored value counts only while arrows is not 0.
  shell.noswipe = shell.arrows == 0 ? 0 : prefs::ns.stored(files);
  // Reading this afresh also ends a switch to fast graphics that FastGraphics made earlier, since
  // that one is never written to the file.
  shell.lighting = prefs::lighting.stored(files);
  // Fast graphics are for the board only.
  if (shell.lighting == 0 && !game.in_level()) shell.lighting = 1;
}

Vec2 stored_arrow_pad(Game& game) {
  const IniFile file = game.files.open(preferences_file);
  const Vec2 centre = game.layout().centre();
  return {file->number(preferences_section, "ax", centre.x),
          file->number(preferences_section, "ay", centre.y)};
}

// Judges a world by its last level alone. If the last levels of worlds 1 and 2 are passed and that
// of world 3 is not, the result is 3; when all are passed it is 1 again.
int first_unfinished_world(const SaveFile& save) {
  for (int world = 1; world <= world_count; ++world) {
    if (!save.progress(shipped_level_id(world, levels_per_world)).passed()) return world;
  }
  return 1;
}

}  // namespace

extra_gui_control::extra_gui_control(Game& game, CreateTouchInput create_touch_input)
    : Object(game, depths::shell),
      create_touch_input(create_touch_input),
      rm(prefs::rm.stored(game.files)),
      vsync(prefs::vsync.stored(game.files) == 1) {}

void extra_gui_control::create() {
  mirror_preferences(game);
  if (prefs::full.stored(game.files) == 1) game.platform.window.set_vsync(vsync);
  if (game.shell.touchcontrols == 1 && game.in_level()) create_touch_input(game);
  SaveFile{game.files}.bring_up_to_date();
}

void extra_gui_control::game_start() {
  cntr = fit_window_to_display(game);
  game.shell.arrow_pad = stored_arrow_pad(game);
  game.menus.menuworld = first_unfinished_world(SaveFile{game.files});
}

void extra_gui_control::begin_step() {
  // The exchange clears the flag as it reads it, so the window is centred once and can be moved
  // afterwards.
  if (std::exchange(cntr, false)) game.platform.window.centre();
  advance_popups(game);
}

void extra_gui_control::key_pressed(Key key) {
  if (key == Key::F11) toggle_full_screen(game, vsync);
  if (key == Key::F2) save_screenshot(game);
}

void extra_gui_control::global_mouse_release(MouseButton button) {
  if (button == MouseButton::Left) lra = true;
}

void extra_gui_control::step() {
  if (std::exchange(lra, false)) refresh_mouse_leave(game);
  fast_graphics.step(game);
}

void extra_gui_control::end_step() { keep_music_playing(game); }

// Everything has the whole frame in which the window turns tall, and none of the one in which it
// turns wide again.
void extra_gui_control::frame_end() { block_portrait_window(game, *this); }

void extra_gui_control::draw_gui_end(Canvas& gui) const {
  // The portrait block is drawn second so that it covers a pop-up.
  draw_popup(game, gui, rm == 1);
  draw_portrait_block(game, gui);
}

}  // namespace morvel
