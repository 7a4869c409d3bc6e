#pragma once

#include "common/game.h"

namespace morvel {

/// A magnifier: while the right button is held, the room is seen enlarged around the pointer.
class acs_zoom final : public Object {
 public:
  using Object::Object;

  void global_mouse_press(MouseButton button) override { magnify(button, true); }
  void global_mouse_release(MouseButton button) override { magnify(button, false); }

  void step() override {
    constexpr double magnification = 2;
    position = game.room_pointer();
    // What is under the pointer stays under it.
    game.views[1].region = Rect::from(position - position / magnification,
                                      game.views[0].region.size() / magnification);
  }

 private:
  void magnify(MouseButton button, bool on) {
    if (button != MouseButton::Right) return;
    game.views[0].visible = !on;
    game.views[1].visible = on;
  }
};

}  // namespace morvel
