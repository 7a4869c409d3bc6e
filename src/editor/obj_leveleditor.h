/*
 * Ties the editor's parts into one instance that the engine runs and the rest of the game reaches
 * through EditorLink. The parts share the game state, and some of them refer to each other.
 */
#pragma once

#include "editor/dialogs.h"
#include "editor/save_walk.h"
#include "play/editor_link.h"
#include "world/obj_lightbulb.h"

namespace morvel {

/// The level editor, and at the same time its cursor: its position is the cell being edited.
class obj_leveleditor final : public LightTarget, public EditorLink {
 public:
  explicit obj_leveleditor(Game& game);

  void create() override;
  void begin_step() override;
  void key_held(Key key) override;
  void key_pressed(Key key) override;
  void key_released(Key key) override;
  void global_mouse_release(MouseButton button) override;
  void wheel(int way) override;
  void step() override;
  // Collisions run after the step and before the end step, so the walk notes the cell under the
  // cursor before it moves the cursor on.
  void collisions() override { walk.note_cell_under(*this); }
  void end_step() override;
  void draw(Scene& scene) const override;
  void draw_gui(Canvas& gui) const override;
  void draw_gui_end(Canvas& gui) const override { dialogs.draw_keyboard_overlay(gui); }
  void room_end() override { dialogs.room_end(); }

  void start_save_walk() override { walk.start(); }
  bool is_saving() const override { return walk.is_under_way(); }
  void open_block_chooser() override { dialogs.open_block_chooser(); }
  void fill_board(Cell cell) override { fill.start(cell); }

 private:
  bool is_editing() const { return game.play.paused == Pause::Playing; }
  bool is_free() const;
  void place_block();

  // Members are built in this order: dialogs and walk take references to parts above them, so keep
  // those first.
  Cursor cursor{game, *this};
  BlockList blocks{game};
  Placement placement{game};
  BoardFill fill{game};
  Dialogs dialogs{game, placement, blocks};
  SaveWalk walk{game, cursor};
};

}  // namespace morvel
