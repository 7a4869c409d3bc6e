/*
 * Shows or hides a piece of floor. The step flips `disabled` on a signal of its link, and both the
 * support for the cube and the drawing follow that flag.
 */
#include "world/obj_bridge.h"

#include "world/activator.h"
#include "world/obj_playercube.h"
#include "world/shapes.h"

namespace morvel {

void obj_bridge::step() {
  // The reset is tested first, so a signal still up in this frame cannot flip the restored start
  // state.
  if (game.world.resetting) {
    disabled = !starts_on(bridgeid);
  } else if (is_signalled(game.world.togglebridgeon, bridgeid)) {
    disabled = !disabled;
    game.play_effect(sounds::sbri);
  }
}

void obj_bridge::touched_by(obj_playercube& cube) {
  if (!disabled) cube.touch_floor();
}

void obj_bridge::draw(Scene& scene) const {
  if (disabled) return;
  shapes::slab(scene, position, textures::bridge, lit(), [&](Vec2 place) {
    const auto* other = object_at_pos<obj_bridge>(game.stage, place);
    return other && !other->disabled;
  });
}

}  // namespace morvel
