/*
 * Carries the cube between the portals of a link by a signal in `game.world.portals`. A touch
 * records the entry and raises the signal; in a later step a free partner takes it and sends the
 * cube sliding out of itself. `pigw` covers the case where no partner exists, and `wait` keeps a
 * portal just used from acting again at once.
 */
#include "world/obj_portal.h"

#include "engine/numbers.h"
#include "world/activator.h"
#include "world/obj_playercube.h"
#include "world/shapes.h"

namespace morvel {
namespace {

constexpr int wait_after_use = 15;
constexpr int pwaitadd = 6;         // every portal's wait after a bounce
constexpr int shortest_reuse = 12;  // steps; a link entered again sooner is a runaway loop
constexpr int doublecubeback = 2;   // a bounced cube's `onfloor`

}  // namespace

void obj_portal::begin_step() {
  if (game.world.resetting) {
    wait = pigw = 0;
    game.world.portals.pdid = no_link;
    game.world.portals.pdtimer = 0;
  }
  // After an entry, `pigw` drops from 2 to 1 in the next frame, whose step gives a partner its
  // chance to answer, and reaches 0 in the frame after.
  if (pigw > 0 && --pigw == 0 && !has_partner()) bounce_cube_back();
}

void obj_portal::step() {
  if (game.world.resetting) return;
  if (wait > 0) --wait;
  PortalState& portals = game.world.portals;
  // Without a partner the signal stays up, so the test on `entry` stops a portal from answering
  // itself once its wait is over.
  if (wait > 0 || !is_signalled(portals.portal, portalid) || portals.entry == position) return;

  portals.portal = no_link;
  portals.exit = position;
  wait = wait_after_use;
  if (game.stage.blocked(*this, position + unit(game.world.movedir) * cell_pitch)) {
    bounce_cube_back();
  } else {
    game.stage.find<obj_playercube>()->slide_on_from(position, game.world.movedir);
  }
}

void obj_portal::touched_by(obj_playercube& cube) {
  // A cube about to be replaced must not start a trip that its successor would finish.
  if (wait > 0 || game.world.resetting) return;
  wait = wait_after_use;
  pigw = 2;
  PortalState& portals = game.world.portals;
  portals.portal = portalid;
  portals.entry = position;
  ++game.world.onfloor;
  game.log(report("Portal triggered") + " with id of " + number_text(portalid));

  if (portals.pdtimer < shortest_reuse && is_signalled(portals.pdid, portalid)) {
    game.log("PORTAL ERROR!!! ID: " + number_text(portalid));
    // A vanished cube ignores `slide_on_from`, so the signal just raised cannot bring it back.
    cube.vanish();
  }
  portals.pdtimer = 0;
  portals.pdid = portalid;
  game.play_effect(sounds::spor3);
}

void obj_portal::draw(Scene& scene) const { shapes::portal(scene, position, lit()); }

bool obj_portal::has_partner() const {
  return game.stage.find<obj_portal>([&](const obj_portal& other) {
    return &other != this && is_signalled(other.portalid, portalid);
  });
}

void obj_portal::bounce_cube_back() {
  WorldState& world = game.world;
  game.stage.find<obj_playercube>()->slide_on_from(world.portals.entry, reversed(world.movedir));
  world.onfloor = doublecubeback;
  // The cube's next floor test passes without lowering `onfloor`.
  world.specialperm = true;
  // The loop covers this portal too, so its own longer wait has to be set afterwards.
  for (obj_portal* portal : game.stage.all<obj_portal>()) portal->wait = pwaitadd;
  wait = wait_after_use;
}

}  // namespace morvel
