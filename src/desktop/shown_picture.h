#pragma once

#include "engine/draw_list.h"

namespace morvel {

/// What the window shows, so that a picture that it shows already is not drawn again: a menu that
/// stands still would otherwise be drawn anew thirty times a second. A new picture is drawn twice,
/// though. The first time may load images and wait for the driver; the second tells what drawing it
/// costs, which the frame rate goes on reporting for as long as it stands.
class ShownPicture {
 public:
  /// True if the window is to be given the picture.
  bool is_due(const DrawList& picture, Vec2 window, bool interpolate) const {
    return lost || times_shown < 2 || !is(picture, window, interpolate);
  }

  void show(const DrawList& picture, Vec2 window, bool interpolate) {
    lost = false;
    if (is(picture, window, interpolate)) {
      ++times_shown;
      return;
    }
    shown = picture;  // into the room of the last one
    shown_window = window;
    shown_interpolated = interpolate;
    times_shown = 1;
  }

  /// The window's pixels are gone or out of date: it was uncovered, resized or changed its mode.
  void forget() { lost = true; }

 private:
  bool is(const DrawList& picture, Vec2 window, bool interpolate) const {
    return times_shown > 0 && window == shown_window && interpolate == shown_interpolated &&
           picture == shown;
  }

  bool lost = true;
  int times_shown = 0;
  DrawList shown;
  Vec2 shown_window;
  bool shown_interpolated = false;
};

}  // namespace morvel
