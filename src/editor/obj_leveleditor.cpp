/*
 * Hands the engine's handlers for the editor on to its parts and holds little logic of its own.
 * Keys move the cursor, start a placement and feed the dialogs. The parts then advance in the
 * begin, step and end phases. Nearly everything is gated by the pause state, the save walk and the
 * placement under way, so that two of them do not work on the board at once.
 */
#include "editor/obj_leveleditor.h"

#include "common/depths.h"
#include "editor/cells.h"
#include "world/steering.h"

namespace morvel {

obj_leveleditor::obj_leveleditor(Game& game) : LightTarget(game, depths::editor) {
  contact_radius = within_cell;
}

void obj_leveleditor::create() {
  cursor.jump_to(serpentine_order.front());
  game.create<obj_lightbulb>(position - Vec2{0, 21});
  build_editor_board(game, walk.load());
}

void obj_leveleditor::begin_step() {
  placement.begin_step();
  dialogs.begin_step();
}

void obj_leveleditor::key_held(Key key) {
  if (is_free()) cursor.start_move(direction_for(key, game.play.cameradirection));
}

void obj_leveleditor::key_pressed(Key key) {
  // A direction key hides the block list even when the cursor is not free to move.
  if (direction_for(key, game.play.cameradirection) != Direction::None) blocks.hide();
  if (key == Key::Space && is_editing()) place_block();
  dialogs.key_pressed(key);
}

void obj_leveleditor::key_released(Key key) {
  if (key == Key::F5 && game.play.debugmodeactive) walk.start();
}

void obj_leveleditor::global_mouse_release(MouseButton button) {
  if (button == MouseButton::Left) dialogs.pointer_released();
}

void obj_leveleditor::wheel(int way) {
  if (is_editing() && !placement.is_under_way()) blocks.wheel(way);
}

void obj_leveleditor::step() {
  cursor.step();
  blocks.step();
}

void obj_leveleditor::end_step() {
  fill.end_step();
  walk.end_step();
  dialogs.end_step();
}

void obj_leveleditor::draw(Scene& scene) const {
  if (!is_saving()) cursor.draw(scene);
}

void obj_leveleditor::draw_gui(Canvas& gui) const {
  if (is_editing() && blocks.is_shown()) blocks.draw(gui);
  if (is_editing() && !is_saving() && !game.play.pendingexit) blocks.draw_current_block(gui);
  dialogs.draw(gui);
}

bool obj_leveleditor::is_free() const {
  return is_editing() && !game.console.chatopen && !is_saving() && !placement.is_under_way();
}

void obj_leveleditor::place_block() {
  // This and the hiding happen even if no placement starts, as when Space is pressed during an
  // earlier one.
  game.input.typed.clear();
  blocks.hide();
  if (is_free() && cursor.is_on_a_cell()) placement.start(position);
}

}  // namespace morvel
