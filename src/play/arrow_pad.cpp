/*
 * Turns a press on one of four arrows into its key, and a drag of the handle between them into a
 * new place for the pad. `press` notes what was hit, `draw` shows the pad under way, and `release`
 * hands over the keys and stores the place after a drag. Until then `game.shell.arrow_pad` keeps
 * the old centre, and the shown one is worked out from the pointer's travel.
 */
#include "play/arrow_pad.h"

#include <algorithm>
#include <utility>

#include "common/preferences.h"

namespace morvel {
namespace {

struct Arrow {
  Key key;
  Vec2 outward;
  Vec2 sideways;
};

constexpr Arrow arrows[] = {{Key::W, {0, -1}, {1, 0}},
                            {Key::S, {0, 1}, {1, 0}},
                            {Key::A, {-1, 0}, {0, 1}},
                            {Key::D, {1, 0}, {0, 1}}};

/// An arrow takes presses a little beyond its triangle. All sizes follow the window's height.
Rect hit_area(const Arrow& arrow, Vec2 centre, double h) {
  // These are opposite corners, and joining them gives the box whichever way the arrow points. At
  // a height of 1170 it reaches from 90 to 260 units out, while the triangle's tip is at 234.
  const Vec2 inner = centre + arrow.outward * (h / 13) - arrow.sideways * (h / 14);
  const Vec2 outer = centre + arrow.outward * (h / 4.5) + arrow.sideways * (h / 14);
  return Rect::from(inner, {}).joined(Rect::from(outer, {}));
}

}  // namespace

void ArrowPad::press() {
  const Vec2 pointer = game.input.pointer();
  const Vec2 centre = game.shell.arrow_pad;
  const double h = game.window_size().y;
  dragstart.reset();
  pressed.clear();
  if (Rect::around(centre, {h / 13, h / 13}).contains(pointer)) dragstart = pointer;
  for (const Arrow& arrow : arrows) {
    // The areas are h / 14 to either side but start h / 13 out, so neighbours do not overlap and a
    // press hits one arrow at most.
    if (hit_area(arrow, centre, h).contains(pointer)) pressed.push_back(arrow.key);
  }
}

std::vector<Key> ArrowPad::release() {
  if (dragstart) {
    // The shown centre has to be read before `dragstart` is reset, since without it the pointer's
    // travel counts as zero.
    const Vec2 centre = game.shell.arrow_pad = shown_centre();
    dragstart.reset();
    const IniFile file = game.files.open(preferences_file);
    file->set(preferences_section, "ax", centre.x);
    file->set(preferences_section, "ay", centre.y);
  }
  // The exchange leaves `pressed` empty, so `has_pointer` turns false and gestures work again.
  return std::exchange(pressed, {});
}

void ArrowPad::draw(Canvas& gui) const {
  // Inverting what lies beneath keeps the pad visible on any ground, a black board included.
  draw_shapes(gui, Color::grey(64), Color::grey(128), Blend::Inverse);
  draw_shapes(gui, Color::grey(192).with_alpha(0.5), white.with_alpha(0.5), Blend::Normal);
}

Vec2 ArrowPad::clamped(Vec2 point) const {
  const Vec2 window = game.window_size();
  return {std::clamp(point.x, 0.0, window.x), std::clamp(point.y, 0.0, window.y)};
}

Vec2 ArrowPad::shown_centre() const {
  const Vec2 travel = dragstart ? game.input.pointer() - *dragstart : Vec2{};
  return clamped(game.shell.arrow_pad + travel);
}

void ArrowPad::draw_shapes(Canvas& gui, Color idle, Color active, Blend blend) const {
  const Vec2 centre = shown_centre();
  const double h = gui.size().y;
  gui.disc(centre - Vec2{1, 1}, h / 15, dragstart ? active : idle, blend);
  for (const Arrow& arrow : arrows) {
    const Vec2 base = centre + arrow.outward * (h / 13);
    const Vec2 half_base = arrow.sideways * (h / 16);
    gui.polygon({centre + arrow.outward * (h / 5), base - half_base, base + half_base},
                std::ranges::count(pressed, arrow.key) > 0 ? active : idle, blend);
  }
}

}  // namespace morvel
