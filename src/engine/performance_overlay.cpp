/*
 * Draws the stepping and drawing times end to end as one bar, with both in milliseconds as text.
 */
#include "engine/performance_overlay.h"

#include "engine/numbers.h"

namespace morvel {

void draw_performance_overlay(Canvas& gui, double window_width, const FrameTiming& timing,
                              double step_rate) {
  constexpr double height = 16;
  // The full width stands for one step's time: at 50 steps a second, 0.005 seconds fill 0.005 * 50
  // = a quarter of it.
  const double stepping = timing.step_seconds * step_rate * window_width;
  const double drawing = timing.draw_seconds * step_rate * window_width;
  gui.rectangle({0, 0, window_width, height}, black.with_alpha(0.6));
  gui.rectangle({0, 0, stepping, height}, Color::rgb(220, 60, 60));
  gui.rectangle({stepping, 0, stepping + drawing, height}, Color::rgb(190, 140, 20));
  gui.text("step " + number_text(timing.step_seconds * 1000) + " ms  draw " +
               number_text(timing.draw_seconds * 1000) + " ms ",
           {window_width, height}, {.font = default_font, .anchor = anchor::bottom_right});
}

}  // namespace morvel
