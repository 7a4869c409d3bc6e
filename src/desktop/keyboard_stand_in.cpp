#include "desktop/keyboard_stand_in.h"

#include "engine/characters.h"

namespace morvel {

void KeyboardStandIn::show(Keys wanted) {
  shown = true;
  returned = false;
  keys = wanted;
}

bool KeyboardStandIn::takes(const InputEvent& input) {
  if (!shown) return false;
  if (const auto* typing = std::get_if<event::Typed>(&input)) {
    typed += keys == Keys::Digits ? digits_in(typing->text) : typing->text;
    return true;
  }
  if (std::holds_alternative<event::Erased>(input)) {
    erase_last_character(typed);
    return true;
  }
  // A key that was down before must still come up, and a phone's keyboard has no function keys.
  const auto* change = std::get_if<event::KeyChange>(&input);
  if (!change || !change->down || change->key == Key::F2 || change->key == Key::F11) return false;
  if (change->key == Key::Enter) returned = true;
  if (change->key == Key::Escape) hide();
  return true;
}

}  // namespace morvel
