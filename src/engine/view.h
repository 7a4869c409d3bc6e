#pragma once

#include "engine/geometry.h"

namespace morvel {

/// A part of the room, shown stretched over the whole window.
struct View {
  Rect region;
  bool visible = false;

  Vec2 zoom(Vec2 window) const { return window / region.size(); }
  Vec2 to_window(Vec2 point, Vec2 window) const { return (point - region.corner()) * zoom(window); }
  Rect to_window(const Rect& area, Vec2 window) const {
    return Rect::from(to_window(area.corner(), window), area.size() * zoom(window));
  }
  Vec2 to_room(Vec2 pixel, Vec2 window) const {
    if (window.x <= 0 || window.y <= 0) return region.corner();
    return region.corner() + pixel * region.size() / window;
  }
};

}  // namespace morvel
