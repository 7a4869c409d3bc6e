#pragma once

#include <functional>

#include "common/asset_names.h"
#include "common/board.h"
#include "engine/scene.h"

// The look of all that stands on the board, in play and in the editor. Each is drawn around the
// centre of its cell. `lit` is the graphics mode: without it there is no light and slabs have no
// sides.

namespace morvel::shapes {

/// A box with the same reach in x and y.
constexpr Box column(Vec2 at, double half_width, double bottom, double top) {
  return {{at.x - half_width, at.y - half_width, bottom},
          {at.x + half_width, at.y + half_width, top}};
}

/// What stands on a floor tile and hides the middle of its top.
enum class Standing {
  Nothing,
  SolidBlock,
  RestartCube,
  Portal,
  Frame,
  FilledFrame,
  Plate,
  FinishCube
};

/// A floor tile. It has no side wall where another of its kind stands next to it, and its top
/// leaves out what the shape that stands on it hides from the eye.
void slab(Scene& scene, Vec2 at, const Texture& texture, bool lit,
          const std::function<bool(Vec2)>& same_kind_at, Standing standing = Standing::Nothing);

void plate(Scene& scene, Vec2 at, const Texture& top, const Texture& sides, bool pressed, bool lit);

/// The twelve edges of a box that fills the cell. Where another frame, filled or not, stands next
/// to it, the two touch. A filled frame has a filling inside them.
void frame(Scene& scene, Vec2 at, const Texture& bars, bool lit,
           const std::function<bool(Vec2)>& framed_at, bool filled = false);
void filled_frame(Scene& scene, Vec2 at, const Texture& bars, const Texture& filling, bool lit,
                  const std::function<bool(Vec2)>& framed_at);

void solid_block(Scene& scene, Vec2 at, bool lit);
void restart_cube(Scene& scene, Vec2 at, bool lit);
void portal(Scene& scene, Vec2 at, bool lit);

// These two ignore the light, which makes them stand out.
void player_cube(Scene& scene, Vec2 at, double sunk = 0);
/// The swell is at least a quarter.
void finish_cube(Scene& scene, Vec2 at, double swell = 0.5);

}  // namespace morvel::shapes
