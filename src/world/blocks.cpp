/*
 * Gives the blocks their behaviour: a one-use frame turns solid behind the cube, a kill cube asks
 * for a restart, and a finish cube passes its touches on to the cube. They meet through
 * `game.world`, where a requested restart becomes the `resetting` frame in which open frames
 * forget their touches.
 */
#include "world/blocks.h"

#include <algorithm>

#include "common/preferences.h"
#include "world/obj_playercube.h"
#include "world/shapes.h"

namespace morvel {

void obj_defaultcube::draw(Scene& scene) const { shapes::solid_block(scene, position, lit()); }

void obj_oneuse::step() {
  if (departure.has_come()) {
    destroy();
    game.create<obj_oneusesolid>(position);
    game.log(report("One use block triggered"));
    game.play_effect(sounds::oneu, 1);
  }
  if (game.world.resetting) {
    // A block that has just hardened is opened again with the others by the cube's restart.
    departure = {};
    game.log(report("One use block reset"));
  }
}

void obj_oneuse::touched_by(obj_playercube&) {
  // The old cube may still be here in the resetting frame, and counting its touch would harden the
  // block in the new attempt.
  if (!game.world.resetting) departure.touched();
}

void obj_oneuse::draw(Scene& scene) const {
  shapes::frame(scene, position, textures::oneuse_frame, lit(), framed_at());
}

void obj_oneusesolid::draw(Scene& scene) const {
  shapes::filled_frame(scene, position, textures::oneuse_frame, textures::oneuse_solid, lit(),
                       framed_at());
}

void obj_killcube::touched_by(obj_playercube&) {
  // The cube can overlap this block for several frames; the first touch makes the request and the
  // sound, and later ones end here.
  if (game.world.restart != Restart::None) return;
  game.world.restart = Restart::Requested;
  game.play_effect(sounds::sres);
}

void obj_killcube::draw(Scene& scene) const { shapes::restart_cube(scene, position, lit()); }

void obj_finishcube::create() {
  game.world.finish_position = position;
  rm = prefs::rm.stored(game.files);
}

void obj_finishcube::step() {
  if (rm == 0) phase = (phase + 1) % period;
}

void obj_finishcube::touched_by(obj_playercube& cube) { cube.touch_finish(); }

void obj_finishcube::draw(Scene& scene) const {
  // The value runs from 0.25 at phase 0 to 0.25 + 20 / 40 = 0.75 at phase 20 and back. With motion
  // reduced the phase stays at 10, a steady 0.5.
  shapes::finish_cube(scene, position, 0.25 + std::min(phase, period - phase) / 40.0);
}

}  // namespace morvel
