/*
 * Calls the handlers of the instances for one frame, from the settled state in `Input` and not
 * from raw events. The hover flag kept in each instance turns the pointer's place into enter and
 * leave events, and the same flag then decides who receives a press or release of the left button.
 */
#include "engine/input_dispatch.h"

#include <cstdlib>
#include <utility>

namespace morvel {

void InputDispatch::run() const {
  send_keys();
  send_own_pointer_events();
  send_global_pointer_events();
}

void InputDispatch::send_keys() const {
  // Pointers to members let one loop serve all three conditions. Every held key is sent before the
  // first pressed one, so a fresh press reaches `key_held` first.
  const auto send = [&](bool Input::Switch::*condition, void (Instance::*handler)(Key)) {
    for (const auto& entry : input.keys()) {
      if (entry.second.*condition) roster.each([&](Instance& i) { (i.*handler)(entry.first); });
    }
  };
  send(&Input::Switch::held, &Instance::key_held);
  send(&Input::Switch::pressed, &Instance::key_pressed);
  send(&Input::Switch::released, &Instance::key_released);
}

void InputDispatch::send_own_pointer_events() const {
  // Every leave comes before any enter, for neighbours that share a hover flag.
  std::vector<Instance*> entered;
  roster.each([&](Instance& instance) {
    const auto area = instance.hit_area();
    const bool inside = area && area->contains(input.pointer());
    // The exchange stores the new flag and returns the old one; equal means no crossing. An
    // instance that loses its hit area counts as left.
    if (inside == std::exchange(instance.under_pointer, inside)) return;
    if (inside) {
      entered.push_back(&instance);
    } else {
      instance.mouse_leave();
    }
  });
  Stage::Roster{entered}.each([](Instance& instance) { instance.mouse_enter(); });

  const Input::Switch left = input.button(MouseButton::Left);
  if (!left.pressed && !left.released) return;
  roster.each([&](Instance& instance) {
    if (!instance.under_pointer) return;
    if (left.pressed) instance.mouse_press();
    if (left.released) instance.mouse_release();
  });
}

void InputDispatch::send_global_pointer_events() const {
  for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
    const auto [held, pressed, released] = input.button(button);
    if (held) roster.each([&](Instance& instance) { instance.global_mouse_held(button); });
    if (pressed) roster.each([&](Instance& instance) { instance.global_mouse_press(button); });
    if (released) roster.each([&](Instance& instance) { instance.global_mouse_release(button); });
  }
  const int way = input.wheel_notches() > 0 ? 1 : -1;
  // Three notches down make three calls with 1; with none, `way` is -1 but goes unused.
  for (int notch = 0; notch < std::abs(input.wheel_notches()); ++notch) {
    roster.each([&](Instance& instance) { instance.wheel(way); });
  }
}

}  // namespace morvel
