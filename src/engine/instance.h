#pragma once

#include <optional>

#include "engine/canvas.h"
#include "engine/input_events.h"
#include "engine/scene.h"

namespace morvel {

/// Tells one class of instance from another.
using KindId = const void*;

template <class Kind>
KindId kind_id() {
  static const char tag{};
  return &tag;
}

/// Something that stands in a room. Its handlers are listed in the order of a frame.
class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  virtual void create() {}
  /// For the instances of the first room, after all of their create handlers.
  virtual void game_start() {}

  virtual void begin_step() {}

  virtual void key_held(Key) {}
  virtual void key_pressed(Key) {}
  virtual void key_released(Key) {}

  /// In window pixels. An instance without one gets none of the next four events.
  virtual std::optional<Rect> hit_area() const { return {}; }
  virtual void mouse_leave() {}
  virtual void mouse_enter() {}
  virtual void mouse_press() {}
  virtual void mouse_release() {}

  virtual void global_mouse_held(MouseButton) {}
  virtual void global_mouse_press(MouseButton) {}
  virtual void global_mouse_release(MouseButton) {}
  /// One notch: 1 down, -1 up.
  virtual void wheel(int) {}

  virtual void step() {}
  virtual void collisions() {}
  virtual void end_step() {}
  /// Where the frame's picture ends, whether the frame is drawn or not: for what is to change
  /// only once every instance has had the whole frame.
  virtual void frame_end() {}

  // Drawing changes nothing, so a frame that is not drawn plays like any other.
  virtual void draw(Scene&) const {}
  virtual void draw_gui_begin(Canvas&) const {}
  virtual void draw_gui(Canvas&) const {}
  virtual void draw_gui_end(Canvas&) const {}

  virtual void room_end() {}

  /// The instance gets no further event, and its memory lasts until the frame is over.
  void destroy() {
    if (destroyed) return;
    destroyed = true;
    on_destroy();
  }

  Vec2 position;
  double contact_radius = 0;  // half the width of its square; 0 touches nothing
  bool solid = false;
  double depth = 0;  // deeper instances are drawn first

 protected:
  /// Not called when the room ends.
  virtual void on_destroy() {}

 private:
  friend class Stage;
  friend class InputDispatch;

  KindId kind = nullptr;
  std::size_t rank = 0;
  bool destroyed = false;
  bool active = true;
  bool under_pointer = false;
};

}  // namespace morvel
