#pragma once

#include <string>

#include "common/game.h"

namespace morvel {

/// Debug mode's input line and its ten lines of answers. The input is the typed-text buffer.
class Console {
 public:
  explicit Console(Game& game) : game(game) {}

  void key_pressed(Key key);
  /// A '#' would break the drawn line.
  void filter_typing() { std::erase(game.input.typed, '#'); }
  void draw(Canvas& gui) const;

 private:
  void open();
  void run_line();

  Game& game;
  std::string lastin;
};

}  // namespace morvel
