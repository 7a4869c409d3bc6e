/*
 * Opens and closes a doorway by destroying or creating the solid block inside it. `block` doubles
 * as the state, null meaning open. Signals and resets both go through `open` and `close`, which
 * also clear the countdown.
 */
#include "world/obj_door.h"

#include <utility>

#include "world/activator.h"
#include "world/shapes.h"

namespace morvel {

void obj_doorsolid::draw(Scene& scene) const {
  shapes::filled_frame(scene, position, textures::door_frame, textures::door_closed, lit(),
                       framed_at());
}

void obj_door::step() {
  // The wait lets a cube that is leaving the door for its activator get clear of it.
  constexpr int closing_steps = 5;

  if (game.world.resetting) return take_start_state();
  const bool signalled = is_signalled(game.world.toggledoor, doorid);
  if (block) {
    if (!signalled) return;
    open();
    game.play_effect(sounds::sdoo);
  } else if ((signalled || delay > 0) && ++delay == closing_steps) {
    // The signal's own step counts as 1, so the block appears four steps later. A second signal
    // meanwhile neither restarts nor cancels the count.
    close();
    game.play_effect(sounds::sdoo);
  }
}

void obj_door::draw(Scene& scene) const {
  if (!block) shapes::frame(scene, position, textures::door_frame, lit(), framed_at());
}

void obj_door::take_start_state() {
  // Opening first gives up an existing block; `close` alone would overwrite the pointer and leave
  // that block standing.
  open();
  if (!starts_on(doorid)) close();
}

void obj_door::open() {
  if (block) std::exchange(block, nullptr)->destroy();
  delay = 0;
}

void obj_door::close() {
  block = &game.create<obj_doorsolid>(position);
  delay = 0;
}

}  // namespace morvel
