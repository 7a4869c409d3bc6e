/*
 * Opens, polls and closes the device's keyboard, and changes memki and the shared mki together so
 * that the other controls know when to ignore input.
 */
#include "shell/keyboard_overlay.h"

namespace morvel {

void KeyboardOverlay::open(OnScreenKeyboard::Keys keys, std::string_view text) {
  memki = game.userlevels.mki = true;
  game.platform.keyboard.show(keys);
  game.platform.keyboard.set_text(text);
}

std::optional<std::string> KeyboardOverlay::poll() {
  const OnScreenKeyboard& keyboard = game.platform.keyboard;
  if (!memki || !(keyboard.return_pressed() || keyboard.is_hidden())) return {};
  // The text must be taken before close() empties the keyboard. An empty entry still comes back as
  // a value, unlike the early return above.
  std::string typed = text();
  close();
  return typed;
}

void KeyboardOverlay::close() {
  // Without this test, closing an unused overlay could clear an mki that another one had set.
  if (!memki) return;
  memki = game.userlevels.mki = false;
  game.platform.keyboard.hide();
  game.platform.keyboard.set_text("");
}

void KeyboardOverlay::draw(Canvas& gui, double theme, const std::string& line) const {
  if (!memki) return;
  gui.fill(sprites::menubks, backdrop_frame(theme));
  draw_label(gui, {line, game.layout().at(0.5, 192), fonts::current3, anchor::middle},
             Relief::centred());
}

}  // namespace morvel
