/*
 * Scrolls and draws rows that a subclass supplies through `load`, and lets the player pick one.
 * Wheel, keys, drag and fling all move the list through `scroll_to`, which keeps it within the
 * content. A drag spans several events: the first held step records where it began, each step
 * follows it, and the release follows it once more before it may pick a row or start a fling for
 * later steps to play out.
 */
#include "menus/scrolling_list.h"

#include <algorithm>
#include <utility>

#include "common/depths.h"
#include "menus/controls.h"

namespace morvel {
namespace {

constexpr double rows_to_a_window = 8;
// The scrollbar loses 0.1 a step, so from 4 it stays solid for about 30 steps and fades over the
// last 10.
constexpr double full_fade = 4;
constexpr int longest_flick = 5;  // steps
constexpr double tap_travel = 4;  // design units

}  // namespace

ScrollingList::ScrollingList(Game& game, Manner manner)
    : Object(game, depths::list), manner(manner) {}

void ScrollingList::rebuild() {
  content = load();
  whs = game.window_size().y;
  ready = drag = false;
  held = effect = 0;
  fade = full_fade;
  hover.reset();
  // This comes last because the limit in `scroll_to` depends on the new content and the new
  // height.
  scroll_to(manner.kept_position ? *manner.kept_position : 0);
}

void ScrollingList::begin_step() {
  if (game.window_size().y != whs) rebuild();
}

void ScrollingList::key_pressed(Key key) {
  if (key == Key::Down) wheel(1);
  if (key == Key::Up) wheel(-1);
}

void ScrollingList::global_mouse_held(MouseButton button) {
  if (button != MouseButton::Left) return;
  // `exchange` sets the flag and returns the old one, so only the first held step records the
  // start.
  if (drags() && !std::exchange(drag, true)) {
    drag_y = game.room_pointer().y;
    temp_scroll = scroll;
  }
  fade = full_fade;
  ++held;
  // Touching the list stops a fling that is still running.
  effect = 0;
}

void ScrollingList::global_mouse_release(MouseButton button) {
  if (button != MouseButton::Left) return;
  const int steps_held = std::exchange(held, 0);
  if (!drag) return;
  follow_drag();
  drag = false;

  const double travel = drag_travel();
  const bool scrolls = content.itemheight > 1;
  // A list that fits the window cannot scroll, so there a release picks however far the pointer
  // travelled. In a longer list it must have stayed within `tap_travel`.
  if (hover && pointer_between_bands() && (!scrolls || std::abs(travel) <= tap_travel)) {
    pick(*hover);
  }
  if (steps_held <= longest_flick && std::abs(travel) > whs / 11) {
    // In a window as high as the design, a quick drag of 130 units gives 130 / 13 = 10 steps of
    // fling.
    effect = static_cast<int>(std::lround(travel * whs / design_size.y / 13));
  }
}

void ScrollingList::wheel(int way) {
  if (!ready) return;
  fade = full_fade;
  scroll_to(scroll + way * whs / rows_to_a_window);
}

void ScrollingList::step() {
  // Before the list is built `scroll` is still 0, and storing that would lose the kept position.
  if (manner.kept_position && whs > 0) *manner.kept_position = scroll;
  if (drag) follow_drag();
  if (fade > 0) fade -= 0.1;
  advance_fling();
  if (manner.picks && ready) hover = row_at_pointer();
}

void ScrollingList::scroll_to(double offset) {
  // With 2.5 window heights of content in a window of 800 pixels, the limit is 1.5 * 800 = 1200.
  // Content shorter than the window gives 0.
  const double scrollmax = std::max((content.itemheight - 1) * whs, 0.0);
  scroll = std::clamp(offset, 0.0, scrollmax);
}

void ScrollingList::follow_drag() { scroll_to(temp_scroll + drag_travel() * whs / design_size.y); }

void ScrollingList::advance_fling() {
  if (effect == 0) return;
  const int way = effect > 0 ? 1 : -1;
  effect -= way;
  // The fling slows down as `effect` shrinks. At a height of 900 an `effect` of 10 becomes 9 and
  // moves the list 30 + 18 = 48 pixels, and the last step moves it 30.
  scroll_to(scroll + way * whs / 30 + 2 * effect);
}

double ScrollingList::baseline(std::size_t row) const {
  return static_cast<double>(row + 2) * whs / rows_to_a_window - scroll;
}

bool ScrollingList::pointer_between_bands() const {
  const double y = game.input.pointer().y;
  return y >= whs / 8 && y <= whs * 7 / 8;
}

std::optional<std::size_t> ScrollingList::row_at_pointer() const {
  if (!pointer_between_bands()) return {};
  const Layout layout = game.layout();
  const double left = layout.width / 2 - whs / 2;
  for (std::size_t row = 0; row < content.rows.size(); ++row) {
    // The box is about a tenth of the window high while rows lie an eighth apart, so between two
    // rows there is a gap that belongs to neither.
    const Rect box{left, baseline(row) - whs / 12, left + whs, baseline(row) + whs / 65};
    if (box.contains(game.input.pointer())) return row;
  }
  return {};
}

void ScrollingList::draw_gui(Canvas& gui) const {
  draw_rows(gui);
  const Vec2 stretch = gui.size() / design_size;
  gui.sprite(sprites::achtopfade, 0, {}, stretch);
  if (manner.picks) gui.sprite(sprites::achtopfade, 0, gui.size(), stretch, white, 180);
  draw_title(gui, game.say(manner.title));
  draw_scrollbar(gui);
}

void ScrollingList::draw_rows(Canvas& gui) const {
  const Layout layout = game.layout();
  const bool points = game.pointer_is_present();
  const double left = gui.size().x / 2 - whs / 2;
  // On a narrow window a long line is drawn smaller, so that it ends short of the scrollbar.
  const double room = gui.size().x - whs / 30 - 12 * layout.px - left;
  const auto fitted = [&](const std::string& text, Font font) {
    return layout.fitted(text, font, room);
  };
  for (std::size_t i = 0; i < content.rows.size(); ++i) {
    const double y = baseline(i);
    if (y < -whs / rows_to_a_window || y > whs + whs / rows_to_a_window) continue;
    const auto& [title, description, color] = content.rows[i];
    const Relief relief = Relief::centred(points && hover == i);
    draw_label(gui,
               {title, {left, y - whs / 12}, fitted(title, fonts::achit), anchor::top_left, color},
               relief);
    draw_label(gui,
               {description,
                {left, y - whs / 35},
                fitted(description, fonts::achi),
                anchor::top_left,
                color},
               relief);
  }
}

void ScrollingList::draw_scrollbar(Canvas& gui) const {
  const double track = whs - whs / 30;
  const double height = content.itemheight * whs;
  if (height < track) return;

  const double p = whs / design_size.y;
  // At a height of 900 with two windows of content, the thumb runs from 15 to 450 at the top of
  // the list and from about 449 to 884 at its end.
  const double top = whs / 60 + scroll * (whs - whs / 15) * whs / (height * track);
  const double bottom = top + track * whs / height;
  const double left = gui.size().x - whs / 30;
  const double right = gui.size().x - whs / 60;
  // The shadow is two strips, so that none of it shows through the fading thumb.
  gui.rectangle({right - p, top + p, right + p, bottom + p}, black.with_alpha(fade));
  gui.rectangle({left + p, bottom - p, right - 2 * p, bottom + p}, black.with_alpha(fade));
  gui.rectangle({left - 2 * p, top - 2 * p, right - 2 * p, bottom - 2 * p}, white.with_alpha(fade));
}

}  // namespace morvel
