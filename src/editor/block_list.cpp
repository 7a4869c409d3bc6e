/*
 * Holds the chosen row of a table of block names and passes its block on to the editor. The wheel
 * and the pointer both choose through one method, which keeps the row and the editor's current
 * block in step. Drawing only reads the row, to highlight its name or to show that name alone.
 */
#include "editor/block_list.h"

#include <algorithm>

namespace morvel {
namespace {

struct Row {
  Block block;
  Text name;
};

// The order here is the order on screen. Each block needs a row, since `name_of` uses what it
// finds without a check.
constexpr Row rows[block_count] = {
    {Block::Empty, {"Empty Spot", "Punto Vacío", "Emplacement Vide"}},
    {Block::Floor, {"Default Floor", "Piso", "Plancher Normal"}},
    {Block::UnstableFloor, {"Unstable Floor", "Piso Inestable", "Plancher Instable"}},
    {Block::Solid, {"Solid Block", "Bloque Sólido", "Bloc Massif"}},
    {Block::Bridge, {"Bridge Block", "Puente", "Pont"}},
    {Block::BridgeActivator, {"Bridge Activator", "Activador de Puente", "Activateur de Pont"}},
    {Block::Player, {"Player Cube", "Jugador", "Joueur"}},
    {Block::Finish, {"Finish Cube", "Meta", "Fin"}},
    {Block::Portal, {"Portal Block", "Portal", "Portail"}},
    {Block::RestartCube, {"Restart Cube", "Reiniciar", "Redémarrer"}},
    {Block::OneUse, {"One Use Block", "Un Uso", "Une Utilisation"}},
    {Block::Door, {"Door Block", "Puerta", "Porte"}},
    {Block::DoorActivator, {"Door Activator", "Activador de Puerta", "Activateur de Porte"}},
};

/// In design pixels.
constexpr double top_of(int row) { return row == block_count ? 701 : 69 + 48.5833 * row; }

}  // namespace

const Text& name_of(Block block) { return std::ranges::find(rows, block, &Row::block)->name; }

void BlockList::wheel(int way) {
  // The choice stops at either end and does not wrap, but the list shows again even then.
  choose(std::clamp(cc + way, 0, block_count - 1));
  f = 1;
}

void BlockList::step() {
  // From 1, this takes 29 steps to bring the list down to hidden.
  if (f > 0) f -= 0.035;
  // Repeating the choice makes row 0 count before any input, and overrides a block set elsewhere.
  choose(cc);
}

void BlockList::choose_row_at_pointer() {
  const double y = game.room_pointer().y;
  for (int row = 0; row < block_count; ++row) {
    // On a border shared by two rows the later one wins; above 69 or below 701 the choice stays.
    if (y >= top_of(row) && y <= top_of(row + 1)) choose(row);
  }
}

void BlockList::choose(int row) {
  cc = row;
  game.editor.currentblockplace = rows[row].block;
}

void BlockList::draw(Canvas& gui) const {
  const Layout layout = game.layout();
  draw_picture(gui, sprites::gui_blocklist, 0, layout.at(0.5, 0));
  for (int row = 0; row < block_count; ++row) {
    draw_label(gui,
               {.text = game.say(rows[row].name),
                .at = layout.at(0.5, top_of(row)),
                .font = fonts::block_list,
                .face = row == cc ? white : Color::grey(192)},
               Relief::centred());
  }
}

void BlockList::draw_current_block(Canvas& gui) const {
  draw_label(gui, {game.say(rows[cc].name), game.layout().at(0.5, design_size.y / 1.1)},
             Relief::centred());
}

}  // namespace morvel
