/*
 * Raises `drawfade` on each call while the cube of a blind level moves unblocked, and clears it
 * while the cube rests with no moves made.
 */
#include "play/blind_mode.h"

#include "world/obj_playercube.h"

namespace morvel {

void darken_blind_level(Game& game) {
  constexpr double darkening = full_darkness / 8;
  if (game.play.gamemode != LevelMode::Blind) return;
  const auto* cube = game.stage.find<obj_playercube>();
  if (!cube) return;

  double& drawfade = game.play.drawfade;
  if (!cube->is_moving() && game.world.moves == 0) drawfade = 0;
  if (!cube->is_moving() || cube->way_is_blocked()) return;
  // The first moving call adds the step twice, 0 to 31.875 to 63.75, so 255 is reached on the
  // seventh.
  if (drawfade == 0) drawfade = darkening;
  if (game.world.restart == Restart::None && drawfade < full_darkness) drawfade += darkening;
}

}  // namespace morvel
