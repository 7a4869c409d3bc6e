#pragma once

#include <optional>
#include <string>

#include "common/game.h"

namespace morvel {

/// A blinking caret: half a second in one phase, half a second in the other.
class Caret {
 public:
  void advance() { cur = (cur + 1) % 30; }
  void restart() { cur = 0; }

  // Two blanks are about as wide as the mark, which keeps a centred text still.
  std::string lit_first() const { return cur < 16 ? "_" : "  "; }
  std::string dark_first() const { return cur < 16 ? "  " : "_"; }

 private:
  int cur = 0;
};

/// One use of the on-screen keyboard. While it is up, the screen's other input is locked and a
/// backdrop with the text hides the screen.
class KeyboardOverlay {
 public:
  explicit KeyboardOverlay(Game& game) : game(game) {}

  bool is_up() const { return memki; }
  std::string text() const { return game.platform.keyboard.text(); }

  void open(OnScreenKeyboard::Keys keys, std::string_view text);
  /// Once a step. Gives the text when the keyboard has hidden, by its return key or otherwise.
  std::optional<std::string> poll();
  void draw(Canvas& gui, double theme, const std::string& line) const;
  /// For the end of the room.
  void close();

 private:
  Game& game;
  bool memki = false;
};

}  // namespace morvel
