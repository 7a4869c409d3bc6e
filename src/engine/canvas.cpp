/*
 * Turns drawing calls in the view's units into window pixels and appends them to the list in call
 * order. Rectangles, discs and lines all become polygons, so the conversion and the test for
 * invisible colours sit in one place for them.
 */
#include "engine/canvas.h"

#include <utility>

namespace morvel {

void Canvas::sprite(const Sprite& sprite, int frame, Vec2 at, Vec2 scale, Color tint,
                    double angle) {
  if (tint.alpha <= 0) return;
  // The remainder of a negative number is negative in C++, hence the second one: frame -1 of 4
  // gives -1, then 3, then 3.
  const int wrapped = (frame % sprite.frames + sprite.frames) % sprite.frames;
  drawings.emplace_back(DrawnSprite{&sprite, wrapped, view.to_window(at, window),
                                    scale * view.zoom(window), angle, tint});
}

void Canvas::text(std::string_view text, Vec2 at, const TextStyle& style) {
  TextStyle zoomed = style;
  zoomed.font = style.font.scaled(view.zoom(window).y);
  for (DrawnText& line : lay_out_text(typesetter, text, view.to_window(at, window), zoomed)) {
    if (!line.text.empty()) drawings.emplace_back(std::move(line));
  }
}

void Canvas::polygon(std::vector<Vec2> corners, Color color, Blend blend) {
  if (color.alpha <= 0) return;
  for (Vec2& corner : corners) corner = view.to_window(corner, window);
  drawings.emplace_back(DrawnShape{std::move(corners), color, blend});
}

void Canvas::rectangle(const Rect& area, Color color) {
  const auto [left, top, right, bottom] = area;
  polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, color);
}

void Canvas::disc(Vec2 centre, double radius, Color color, Blend blend) {
  std::vector<Vec2> rim;
  // Sixty corners, one every 6 degrees, stand in for the circle.
  for (int angle = 0; angle < 360; angle += 6) rim.push_back(centre + heading(angle) * radius);
  polygon(std::move(rim), color, blend);
}

void Canvas::line(Vec2 from, Vec2 to, Color color) {
  // Half a unit to either side makes the line one unit wide in the canvas's units, so it thickens
  // with the zoom.
  const Vec2 side = heading(angle_of(to - from) + 90) / 2;
  polygon({from - side, to - side, to + side, from + side}, color);
}

void Canvas::fill(const Sprite& picture, int frame, double alpha) {
  const Vec2 scale = view.region.size() / picture.size;
  // A sprite is placed by its origin, so the scaled origin is added to bring its top left onto the
  // region's corner.
  sprite(picture, frame, view.region.corner() + picture.origin * scale, scale,
         white.with_alpha(alpha));
}

}  // namespace morvel
