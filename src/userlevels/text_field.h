#pragma once

#include "menus/controls.h"
#include "shell/keyboard_overlay.h"

namespace morvel {

struct TextFieldKind {
  Field field;
  double top;
  Text caption;
  OnScreenKeyboard::Keys keys;
  std::string_view signs;  // allowed besides the letters and digits that `keys` has
  std::size_t longest;
  std::string (*value)(const UserLevelState&);
  /// The text holds a letter or a digit. A refusal is silent, and the old value stays.
  void (*store)(Game&, std::string text);
};

extern const TextFieldKind leveleditor_lee_title;
extern const TextFieldKind leveleditor_ledesc_title;
extern const TextFieldKind leveleditor_lemoves_title;

/// A release starts the editing, in the typed-text buffer; Enter or another release submits it.
class TextField final : public TextButton {
 public:
  TextField(Game& game, const TextFieldKind& kind) : TextButton(game), kind(kind), overlay(game) {}

  void key_held(Key) override { caret.restart(); }
  void key_pressed(Key key) override;
  void mouse_release() override;
  void step() override;
  void draw_gui_end(Canvas& gui) const override;
  void room_end() override { overlay.close(); }

 private:
  Label label() const override;
  bool is_edited() const { return game.userlevels.editing == kind.field; }
  bool is_grey() const;
  std::string filtered(std::string_view text) const;
  void start_editing();
  void submit();

  const TextFieldKind& kind;
  Caret caret;
  KeyboardOverlay overlay;
};

}  // namespace morvel
