#pragma once

/// The order of drawing, from back to front. Whatever has no depth of its own stands at 0.
namespace morvel::depths {

inline constexpr double menu_background = 1000;
inline constexpr double screen_backdrop = 900;
inline constexpr double behind_camera = 201;
inline constexpr double camera = 200;  // sets the projection and the tint for the board
inline constexpr double before_camera = 199;
inline constexpr double list = 10;        // its bands pass beneath the screen's buttons
inline constexpr double editor = -11.95;  // the board shows through the cursor
inline constexpr double fade = -1000;
inline constexpr double shell = -2000;

}  // namespace morvel::depths
