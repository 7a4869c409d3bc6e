/*
 * Ends one attempt and starts the next without leaving the room. `restart_in_place` removes the
 * old cube, restores the floors and blocks it used up, and has the start cell make a new cube,
 * whose `create` calls `begin_attempt`. That call clears `resetting`, so whatever reacts to the
 * flag must do so before then.
 */
#include "world/restart.h"

#include "common/save_file.h"
#include "shell/awards.h"
#include "world/blocks.h"
#include "world/floors.h"
#include "world/obj_playercube.h"

namespace morvel {
namespace {

void count_restart(Game& game) {
  SaveFile save{game.files};
  game.play.restarts = save.count_restart(game.play.levelid);
  if (game.play.restarts > 30) give_award(game, Award::Stuck);
  advance_award(game, Award::MadeAMistake, 0.001, 0.1);
}

void rebuild_what_the_cube_used_up(Game& game) {
  Stage& stage = game.stage;
  // Floors that are still intact go as well, or laying one at each marker would double them.
  stage.destroy_all<obj_unstablefloor>();
  stage.destroy_all<obj_unstablefloorfalling>();
  for (auto* marker : stage.all<obj_unstablefloorspawn>()) marker->lay_floor();
  for (auto* hardened : stage.all<obj_oneusesolid>()) {
    game.create<obj_oneuse>(hardened->position);
    hardened->destroy();
  }
}

}  // namespace

void begin_attempt(Game& game) {
  WorldState& world = game.world;
  world.moves = 0;
  world.newspawndelay = WorldState::new_cube_delay;
  world.bump = 0;
  // A floor test takes 1 and a floor contact gives it back, so a standing cube swings between 2
  // and 1. Without contact it falls at the second test.
  world.onfloor = 2;
  world.specialperm = false;
  world.restart = Restart::None;
  world.resetting = false;
  world.togglebridgeon = world.toggledoor = world.portals.portal = no_link;
  world.portals.exit = {};
  game.play.totalmoves = read_info(*game.files.open(played_level_file)).moves;
  game.platform.audio.stop_effect(sounds::spor3);
}

void restart_in_place(Game& game) {
  count_restart(game);
  // This has to precede `make_cube`, or the new cube would be destroyed with the old one.
  game.stage.destroy_all<obj_playercube>();
  rebuild_what_the_cube_used_up(game);
  game.stage.find<obj_playerspawn>()->make_cube();
  game.play.drawfade = 0;
  game.platform.audio.stop_effect(sounds::suns);
}

}  // namespace morvel
