/*
 * Keeps the camera's place on its circle as a step number, cadir, and derives the direction, the
 * eye and the scene's projection from it. Keys and the mouse change only the step, through turn,
 * which wraps it. advance_orbit turns the step into cameradirection, which the drawing then reads.
 */
#include "play/orbit.h"

#include "play/blind_mode.h"

namespace morvel {
namespace {

constexpr int camera_steps = 120;
constexpr double orbit_radius = 114.5;
constexpr double eye_height = 78;
constexpr double theme_without_backdrop = 9;

bool may_turn(const PlayState& play) { return !play.nomouse && play.paused == Pause::Playing; }

void turn(PlayState& play, int steps) { play.cadir = wrapped_camera_step(play.cadir + steps); }

}  // namespace

int wrapped_camera_step(long step) {
  // Counts from 0 inside and from 1 outside: 121 gives 1 and 0 gives 120. The added camera_steps
  // is for negative steps, whose remainder in C++ is negative.
  return static_cast<int>(((step - 1) % camera_steps + camera_steps) % camera_steps + 1);
}

Vec3 camera_eye(const PlayState& play) {
  const Vec2 place = board_centre - heading(play.cameradirection) * orbit_radius;
  // Hundredths put the eye exactly in line with a row or a column at the quarter turns.
  return {std::round(place.x * 100) / 100, std::round(place.y * 100) / 100, eye_height};
}

void turn_camera_by_key(Game& game, Key key) {
  if (!may_turn(game.play)) return;
  if (key == Key::Right) turn(game.play, 1);
  if (key == Key::Left) turn(game.play, -1);
}

void advance_orbit(Game& game) {
  constexpr double dead_zone = 0.51;
  // Three degrees a step: step 1 looks along 270, step 31 along 0 and step 120 along 267.
  game.play.cameradirection = (270 + 3 * (game.play.cadir - 1)) % 360;
  const double displacement = mouse_displacement(game).x;
  if (!mouse_turns_camera(game) || std::abs(displacement) <= dead_zone) return;
  const double inve = game.shell.inve;
  // One step at most, however far the mouse went. With inve at 0 a move to the left adds a step,
  // with 1 it takes one away, and other values do not turn.
  if (inve == 0 || inve == 1) turn(game.play, (displacement < 0) == (inve == 0) ? 1 : -1);
}

bool mouse_turns_camera(const Game& game) {
  return may_turn(game.play) && game.shell.touchcontrols == 0;
}

Vec2 mouse_displacement(const Game& game) { return game.input.pointer_travel() / 10; }

void set_up_scene(const Game& game, Scene& scene, bool board_visible) {
  const PlayState& play = game.play;
  if (play.bk != theme_without_backdrop) scene.flat.fill(sprites::menubks, backdrop_frame(play.bk));
  if (!board_visible) return;

  const Vec3 eye = camera_eye(play);
  const Vec2 ahead = heading(play.cameradirection);
  const Vec2 window = game.window_size();
  const double brightness = full_darkness - play.drawfade;
  scene.tint = Color::grey(brightness);
  // The target lies one unit ahead and sin 44° = 0.69 down. Over the 114.5 to the centre the line
  // of sight falls about 79.5, close to the eye height of 78.
  scene.look({.eye = eye,
              .target = {eye.x + ahead.x, eye.y + ahead.y, eye.z - std::sin(radians(camera_pitch))},
              .field_of_view = play.fov,
              .aspect = window.x / window.y,
              .near_plane = 1,
              .far_plane = 16000},
             {game.world.light, game.world.light_range, brightness / full_darkness / 2},
             play.drawfade != full_darkness);
}

}  // namespace morvel
