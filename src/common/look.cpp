/*
 * Draws labels and icons as a shadow and then a face, and measures them for layout. Both scale by
 * the height over 768, and labels take their style from one function, so bounds match what is
 * drawn apart from the relief. Positions and wrap widths arrive in window pixels; font sizes, line
 * spacing and relief are scaled here.
 */
#include "common/look.h"

#include <algorithm>

namespace morvel {
namespace {

double design_pixel(const Canvas& gui) { return gui.size().y / design_size.y; }

TextStyle style_of(const Label& label, Color color, double px) {
  TextStyle style{label.font.scaled(px), label.anchor, color, label.wrap_width};
  if (label.line_spacing) style.line_spacing = *label.line_spacing * px;
  return style;
}

}  // namespace

void draw_label(Canvas& gui, const Label& label, Relief relief) {
  const double px = design_pixel(gui);
  // The shadow goes first so that the face covers it.
  gui.text(label.text, label.at + Vec2{px, px} * relief.shadow, style_of(label, black, px));
  gui.text(label.text, label.at + Vec2{px, px} * relief.face, style_of(label, label.face, px));
}

void draw_icon(Canvas& gui, const Icon& icon, Relief relief) {
  const Vec2 px = Vec2{1, 1} * design_pixel(gui);
  gui.sprite(*icon.sprite, icon.shadow_frame, icon.at + px * relief.shadow, px * icon.scale,
             icon.shadow, icon.angle);
  gui.sprite(*icon.sprite, icon.face_frame, icon.at + px * relief.face, px * icon.scale, icon.face,
             icon.angle);
}

void draw_picture(Canvas& gui, const Sprite& sprite, int frame, Vec2 at) {
  gui.sprite(sprite, frame, at, Vec2{1, 1} * design_pixel(gui));
}

Icon checkbox(Vec2 at, bool ticked) {
  return {&sprites::menu_checkboxes, at, ticked ? 2 : 0, ticked ? 3 : 1};
}

double Layout::text_width(std::string_view text, Font font) const {
  return typesetter.width(font.scaled(px), text);
}

// Lines end at '#', and the widest decides: 600 pixels in a width of 450 scale the font by 0.75.
// The result stays in design pixels, since measuring and drawing apply `px` themselves.
Font Layout::fitted(std::string_view text, Font font, double width) const {
  double natural = 0;  // of the widest line
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('#', start), text.size());
    natural = std::fmax(natural, text_width(text.substr(start, end - start), font));
    // With no '#' left, `end` is the text's length, so this step ends the loop.
    start = end + 1;
  }
  return natural > width ? font.scaled(width / natural) : font;
}

Rect Layout::bounds(const Label& label) const {
  const auto lines = lay_out_text(typesetter, label.text, label.at, style_of(label, white, px));
  // The union grows from the first line, so the layout must yield at least one.
  Rect all = lines.front().bounds;
  for (const DrawnText& line : lines) all = all.joined(line.bounds);
  return all;
}

Rect Layout::bounds(const Icon& icon) const {
  return icon.sprite->bounds(icon.at, Vec2{px, px} * icon.scale);
}

Label corner_label(const Layout& layout, std::string text) {
  return {.text = std::move(text),
          .at = {layout.width * 139.4 / 140, layout.height + layout.px},
          .anchor = anchor::bottom_right};
}

}  // namespace morvel
