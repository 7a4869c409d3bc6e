#pragma once

#include "editor/block_list.h"
#include "editor/dialog_panel.h"
#include "editor/placement.h"
#include "shell/keyboard_overlay.h"

namespace morvel {

/// Under the pause screen or the console the dialog is not shown: a refusal is then forgotten, and
/// only a placement that asks for its link asks again once the pause ends.
void open_dialog(Game& game, Dialog dialog);

/// Answers the keys and the pointer for the link-ID dialog, the messages and the block chooser.
class Dialogs {
 public:
  Dialogs(Game& game, Placement& placement, BlockList& blocks)
      : game(game), placement(placement), blocks(blocks), overlay(game) {}

  /// From the release of the pause screen's cube icon. A placement that waited for its link ends
  /// with the chooser.
  void open_block_chooser();

  void begin_step();
  void key_pressed(Key key);
  void pointer_released();
  void end_step();
  void draw(Canvas& gui) const;
  void draw_keyboard_overlay(Canvas& gui) const;
  void room_end() { overlay.close(); }

 private:
  Dialog open() const { return game.play.paused == Pause::Prompt ? game.editor.pt : Dialog::None; }
  void answer_link_key(Key key);
  void take_typed_digit();
  void take_on_screen_digits(std::string_view text);
  void close();

  Game& game;
  Placement& placement;
  BlockList& blocks;
  LinkEntry entry;
  DialogPart mouseh = DialogPart::None;  // under the pointer when the button was last held
  bool fwait = false;                    // the next release is the one that opened the chooser
  Caret caret;
  KeyboardOverlay overlay;
};

}  // namespace morvel
