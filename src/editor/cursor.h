#pragma once

#include "common/game.h"

namespace morvel {

/// Slides an instance over the editor's board, one cell at a time, and draws it as a glass box.
class Cursor {
 public:
  Cursor(Game& game, Instance& body) : game(game), body(body) {}

  void start_move(Direction direction);
  void step();
  /// Drops any move that is under way.
  void jump_to(Place place);
  bool is_on_a_cell() const { return movetimer == 0; }
  void draw(Scene& scene) const;

 private:
  Game& game;
  Instance& body;
  bool moving = false;
  double movetimer = 0;  // units still to slide
  Direction movedir = Direction::None;
};

}  // namespace morvel
