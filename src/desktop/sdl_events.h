#pragma once

#include <vector>

#include "desktop/desktop_window.h"
#include "engine/input_events.h"

namespace morvel {

/// What one of SDL's events means to the engine; often nothing.
std::vector<InputEvent> translate(const SDL_Event& raw, const DesktopWindow& window);

}  // namespace morvel
