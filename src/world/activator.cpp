/*
 * Raises a bridge or door signal when the cube arrives on a plate and lowers it again later. Each
 * touch adds to a countdown that the step takes from. The plate thus stays pressed until the
 * touches cease, and can fire again after that.
 */
#include "world/activator.h"

#include <utility>

#include "engine/numbers.h"
#include "world/shapes.h"

namespace morvel {

void Activator::step() {
  if (game.world.resetting) state = {};
  if (switches_bridges()) game.world.bridgetoggle = state;
  if (state.toggle3 && --state.toggle2 == 0) state = {.toggle = state.toggle};
}

void Activator::touched_by(obj_playercube&) {
  if (switches_bridges() && game.world.restart != Restart::None) return;
  if (!state.toggle3) fire();
  state.toggle3 = true;
  ++state.toggle2;
}

void Activator::fire() {
  state.toggle = !state.toggle;
  game.world.*kind.signal = link;
  for (Activator* other : game.stage.all<Activator>()) {
    // Plates of this kind skip one lowering, because another one with the same link would
    // otherwise clear the signal before the bridges or doors read it in their next step.
    if (&other->kind == &kind) other->nope = true;
  }
  game.log(report(std::string{kind.name} + " activator triggered") + " with id of " +
           number_text(link));
}

void Activator::end_step() {
  LinkId& signal = game.world.*kind.signal;
  if (!std::exchange(nope, false) && signal == link) signal = no_link;
}

void Activator::draw(Scene& scene) const {
  shapes::plate(scene, position, kind.top, kind.sides, state.toggle3, lit());
}

}  // namespace morvel
