#pragma once

#include "common/game.h"

// The camera circles the centre of the board in 120 steps, and always looks at it.

namespace morvel {

inline constexpr double camera_pitch = 44;

/// Any number of steps, brought into 1 to 120.
int wrapped_camera_step(long step);

Vec3 camera_eye(const PlayState& play);

void turn_camera_by_key(Game& game, Key key);
/// Once a step: takes up the camera's step, then lets the mouse turn it for the next.
void advance_orbit(Game& game);
/// The pointer is held for as long as the mouse turns the camera.
bool mouse_turns_camera(const Game& game);
/// How far the mouse has moved in this step, in tens of pixels.
Vec2 mouse_displacement(const Game& game);

/// The backdrop, and the projection, light and tint for all that is drawn after it.
void set_up_scene(const Game& game, Scene& scene, bool board_visible);

}  // namespace morvel
