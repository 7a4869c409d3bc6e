#pragma once

#include <algorithm>

namespace morvel {

/// Says when each step is due. Times are in seconds.
class FramePacer {
 public:
  double due() const { return next; }

  /// Sets the time of the next step. A small delay is made up for; a stall is not.
  void stepped(double now, double step_rate) {
    constexpr double largest_debt = 1.0 / 30;
    next = std::max(next + 1 / step_rate, now - largest_debt);
  }

  /// When the next step is due already, the picture gives way to it, but never for long. That
  /// keeps the pace on a display whose refresh is slower than the steps.
  bool has_time_to_draw(double now) {
    constexpr double longest_wait_for_a_picture = 1.0 / 20;
    if (now >= next && now - last_picture < longest_wait_for_a_picture) return false;
    last_picture = now;
    return true;
  }

 private:
  double next = 0;
  double last_picture = -1;
};

}  // namespace morvel
