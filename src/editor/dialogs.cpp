/*
 * Runs the editor's dialogs from opening to answer, with the game paused while a prompt is up. A
 * waiting placement opens the link dialog; typed digits, the tick and the on-screen keyboard fill
 * one entry, which is checked on Enter. Releasing the pointer on a button simulates Enter, so
 * keyboard and pointer end in the same code.
 */
#include "editor/dialogs.h"

#include <utility>

#include "engine/characters.h"
#include "engine/numbers.h"
#include "play/pause.h"

namespace morvel {

void open_dialog(Game& game, Dialog dialog) {
  game.editor.pt = dialog;
  show_pointer(game, true);
  // If the game is already paused, that pause is kept and the pointer stays where it is.
  if (game.play.paused != Pause::Playing) return;
  game.play.paused = Pause::Prompt;
  centre_pointer(game);
}

void Dialogs::open_block_chooser() {
  game.editor.pt = Dialog::BlockChooser;
  blocks.hide();
  // The next release is ignored, so a button that is down as the chooser opens cannot close it at
  // once.
  fwait = true;
}

void Dialogs::begin_step() {
  // The pause stops the dialog from opening again at each step, also while the message about a bad
  // link has taken its place.
  if (placement.awaits_link() && game.play.paused == Pause::Playing) {
    open_dialog(game, Dialog::EnterLink);
  }
}

void Dialogs::key_pressed(Key key) {
  if (open() == Dialog::None || overlay.is_up()) return;
  if (open() == Dialog::EnterLink) return answer_link_key(key);
  if (key == Key::Backspace && game.on_phone()) game.input.simulate(Key::Escape);
  if (key != Key::Enter && key != Key::Escape) return;
  close();
  placement.end();
}

void Dialogs::answer_link_key(Key key) {
  if (key == Key::Backspace) {
    game.input.typed.clear();
    entry.number = 0;
  } else if (key == Key::Escape) {
    placement.answer(no_link);
    close();
  } else if (key == Key::Enter && (entry.number < 1 || entry.number > highest_typed_link)) {
    game.editor.pt = Dialog::BadLink;
  } else if (key == Key::Enter) {
    // The answer goes first, because closing clears the entry. A ticked 5 is sent as 5 plus
    // `already_on_offset`.
    placement.answer(entry.number + (entry.aa ? already_on_offset : 0));
    close();
  }
}

void Dialogs::pointer_released() {
  // The flag is cleared by the first release, whatever else that release meets.
  if (std::exchange(fwait, false) || open() == Dialog::None || overlay.is_up()) return;
  if (mouseh == DialogPart::Button || open() == Dialog::BlockChooser) {
    game.input.simulate(Key::Enter);
  } else if (mouseh == DialogPart::AlreadyOn) {
    entry.aa = !entry.aa;
  } else if (mouseh == DialogPart::LinkRow && game.shell.needs_on_screen_keyboard()) {
    overlay.open(OnScreenKeyboard::Keys::Digits, "");
  }
}

void Dialogs::end_step() {
  const bool held = game.input.button(MouseButton::Left).held;
  // A release acts on the part stored at the last step with the button held, so it must be handled
  // before this line resets it.
  mouseh = held ? dialog_part_at_pointer(game, open()) : DialogPart::None;
  if (held && open() == Dialog::BlockChooser) blocks.choose_row_at_pointer();
  if (open() == Dialog::EnterLink) take_typed_digit();

  if (overlay.is_up()) caret.advance();
  if (const auto text = overlay.poll()) take_on_screen_digits(*text);
}

void Dialogs::take_typed_digit() {
  const std::string digits = digits_in(std::exchange(game.input.typed, {}));
  // The last two digits remain: 3 typed after 12 gives 23. Several digits within one step are
  // dropped.
  if (digits.size() == 1) entry.number = entry.number % 10 * 10 + (digits[0] - '0');
}

void Dialogs::take_on_screen_digits(std::string_view text) {
  const double number = leading_number(text);
  // 0 and 100 clear the entry, 24 replaces it, and a fraction such as 7.5 leaves it as it was.
  if (number <= 0 || number >= 100) {
    entry.number = 0;
  } else if (number == std::floor(number)) {
    entry.number = static_cast<int>(number);
  }
}

void Dialogs::close() {
  game.editor.pt = Dialog::None;
  game.play.paused = Pause::Playing;
  entry = {};
  show_pointer(game, false);
  centre_pointer(game);
}

void Dialogs::draw(Canvas& gui) const {
  if (open() == Dialog::BlockChooser) {
    blocks.draw(gui);
  } else if (open() != Dialog::None) {
    draw_dialog(game, gui, open(), entry, mouseh);
  }
}

void Dialogs::draw_keyboard_overlay(Canvas& gui) const {
  // No more than two digits are shown, however many have been typed.
  overlay.draw(gui, game.play.bk, digits_in(overlay.text()).substr(0, 2) + caret.dark_first());
}

}  // namespace morvel
