#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace morvel {

/// The keys that have a use. Any other letter or digit arrives under its capital's ASCII code.
enum class Key : std::uint8_t {
  None = 0,
  Other = 1,
  Backspace = 8,
  Enter = 13,
  Escape = 27,
  Space = 32,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  A = 'A',
  C = 'C',
  D = 'D',
  R = 'R',
  S = 'S',
  T = 'T',
  W = 'W',
  F2 = 113,
  F3 = 114,
  F5 = 116,
  F11 = 122,
};

/// A finger is the left button.
enum class MouseButton { Left, Right };

namespace event {

struct KeyChange {
  Key key;
  bool down;
};
struct Typed {
  std::string text;
};
/// Backspace as the text sees it: it repeats while the key is held.
struct Erased {};
struct PointerAt {
  Vec2 position;
};
/// The travel of a held pointer.
struct PointerTravel {
  Vec2 distance;
};
struct ButtonChange {
  MouseButton button;
  bool down;
};
struct Wheel {
  int notches;  // positive is down
};
struct FocusLost {};

}  // namespace event

using InputEvent =
    std::variant<event::KeyChange, event::Typed, event::Erased, event::PointerAt,
                 event::PointerTravel, event::ButtonChange, event::Wheel, event::FocusLost>;

/// What the platform measured of the last frames.
struct FrameTiming {
  double step_seconds = 1.0 / 1000;
  double draw_seconds = 0;
  double rate_reached = 30;  // steps in the last second

  /// How many frames a second there could be without waiting for the next step.
  double real_rate() const { return 1 / std::fmax(step_seconds + draw_seconds, 1e-6); }
};

/// Everything that happened since the last step, in order.
struct InputFrame {
  std::vector<InputEvent> events;
  FrameTiming timing;
};

}  // namespace morvel
