#include "editor/cells.h"

#include <algorithm>

#include "editor/dialogs.h"
#include "world/shapes.h"

namespace morvel {

EditorCell::EditorCell(Game& game, Vec2 centre, Cell content) : Object(game), content(content) {
  position = centre;
  contact_radius = within_cell;
}

void EditorCell::create() {
  const auto is_another_player = [&](const EditorCell& other) {
    return &other != this && other.content.block == Block::Player;
  };
  if (content.block == Block::Player && game.stage.find<EditorCell>(is_another_player)) {
    refuse(Dialog::SecondPlayer);
  }
}

void EditorCell::step() {
  if (content.block != Block::Portal || content.link <= 0 || got) return;
  const auto is_partner = [&](const EditorCell* other) {
    return other->got && other->content == content;
  };
  got = std::ranges::count_if(game.stage.all<EditorCell>(), is_partner) < 2;
  if (!got) refuse(Dialog::ThirdPortal);
}

void EditorCell::collisions() {
  if (!replaces_floor(content.block)) return;
  for (EditorCell* other : game.stage.touching<EditorCell>(*this)) {
    if (other->content.block == Block::Floor) other->destroy();
  }
}

void EditorCell::draw(Scene& scene) const {
  const bool lit = game.shell.lighting;
  switch (content.block) {
    case Block::Floor: return draw_slab(scene, textures::floor);
    case Block::Solid: return shapes::solid_block(scene, position, lit);
    case Block::UnstableFloor: return draw_slab(scene, textures::unstable_floor);
    case Block::Empty: return;
    case Block::Bridge: return draw_slab(scene, textures::bridge);
    case Block::BridgeActivator:
      return shapes::plate(scene, position, textures::bridge, textures::bridge, false, lit);
    case Block::Player: return shapes::player_cube(scene, position);
    case Block::Finish: return shapes::finish_cube(scene, position);
    case Block::Portal: return shapes::portal(scene, position, lit);
    case Block::RestartCube: return shapes::restart_cube(scene, position, lit);
    case Block::OneUse: return shapes::frame(scene, position, textures::oneuse_frame, lit);
    case Block::Door: return shapes::frame(scene, position, textures::door_frame, lit);
    case Block::DoorActivator:
      return shapes::plate(scene, position, textures::door_closed, textures::door_activator_side,
                           false, lit);
  }
}

void EditorCell::refuse(Dialog reason) {
  destroy();
  open_dialog(game, reason);
}

void EditorCell::draw_slab(Scene& scene, const Texture& texture) const {
  shapes::slab(scene, position, texture, game.shell.lighting, [&](Vec2 place) {
    return game.stage.find<EditorCell>([&](const EditorCell& other) {
      return other.position == place && other.content.block == content.block;
    });
  });
}

void edit_clearspot::collisions() {
  for (EditorCell* cell : game.stage.touching<EditorCell>(*this)) cell->destroy();
}

void edit_clearspot::end_step() {
  destroy();
  game.create<EditorCell>(position, Cell{});
}

void build_editor_board(Game& game, const Board& board) {
  for (const Place place : serpentine_order) {
    const Cell& cell = board[place];
    if (cell.block != Block::Floor) game.create<EditorCell>(centre_of(place), cell);
    if (!replaces_floor(cell.block)) game.create<EditorCell>(centre_of(place), Cell{});
    for (const Direction direction : all_directions) {
      const Place beyond = neighbour(place, direction);
      if (!beyond.on_board()) game.create<edit_edge>(centre_of(beyond));
    }
  }
}

}  // namespace morvel
