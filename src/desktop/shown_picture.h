#pragma once

#include "engine/draw_list.h"

namespace morvel {

/// What the window shows, so that a picture that it shows already is not drawn again: a menu that
/// stands still would otherwise be drawn anew thirty times a second.
class ShownPicture {
 public:
  /// True unless the window shows this very picture at this size, drawn the same way.
  bool differs(const DrawList& picture, Vec2 window, bool interpolate) const {
    return lost || window != shown_window || interpolate != shown_interpolated || picture != shown;
  }

  void show(const DrawList& picture, Vec2 window, bool interpolate) {
    shown = picture;  // into the room of the last one
    shown_window = window;
    shown_interpolated = interpolate;
    lost = false;
  }

  /// The window's pixels are gone or out of date: it was uncovered, resized or changed its mode.
  void forget() { lost = true; }

 private:
  bool lost = true;
  DrawList shown;
  Vec2 shown_window;
  bool shown_interpolated = false;
};

}  // namespace morvel
