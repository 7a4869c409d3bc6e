#pragma once

#include "common/board.h"
#include "engine/input_events.h"

namespace morvel {

/// Where W, A, S or D leads when the camera looks in a direction: W away from the viewer, D to the
/// right of the screen. `Direction::None` for any other key.
constexpr Direction direction_for(Key key, double cameradirection) {
  using enum Direction;
  const Direction ahead = cameradirection <= 45 || cameradirection > 315 ? PlusX
                          : cameradirection <= 135                       ? MinusY
                          : cameradirection <= 225                       ? MinusX
                                                                         : PlusY;
  switch (key) {
    case Key::W: return ahead;
    case Key::D: return turned(ahead, 1);
    case Key::S: return turned(ahead, 2);
    case Key::A: return turned(ahead, 3);
    default: return None;
  }
}

}  // namespace morvel
