/*
 * Connects the engine's events for a level's room to the modules that do the work. A step turns
 * the camera and keeps the portal times, then the end of the step applies what the pause state and
 * the fades demand, and the drawing methods show the result in layers, from the scene up to the
 * console. The level reports back through the last three methods, which act on the same pause
 * state and cube delay.
 */
#include "play/obj_camera.h"

#include <algorithm>

#include "common/depths.h"
#include "play/blind_mode.h"
#include "play/exit_fade.h"
#include "play/hud.h"
#include "play/level_buttons.h"
#include "play/level_keys.h"
#include "play/level_start.h"
#include "play/orbit.h"
#include "play/pause.h"
#include "play/screens.h"
#include "shell/display.h"

namespace morvel {
namespace {

// Once portal is back at no_link, portalid2 still holds the last link.
void keep_portal_time(PortalState& portals) {
  if (portals.portal != no_link) portals.portalid2 = portals.portal;
  ++portals.pdtimer;
}

// Repeated every step, so a delay that was changed during a pause is frozen again before the step
// is over.
void hold_cube_while_paused(Game& game) {
  if (game.play.paused == Pause::Screen) game.world.newspawndelay = WorldState::frozen;
}

}  // namespace

obj_camera::obj_camera(Game& game)
    : Object(game, depths::camera), console(game), diagnostics(game) {}

void obj_camera::create() { start_level(game); }

void obj_camera::begin_step() { diagnostics.sample_frame_rate(); }

void obj_camera::key_held(Key key) {
  turn_camera_by_key(game, key);
  diagnostics.key_held(key);
}

void obj_camera::key_pressed(Key key) {
  answer_level_key(game, key);
  console.key_pressed(key);
}

void obj_camera::key_released(Key key) { diagnostics.key_released(key); }

void obj_camera::step() {
  steps = std::min(steps + 1, 2);
  advance_orbit(game);
  keep_portal_time(game.world.portals);
  console.filter_typing();
}

void obj_camera::end_step() {
  hold_cube_while_paused(game);
  advance_exit_fade(game);
  advance_finish_screen(game);
  diagnostics.quit_if_asked();
  darken_blind_level(game);
  // Asked anew each step, so opening the pause screen also lets go of the pointer.
  game.platform.window.hold_pointer(mouse_turns_camera(game));
}

void obj_camera::draw(Scene& scene) const { set_up_scene(game, scene, steps > 1); }

void obj_camera::draw_gui(Canvas& gui) const {
  draw_hint(game, gui);
  draw_finish_backdrop(game, gui);
  draw_hud(game, gui);
  draw_pause_or_finish_screen(game, gui);
  draw_exit_fade(game, gui);
  diagnostics.draw(gui);
}

void obj_camera::draw_gui_end(Canvas& gui) const { console.draw(gui); }

void obj_camera::room_end() { game.platform.window.hold_pointer(false); }

void obj_camera::finish_touched() {
  if (auto* restart = game.stage.find<gui_restartlevel>()) restart->withdraw();
}

void obj_camera::level_finished() {
  refresh_mouse_leave(game);
  place_level_buttons(game, ButtonRow::Finish);
  game.play.paused = Pause::Screen;
  game.world.newspawndelay = WorldState::frozen;
  show_pointer(game, true);
}

// Leaves without play_again, so the replay streak does not grow. The cube is frozen here because
// hold_cube_while_paused does nothing once the state is Playing.
void obj_camera::par_missed() {
  leave_level(game, Exit::Replay);
  game.play.paused = Pause::Playing;
  game.world.newspawndelay = WorldState::frozen;
  show_pointer(game, false);
}

}  // namespace morvel
