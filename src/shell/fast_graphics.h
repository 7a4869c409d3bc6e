#pragma once

#include "common/game.h"

namespace morvel {

/// Without `lighting` only every other step is drawn. A touch device that cannot keep up is
/// switched to that for the rest of the room.
class FastGraphics {
 public:
  void step(Game& game) {
    if (game.shell.lighting == 0) game.drawing_enabled = inc = !inc;
    watch_frame_rate(game);
  }

 private:
  void watch_frame_rate(Game& game) {
    constexpr int steps_between_samples = 5;
    constexpr int samples = 5;
    constexpr double lowest_bearable_rate = 19;

    if (++steps % steps_between_samples == 0) sum += game.timing().real_rate();
    if (steps < steps_between_samples * samples) return;
    if (game.shell.touchcontrols == 1 && sum / samples < lowest_bearable_rate) {
      game.shell.lighting = 0;
    }
    steps = 0;
    sum = 0;
  }

  bool inc = false;  // this step is drawn
  int steps = 0;
  double sum = 0;
};

}  // namespace morvel
