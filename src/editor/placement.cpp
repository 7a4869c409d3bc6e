/*
 * Puts blocks on the board by erasing first and creating in a later phase, for one cell or for all
 * of them. Both classes are small state machines that advance once a frame, Placement in the begin
 * step and BoardFill in the end step.
 */
#include "editor/placement.h"

#include "editor/cells.h"
#include "editor/dialogs.h"

namespace morvel {

void Placement::start(Vec2 cell) {
  placeblock = Stage::Erase;
  target = cell;
}

void Placement::begin_step() {
  switch (placeblock) {
    case Stage::Erase:
      game.create<edit_clearspot>(target);
      placeblock = Stage::Create;
      break;
    case Stage::Create: create_or_ask(); break;
    case Stage::Finish:
      if (placed.link != no_link) game.create<EditorCell>(target, placed);
      end();
      break;
    case Stage::Idle:
    case Stage::AwaitLink: break;
  }
}

void Placement::create_or_ask() {
  placed = {game.editor.currentblockplace};
  if (is_linked(placed.block)) {
    placeblock = Stage::AwaitLink;
    // The stage is set before the dialog is asked for, and stays there until answer() or end() is
    // called.
    return open_dialog(game, Dialog::EnterLink);
  }
  placeblock = Stage::Finish;
  if (placed.block != Block::Floor) game.create<EditorCell>(target, placed);
}

void Placement::answer(LinkId link) {
  placed.link = link;
  placeblock = Stage::Finish;
}

void Placement::end() {
  placeblock = Stage::Idle;
  game.input.simulate_release(Key::Space);  // while Space counts as held, Escape does not pause
}

void BoardFill::start(Cell cell) {
  for (const Place place : serpentine_order) game.create<edit_clearspot>(centre_of(place));
  filling = cell;
  editwait = 2;
}

void BoardFill::end_step() {
  // From 2, the first end step counts down to 1 and returns, and the second reaches 0 and fills.
  // An idle 0 returns before the decrement. A fill with Floor stops after the erasing.
  if (editwait == 0 || --editwait > 0 || filling.block == Block::Floor) return;
  for (int index = 0; index < cell_count; ++index) {
    game.create<EditorCell>(centre_of({index % board_side, index / board_side}), filling);
  }
}

}  // namespace morvel
