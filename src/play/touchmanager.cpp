/*
 * Follows one finger from press to release and turns it into keys or camera steps. A press starts
 * a fresh Gesture, held steps update it and may make it a pan, and the release decides between
 * tap, hold and swipe. The arrow pad takes precedence: while it has the pointer, the gesture
 * neither advances nor ends in a key. Swipes and arrows both go through the move queue, while taps
 * are simulated key presses.
 */
#include "play/touchmanager.h"

#include <utility>

#include "engine/numbers.h"
#include "play/orbit.h"

namespace morvel {
namespace {

constexpr int steps_until_pan = 7;
constexpr double tap_reach = 10;  // design units
constexpr double design_units_a_camera_step = 14 / std::numbers::sqrt2;

// Each key owns the 90 degrees around its direction: 330 becomes 375, quarter 4, which wraps to 0
// and gives D. A way far below 0 would index outside the array.
Key swipe_key(double way) {
  constexpr Key by_quarter[] = {Key::D, Key::W, Key::A, Key::S};
  return by_quarter[static_cast<int>(way + 45) / 90 % 4];
}

}  // namespace

touchmanager::touchmanager(Game& game)
    : Object(game), gesture{.latest = game.layout().centre()}, pad(game), moves(game) {}

void touchmanager::begin_step() {
  if (game.play.swipefaster > 0) --game.play.swipefaster;
}

void touchmanager::global_mouse_press(MouseButton button) {
  if (takes(button)) press();
}

void touchmanager::global_mouse_held(MouseButton button) {
  if (!takes(button) || game.input.button(button).pressed || pad.has_pointer()) return;
  gesture.latest = game.input.pointer();
  gesture.way = angle_of(gesture.latest - gesture.start);
  // Equality makes this happen once a gesture. The pan is measured from here, so the distance
  // covered before it does not make the camera jump.
  if (++gesture.time == steps_until_pan) {
    gesture.pan = true;
    gesture.startx2 = gesture.latest.x;
  }
  // With nomouse set the gesture still counts as a pan, so its release sends no swipe.
  if (gesture.pan && !game.play.nomouse) pan();
}

void touchmanager::global_mouse_release(MouseButton button) {
  if (takes(button)) release();
}

void touchmanager::end_step() {
  // The mark lasts until the end of the step, so it covers a release at any point within it.
  if (std::exchange(nvm, false)) gesture.draw = false;
  moves.end_step();
  if (game.shell.arrows == 1 && game.play.paused == Pause::Playing && game.window_size().y > 0) {
    pad.keep_in_window();
  }
}

void touchmanager::draw_gui(Canvas& gui) const {
  if (game.shell.arrows == 1 && game.play.paused == Pause::Playing) pad.draw(gui);
}

void touchmanager::draw_gui_end(Canvas& gui) const {
  if (!game.play.f3) return;
  constexpr Color red = Color::rgb(255, 0, 0);
  gui.rectangle(Rect::around(game.input.pointer(), {3, 3}), white);
  if (!gesture.draw) return;
  gui.rectangle(Rect::around(gesture.latest, {2, 2}), red);
  gui.line(gesture.start, game.input.pointer(), red);
  gui.text(number_text(gesture.way), gesture.latest, {.font = default_font, .color = red});
}

bool touchmanager::takes(MouseButton button) const {
  return button == MouseButton::Left && game.play.paused == Pause::Playing;
}

bool touchmanager::pointer_is_in_upper_part() const {
  // In a window 900 pixels high the line lies at 500, a little below the middle.
  return game.input.pointer().y < game.window_size().y / 1.8;
}

void touchmanager::press() {
  const bool pans_at_once = game.shell.noswipe == 1 && game.room() == Room::PlayRoom;
  gesture = {.start = game.input.pointer(),
             .latest = game.input.pointer(),
             .time = pans_at_once ? steps_until_pan - 1 : 0,
             .turns = game.play.cadir,
             .upper = pointer_is_in_upper_part(),
             .draw = true};
  if (game.shell.arrows == 1) pad.press();
}

void touchmanager::pan() {
  if (pointer_is_in_upper_part() != gesture.upper) {
    // The sense flips at the line, so the pan begins anew there and the camera does not jump.
    release();
    press();
    gesture.time = steps_until_pan - 1;
    return;
  }
  const View& view = game.views[0];
  const Vec2 window = game.window_size();
  const double leftward =
      view.to_room({gesture.startx2, 0}, window).x - view.to_room(gesture.latest, window).x;
  const long steps = std::lround(leftward / design_units_a_camera_step);
  // Above the line the sense turns over, and a sense that is neither 0 nor 1 there becomes 1.
  const double sense = !gesture.upper ? game.shell.inve : game.shell.inve == 1 ? 0 : 1;
  // Added to the step at the start of the gesture, not to the current one, so rounding never piles
  // up and a finger that returns brings the camera back. A drag of 99 units is 10 steps; from step
  // 115 that leads to 125, wrapped to 5.
  const long turned = sense == 0 ? steps : sense == 1 ? -steps : 0;
  game.play.cadir = wrapped_camera_step(gesture.turns + turned);
}

void touchmanager::release() {
  if (!nvm && !pad.has_pointer()) end_gesture();
  // Runs even when the release was to be ignored: the mark holds back only the gesture.
  for (const Key key : pad.release()) moves.send(key);
}

void touchmanager::end_gesture() {
  // Scaled separately each way: a window of 2732 by 768 gives 20 by 10 pixels.
  const Vec2 reach = game.window_size() / design_size * tap_reach;
  const bool in_place = Rect::around(gesture.start, reach).contains(gesture.latest);
  const bool tap = in_place && !gesture.pan;
  if (in_place)
    game.input.simulate(tap && game.room() == Room::EditRoom ? Key::Space : Key::Escape);

  if (!tap && game.shell.noswipe == 0) {
    // A hold in place also gets here, but as a pan it sends no move.
    if (!gesture.pan) moves.send(swipe_key(gesture.way));
    if (game.play.levelid == "1-1") game.play.swipefaster = gesture.pan ? 50 : 0;
  }
  gesture = {.latest = game.layout().centre()};
}

}  // namespace morvel
