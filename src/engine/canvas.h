#pragma once

#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/text_layout.h"
#include "engine/view.h"

namespace morvel {

/// Records flat drawing. The GUI's canvas counts in window pixels, the room's in room units.
class Canvas {
 public:
  Canvas(std::vector<FlatDrawing>& drawings, const Typesetter& typesetter, View view, Vec2 window)
      : drawings(drawings), typesetter(typesetter), view(view), window(window) {}

  Vec2 size() const { return view.region.size(); }

  /// A frame out of range wraps round.
  void sprite(const Sprite& sprite, int frame, Vec2 at, Vec2 scale, Color tint = white,
              double angle = 0);
  void text(std::string_view text, Vec2 at, const TextStyle& style);
  void polygon(std::vector<Vec2> corners, Color color, Blend blend = Blend::Normal);
  void rectangle(const Rect& area, Color color);
  void disc(Vec2 centre, double radius, Color color, Blend blend = Blend::Normal);
  void line(Vec2 from, Vec2 to, Color color);

  /// Covers the whole window.
  void fill(Color color) { rectangle(view.region, color); }
  /// Stretches the sprite over the whole window.
  void fill(const Sprite& picture, int frame, double alpha = 1);

 private:
  std::vector<FlatDrawing>& drawings;
  const Typesetter& typesetter;
  View view;
  Vec2 window;
};

}  // namespace morvel
