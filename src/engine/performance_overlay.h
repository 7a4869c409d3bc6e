#pragma once

#include "engine/canvas.h"
#include "engine/input_events.h"

namespace morvel {

/// A bar along the top of the window: the shares of a step's time that stepping and drawing take.
void draw_performance_overlay(Canvas& gui, double window_width, const FrameTiming& timing,
                              double step_rate);

}  // namespace morvel
