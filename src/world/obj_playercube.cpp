#include "world/obj_playercube.h"

#include <utility>

#include "common/preferences.h"
#include "shell/awards.h"
#include "world/blocks.h"
#include "world/level_host.h"
#include "world/restart.h"
#include "world/scoring.h"
#include "world/shapes.h"
#include "world/steering.h"

namespace morvel {
namespace {

constexpr double speed = 1.5;
constexpr int fall_origin = 13;
constexpr int fall_speed = 3;
constexpr int end_of_fall = 96;
constexpr int scoring_frame = 4;

}  // namespace

void obj_playerspawn::create() {
  game.create<obj_lightbulb>(position - Vec2{0, 9});
  if (std::exchange(game.world.spawned, true)) return destroy();
  make_cube();
}

obj_playercube::obj_playercube(Game& game, Vec2 centre) : LightTarget(game) {
  position = centre;
  contact_radius = contact::player;
}

void obj_playercube::create() {
  begin_attempt(game);
  game.world.cube_position = position;
  game.log("Player cube spawned" + position_text(position));
  rm = prefs::rm.stored(game.files);
}

void obj_playercube::begin_step() {
  WorldState& world = game.world;
  if (stands()) test_floor();
  if (medisabled > 0) medisabled += fall_speed;
  if (world.restart == Restart::Requested) world.restart = Restart::UnderWay;
  world.resetting = medisabled >= end_of_fall || world.restart == Restart::UnderWay;
}

void obj_playercube::key_held(Key key) {
  const Direction direction = direction_for(key, game.play.cameradirection);
  if (direction == Direction::None) return;
  if (key != Key::S) onlyback = false;
  if (moving || !stands() || game.world.bump != 0 || game.world.newspawndelay != 0) return;
  moving = true;
  movetimer = cell_pitch;
  movedir = direction;
}

void obj_playercube::step() {
  WorldState& world = game.world;
  world.cube_position = position;
  if (std::exchange(forcefinish, false)) position = world.finish_position;
  world.movedir = movedir;
  if (world.onfloor > 2) world.onfloor = 1;  // only a portal leaves it so high
  count_input_delay();
  if (world.finishtimer == scoring_frame) finish();
  position = std::exchange(gogogo, {}).value_or(position);
  report_blocks_at_portal();
}

void obj_playercube::collisions() {
  int& finishtimer = game.world.finishtimer;
  const int before = finishtimer;
  for (Tile* tile : game.stage.touching<Tile>(*this)) tile->touched_by(*this);
  // A portal can pull the cube off the finish, and a count left halfway would lock Escape and R.
  if (finishtimer == before) finishtimer = before < scoring_frame ? 0 : before + 1;
}

void obj_playercube::end_step() {
  if (game.world.resetting) return restart_in_place(game);
  // The floor contact of the frame in which a move starts has not been counted.
  if (medisabled == 0 && movetimer == cell_pitch) ++game.world.onfloor;
  slide();
  advance_bump();
}

void obj_playercube::draw(Scene& scene) const {
  if (!invis) shapes::player_cube(scene, position, medisabled > 0 ? medisabled - fall_origin : 0);
}

bool obj_playercube::way_is_blocked() const {
  return movetimer > 0 && game.stage.blocked(*this, position + unit(movedir));
}

void obj_playercube::touch_floor() {
  if (stands() && game.world.onfloor <= 1) ++game.world.onfloor;
}

void obj_playercube::touch_finish() {
  if (game.world.restart != Restart::None) return;  // this attempt is already over
  if (!gm2r) ++game.world.finishtimer;
  game.stage.find<LevelHost>()->finish_touched();
}

void obj_playercube::slide_on_from(Vec2 centre, Direction direction) {
  if (invis || medisabled > 0) return;  // it is lost already
  position = centre;
  movedir = direction;
  movetimer = cell_pitch;
  moving = true;
}

void obj_playercube::vanish() {
  position = {};
  invis = true;
}

void obj_playercube::test_floor() {
  WorldState& world = game.world;
  if (std::exchange(world.specialperm, false) || --world.onfloor > 0) return;
  medisabled = fall_origin + 1;
  game.log("Player cube out of bounds");
  give_award(game, Award::Oops);
  game.play_effect(sounds::suns);
}

void obj_playercube::count_input_delay() {
  int& delay = game.world.newspawndelay;
  if (delay > 0) delay = (delay + 1) % 5;
}

void obj_playercube::finish() {
  // The move that brought the cube here is still sliding, and has not been counted yet.
  gm2r = !score_finish(game, game.world.moves + 1, onlyback);
  LevelHost& host = *game.stage.find<LevelHost>();
  if (gm2r) {
    game.world.finishtimer = 0;
    host.par_missed();
  } else {
    host.level_finished();
  }
}

void obj_playercube::report_blocks_at_portal() const {
  if (game.world.portals.portal <= 0) return;
  for (const Direction direction : all_directions) {
    if (object_at_pos<obj_oneusesolid>(game.stage, position + unit(direction) * contact::solid)) {
      game.log("########Problem detected########");
    }
  }
}

void obj_playercube::slide() {
  if (!moving) return;
  if (movetimer == 0) {
    ++game.world.moves;
    moving = false;
  } else if (!way_is_blocked()) {
    movetimer -= speed;
    position += unit(movedir) * speed;
  } else {
    moving = false;
    movetimer = 0;
    if (game.world.bump > 0) return;
    game.world.bump = 1;
    bumpdir = movedir;
  }
}

void obj_playercube::advance_bump() {
  int& bump = game.world.bump;
  // The sound follows the preference as the level started, the motion as this cube was made.
  if (bump == 1 && game.play.rm == 0) game.play_effect(sounds::sbum);
  if (rm == 1) bump = 0;
  if (bump == 0) return;
  // Two frames forward and four back at half the speed end exactly where they began.
  position += unit(bumpdir) * (++bump <= 3 ? speed : -speed / 2);
  bump %= 7;
}

}  // namespace morvel
