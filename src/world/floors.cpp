/*
 * Holds the cube up and lets unstable floors drop behind it. Both kinds of floor pass a touch to
 * the cube, which counts it for its own floor test. An unstable floor also notes the touch in
 * `departure`; once the cube has gone, its step swaps it for a sinking piece that supports
 * nothing.
 */
#include "world/floors.h"

#include "common/preferences.h"
#include "world/obj_playercube.h"
#include "world/shapes.h"

namespace morvel {

void obj_solidfloor::touched_by(obj_playercube& cube) { cube.touch_floor(); }

void obj_solidfloor::draw(Scene& scene) const {
  shapes::slab(
      scene, position, textures::floor, lit(),
      [&](Vec2 place) { return object_at_pos<obj_solidfloor>(game.stage, place); },
      standing_at(game.stage, position));
}

void obj_unstablefloor::step() {
  if (!departure.has_come()) return;
  game.create<obj_unstablefloorfalling>(position);
  destroy();
}

void obj_unstablefloor::touched_by(obj_playercube& cube) {
  departure.touched();
  cube.touch_floor();
}

void obj_unstablefloor::draw(Scene& scene) const {
  shapes::slab(scene, position, textures::unstable_floor, lit(),
               [&](Vec2 place) { return object_at_pos<obj_unstablefloor>(game.stage, place); });
}

void obj_unstablefloorfalling::create() {
  // Read now, so that a change of the preference shows on the next floor that falls.
  if (prefs::rm.stored(game.files) == 1) return destroy();
  sde = game.platform.device.random(0, 6);
}

void obj_unstablefloorfalling::step() {
  falling += 3;
  // Starting from 13, the 60th step reaches 193 and ends the fall.
  if (falling >= 192) destroy();
  // Testing for exactly -1 plays the sound once: a draw of 0 sounds in the first step, a draw of 3
  // in the fourth.
  if (--sde == -1) game.play_effect(sounds::suns);
}

void obj_unstablefloorfalling::draw(Scene& scene) const {
  const Box piece = shapes::column(position, cell_pitch / 2, -falling - 1, -falling);
  if (lit()) {
    scene.box(piece, {textures::unstable_floor, true});
  } else {
    scene.face(piece, Side::Top, {textures::unstable_floor});
  }
}

}  // namespace morvel
