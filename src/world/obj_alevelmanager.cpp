/*
 * Turns the played level file into objects when the manager is created, and hands that level to
 * the editor on F5 in debug mode. Each cell yields at most one object for its block and then,
 * unless the block replaces it, a solid floor at the same centre. Linked blocks receive the cell's
 * link, by which they later recognise their signals.
 */
#include "world/obj_alevelmanager.h"

#include "world/activator.h"
#include "world/blocks.h"
#include "world/floors.h"
#include "world/obj_bridge.h"
#include "world/obj_door.h"
#include "world/obj_playercube.h"
#include "world/obj_portal.h"

namespace morvel {

void obj_alevelmanager::create() {
  const IniFile file = game.files.open(played_level_file);
  const Board board = read_board(*file);
  // The order matters if a board has several start cells: the first one built makes the cube, and
  // later ones add a light and destroy themselves.
  for (const Place place : serpentine_order) build(board[place], centre_of(place));
}

void obj_alevelmanager::key_released(Key key) {
  if (key == Key::F5 && game.play.debugmodeactive) open_level_in_editor(game);
}

void obj_alevelmanager::build(const Cell& cell, Vec2 centre) {
  switch (cell.block) {
    // Nothing stands on these two; whether they get a floor rests with the test after the switch.
    case Block::Floor:
    case Block::Empty: break;
    case Block::Solid: game.create<obj_defaultcube>(centre); break;
    case Block::UnstableFloor: game.create<obj_unstablefloorspawn>(centre); break;
    case Block::Bridge: game.create<obj_bridge>(centre, cell.link); break;
    case Block::BridgeActivator:
      game.create<Activator>(centre, obj_bridgetrigger, cell.link);
      break;
    case Block::Player: game.create<obj_playerspawn>(centre); break;
    case Block::Finish: game.create<obj_finishcube>(centre); break;
    case Block::Portal: game.create<obj_portal>(centre, cell.link); break;
    case Block::RestartCube: game.create<obj_killcube>(centre); break;
    case Block::OneUse: game.create<obj_oneuse>(centre); break;
    case Block::Door: game.create<obj_door>(centre, cell.link); break;
    case Block::DoorActivator: game.create<Activator>(centre, obj_doortrigger, cell.link); break;
  }
  if (!replaces_floor(cell.block)) game.create<obj_solidfloor>(centre);
}

void open_level_in_editor(Game& game) {
  // This replaces whatever level the editor's file held.
  game.files.copy(played_level_file, edited_level_file);
  game.go_to(Room::EditRoom);
}

}  // namespace morvel
