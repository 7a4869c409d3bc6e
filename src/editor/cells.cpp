/*
 * Makes the editor's board out of stage objects, and keeps its rules as they are created, step and
 * collide. A table indexed by block code gives each cell its look, and also tells what a slab or a
 * frame should take to be standing at a place. There is no grid to look things up in, so questions
 * about other cells are searches through the stage.
 */
#include "editor/cells.h"

#include <algorithm>

#include "editor/dialogs.h"
#include "world/shapes.h"

namespace morvel {
namespace {

// A null member is a part that is not drawn, so a look may have a slab, a shape, a frame or
// nothing at all.
struct CellLook {
  const Texture* slab = nullptr;
  const Texture* frame = nullptr;  // its bars
  void (*shape)(Scene& scene, Vec2 at, bool lit) = nullptr;
  shapes::Standing standing = shapes::Standing::Nothing;  // on the floor beneath
};

// `CellLook::shape` is a plain function pointer and cannot carry textures along, so they are
// template arguments and each pair makes a function of its own.
template <const Texture& top, const Texture& sides>
void plate(Scene& scene, Vec2 at, bool lit) {
  shapes::plate(scene, at, top, sides, false, lit);
}

constexpr CellLook edit_floor{.slab = &textures::floor};
constexpr CellLook edit_defaultcube{.shape = shapes::solid_block,
                                    .standing = shapes::Standing::SolidBlock};
constexpr CellLook edit_unstablefloor{.slab = &textures::unstable_floor};
// With all members at their defaults nothing is drawn, and the place looks like a hole.
constexpr CellLook edit_removefloor{};
constexpr CellLook edit_bridge{.slab = &textures::bridge};
constexpr CellLook edit_bridgetrigger{.shape = plate<textures::bridge, textures::bridge>,
                                      .standing = shapes::Standing::Plate};
constexpr CellLook edit_player{
    .shape = [](Scene& s, Vec2 at, bool) { shapes::player_cube(s, at); }};
constexpr CellLook edit_finish{.shape = [](Scene& s, Vec2 at, bool) { shapes::finish_cube(s, at); },
                               .standing = shapes::Standing::FinishCube};
constexpr CellLook edit_portal{.shape = shapes::portal, .standing = shapes::Standing::Portal};
constexpr CellLook edit_killcube{.shape = shapes::restart_cube,
                                 .standing = shapes::Standing::RestartCube};
constexpr CellLook edit_oneuse{.frame = &textures::oneuse_frame,
                               .standing = shapes::Standing::Frame};
constexpr CellLook edit_door{.frame = &textures::door_frame, .standing = shapes::Standing::Frame};
constexpr CellLook edit_doortrigger{
    .shape = plate<textures::door_closed, textures::door_activator_side>,
    .standing = shapes::Standing::Plate};

// By block code.
constexpr CellLook looks[block_count] = {
    edit_floor,         edit_defaultcube, edit_unstablefloor, edit_removefloor, edit_bridge,
    edit_bridgetrigger, edit_player,      edit_finish,        edit_portal,      edit_killcube,
    edit_oneuse,        edit_door,        edit_doortrigger};

}  // namespace

EditorCell::EditorCell(Game& game, Vec2 centre, Cell content) : Object(game), content(content) {
  position = centre;
  contact_radius = within_cell;
}

void EditorCell::create() {
  // The cell must leave itself out of the search, or a lone player cube could be refused on its
  // own account.
  const auto is_another_player = [&](const EditorCell& other) {
    return &other != this && other.content.block == Block::Player;
  };
  if (content.block == Block::Player && game.stage.find<EditorCell>(is_another_player)) {
    // It is the newcomer that goes; the cube already on the board stays.
    refuse(Dialog::SecondPlayer);
  }
}

void EditorCell::step() {
  // Only a portal with a link above 0 is checked, and once accepted it is not checked again.
  if (content.block != Block::Portal || content.link <= 0 || got) return;
  const auto is_partner = [&](const EditorCell* other) {
    return other->got && other->content == content;
  };
  // Only accepted portals count, and this one is not accepted yet. With none or one of the same
  // content it gets in; with two it is the third and is refused. Portals that arrive together are
  // therefore settled one by one, in the order in which they step.
  got = std::ranges::count_if(game.stage.all<EditorCell>(), is_partner) < 2;
  if (!got) refuse(Dialog::ThirdPortal);
}

void EditorCell::collisions() {
  // A block that stands on the floor leaves it there. One that takes the floor's place removes the
  // floor cell it touches, so that the two are not drawn over each other.
  if (!replaces_floor(content.block)) return;
  for (EditorCell* other : game.stage.touching<EditorCell>(*this)) {
    if (other->content.block == Block::Floor) other->destroy();
  }
}

void EditorCell::draw(Scene& scene) const {
  const CellLook& look = looks[static_cast<int>(content.block)];
  if (look.slab) draw_slab(scene, *look.slab);
  if (look.shape) look.shape(scene, position, game.shell.lighting == 1);
  if (look.frame) {
    // The callback tells the frame whether another place holds a framed cell too. One-use blocks
    // and doors both count, since they share the same standing.
    shapes::frame(scene, position, *look.frame, game.shell.lighting == 1,
                  [&](Vec2 place) { return standing_at(place) == shapes::Standing::Frame; });
  }
}

void EditorCell::refuse(Dialog reason) {
  destroy();
  open_dialog(game, reason);
}

shapes::Standing EditorCell::standing_at(Vec2 place) const {
  const auto standing = [](const EditorCell& cell) {
    return looks[static_cast<int>(cell.content.block)].standing;
  };
  // One place may hold both a floor and the block on it. Skipping cells that stand as nothing
  // finds the block and passes over the floor, whichever the search meets first.
  const EditorCell* on_it = game.stage.find<EditorCell>([&](const EditorCell& other) {
    return other.position == place && standing(other) != shapes::Standing::Nothing;
  });
  return on_it ? standing(*on_it) : shapes::Standing::Nothing;
}

void EditorCell::draw_slab(Scene& scene, const Texture& texture) const {
  shapes::slab(
      scene, position, texture, game.shell.lighting == 1,
      [&](Vec2 place) {
        // Only a cell with the same block counts as more of this slab; a bridge next to a plain
        // floor does not.
        return game.stage.find<EditorCell>([&](const EditorCell& other) {
          return other.position == place && other.content.block == content.block;
        });
      },
      standing_at(position));
}

void edit_clearspot::collisions() {
  for (EditorCell* cell : game.stage.touching<EditorCell>(*this)) cell->destroy();
}

void edit_clearspot::end_step() {
  // The new floor comes after the collisions, in which it would have been erased with the rest.
  // The eraser removes itself, so it works only once.
  destroy();
  game.create<EditorCell>(position, Cell{});
}

void build_editor_board(Game& game, const Board& board) {
  for (const Place place : serpentine_order) {
    const Cell& cell = board[place];
    // A block that leaves the floor in place gets two objects, itself and a plain floor under it.
    // The first test keeps a floor from being made twice.
    if (cell.block != Block::Floor) game.create<EditorCell>(centre_of(place), cell);
    if (!replaces_floor(cell.block)) game.create<EditorCell>(centre_of(place), Cell{});
    for (const Direction direction : all_directions) {
      const Place beyond = neighbour(place, direction);
      // Only places at the rim have neighbours off the board; one in a corner puts up a post for
      // each side that lies outside.
      if (!beyond.on_board()) game.create<edit_edge>(centre_of(beyond));
    }
  }
}

}  // namespace morvel
