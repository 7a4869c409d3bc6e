#include "menus/controls.h"

#include <utility>

#include "shell/transitions.h"

namespace morvel {

std::optional<Rect> TextButton::hit_area() const {
  // Rows are 64 design pixels apart. A short or empty label still makes a fair target.
  const Layout layout = game.layout();
  const Rect text = layout.bounds(label());
  const Rect least = Rect::around(text.centre(), Vec2{90, 31} * layout.px);
  return text.grown({16 * layout.px, 0}).joined(least);
}

std::optional<Rect> MarkedTextButton::hit_area() const {
  const Rect text = *TextButton::hit_area();
  const auto icon = placed_mark();
  return icon ? text.joined(game.layout().bounds(*icon).grown({8 * game.layout().px, 0})) : text;
}

void MarkedTextButton::draw_gui(Canvas& gui) const {
  TextButton::draw_gui(gui);
  if (const auto icon = placed_mark()) draw_icon(gui, *icon, Relief::on_shadow(mouse));
}

Label MarkedTextButton::beside_mark(std::string text, double top, Color face) const {
  Label moved = centred(std::move(text), top, face);
  moved.at.x += 30 * game.layout().px;
  return moved;
}

Rect within_quarter(Rect area, double window_width) {
  const double excess = area.size().x - (window_width / 4 - 1);
  return excess > 0 ? area.grown({-excess / 2, 0}) : area;
}

void MenuRow::mouse_release() {
  if (kind.leads_to == Screen::None) {
    mouse = false;  // a browser is about to cover the window
  } else if (!std::exchange(timer2, kind.leads_once)) {
    change_screen(game, kind.leads_to);
  }
  if (kind.effect) kind.effect(game);
}

void draw_title(Canvas& gui, std::string title) {
  const double px = gui.size().y / design_size.y;
  const TextStyle style{fonts::current.scaled(px), anchor::top_centre, black};
  // The shadow drops a shade under one design pixel, to H/786, while it stands 2 across.
  gui.text(title, {gui.size().x / 2 + 2 * px, gui.size().y / 786}, style);
  gui.text(title, {gui.size().x / 2, -px}, {style.font, style.anchor, white});
}

}  // namespace morvel
