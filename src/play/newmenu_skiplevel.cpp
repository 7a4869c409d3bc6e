/*
 * Offers to skip a level on which the player is stuck. After enough restarts a corner label
 * appears, and releasing on it opens a question with two answers. While the question is up, step
 * compares each left release with the places of the answers. No takes the same path as the Escape
 * key, and Yes records the skip and leaves for the next level.
 */
#include "play/newmenu_skiplevel.h"

#include <algorithm>
#include <utility>

#include "common/depths.h"
#include "common/save_file.h"
#include "play/level_buttons.h"
#include "play/pause.h"
#include "shell/display.h"

namespace morvel {
namespace {

constexpr Text stuck_label{"Stuck?", "¿Atascado?", "Coincé?"};
constexpr Text first_line{"Skip this level", "¿Quieres saltar y", "Sautez ce niveau et"};
constexpr Text second_line{"and try again later?", "regresar más tarde?", "réessayez plus tard?"};
// Both answers are centred; their blanks push them to either side.
constexpr Text no_label{"No                 ", "No                 ", "Non                "};
constexpr Text yes_label{"                Yes", "                 Si", "                Oui"};

constexpr double answers_top = 447;
constexpr double answers_bottom = 511;
// In window pixels from the middle.
constexpr double answer_reach = 227.5;
constexpr double pressed_look_reach = 250;

// Worlds 1 to 5, the levels with a lesson and levels already passed cannot be skipped. The
// constructor asks this once, so the level id must be set before the object is made.
bool may_be_skipped(Game& game) {
  const std::string& id = game.play.levelid;
  for (int early_world = 1; early_world <= 5; ++early_world) {
    if (in_world(id, early_world)) return false;
  }
  const bool teaches = id == "8-1" || id == "8-2" || id == "9-1";
  return !teaches && !game.menus.cl2 && !SaveFile{game.files}.progress(id).passed();
}

}  // namespace

newmenu_skiplevel::newmenu_skiplevel(Game& game)
    : Button(game, depths::behind_camera), valid2(may_be_skipped(game)) {}

void newmenu_skiplevel::key_pressed(Key key) {
  if (key == Key::Escape) close();
  // While a prompt is up, answer_level_key does not turn Backspace into Escape, so on a phone it
  // is done here.
  if (key == Key::Backspace && game.on_phone()) game.input.simulate(Key::Escape);
}

std::optional<Rect> newmenu_skiplevel::hit_area() const {
  if (!valid) return {};
  // Stretches the label's area to the far corner of the window, so a release between the text and
  // the edges counts too.
  return game.layout().bounds(label()).joined(Rect::from(game.window_size(), {}));
}

void newmenu_skiplevel::mouse_release() {
  // The finish is tested first, so a refused release does not mark the question as open. The
  // exchange then ignores further releases while it is open.
  if (game.world.finishtimer != 0 || std::exchange(stuckmessage, true)) return;
  show_pointer(game, true);
  if (game.play.paused == Pause::Playing) {
    centre_pointer(game);
    refresh_mouse_leave(game);
    freeze_cube(game);
  }
  place_level_buttons(game, ButtonRow::Parked);
  // In this state answer_level_key leaves Escape alone, and the key closes the question instead of
  // the pause screen.
  game.play.paused = Pause::Prompt;
}

void newmenu_skiplevel::step() {
  const PlayState& play = game.play;
  const bool over_pause_screen =
      play.paused == Pause::Screen && game.world.finishtimer == 0 && play.exitgame == 0;
  depth = over_pause_screen ? depths::before_camera : depths::behind_camera;

  if (stuckmessage && game.input.button(MouseButton::Left).released) {
    const Answer answer = answer_at_pointer(answer_reach);
    if (answer == Answer::No) game.input.simulate(Key::Escape);
    if (answer == Answer::Yes) skip();
  }
  if (game.world.finishtimer > 0) close();  // the last slide has reached the finish after all
  // The label first appears at the 13th restart.
  valid = valid2 && play.restarts > 12;
}

void newmenu_skiplevel::draw_gui(Canvas& gui) const {
  if (stuckmessage) {
    draw_prompt(gui);
  } else if (valid) {
    draw_label(gui, label(), Relief::on_shadow(mouse));
  }
}

Label newmenu_skiplevel::label() const {
  return corner_label(game.layout(), game.say(stuck_label));
}

// At a px of 1, a pointer 100 left of the middle and at height 480 gives No, as 480 lies between
// 447 and 511. At height 520 it gives None. The exact middle counts as Yes.
newmenu_skiplevel::Answer newmenu_skiplevel::answer_at_pointer(double reach) const {
  const Layout layout = game.layout();
  const Vec2 pointer = game.input.pointer();
  const double offset = pointer.x - layout.width / 2;
  const Answer side = offset < 0 ? Answer::No : Answer::Yes;
  // In a very large window the words lie beyond the usual reach.
  const double word_end = layout.text_width(game.say(offset < 0 ? no_label : yes_label)) / 2;
  const bool inside = std::abs(offset) <= std::max(reach, word_end) &&
                      pointer.y >= answers_top * layout.px &&
                      pointer.y <= answers_bottom * layout.px;
  return inside ? side : Answer::None;
}

void newmenu_skiplevel::close() {
  // Called on any Escape and on each step after the finish, so it must do nothing when the
  // question is not open. The block chooser uses Pause::Prompt as well, and stuckmessage tells the
  // two apart.
  if (!stuckmessage || game.play.paused != Pause::Prompt) return;
  stuckmessage = false;
  show_pointer(game, false);
  close_pause_screen(game);
}

void newmenu_skiplevel::skip() {
  // The question can still be clicked during the exit fade; this lets only the first Yes count.
  if (std::exchange(yesyes, true)) return;
  leave_level(game, Exit::NextLevel);
  SaveFile{game.files}.set_skipped(game.play.levelid, true);
}

void newmenu_skiplevel::draw_prompt(Canvas& gui) const {
  const Layout layout = game.layout();
  const bool held = game.input.button(MouseButton::Left).held;
  const Answer pressed = held ? answer_at_pointer(pressed_look_reach) : Answer::None;
  const auto line = [&](const Text& text, double top, bool sunk = false) {
    draw_label(gui, {game.say(text), layout.at(0.5, top)}, Relief::centred(sunk));
  };
  draw_picture(gui, sprites::gui_skipprompt, 0, layout.at(0.5, 0));
  line(first_line, 255);
  line(second_line, 319);
  line(no_label, answers_top, pressed == Answer::No);
  line(yes_label, answers_top, pressed == Answer::Yes);
}

}  // namespace morvel
