#pragma once

#include "common/game.h"

namespace morvel {

const Text& name_of(Block block);

/// The choice of the block to place: by the wheel, which shows the list for a moment, or by the
/// pointer in the block chooser.
class BlockList {
 public:
  explicit BlockList(Game& game) : game(game) {}

  void wheel(int way);
  void hide() { f = 0; }
  void step();
  void choose_row_at_pointer();

  bool is_shown() const { return f > 0; }
  void draw(Canvas& gui) const;
  void draw_current_block(Canvas& gui) const;

 private:
  void choose(int row);

  Game& game;
  int cc = 0;    // the chosen row
  double f = 0;  // runs down from 1 while the list shows
};

}  // namespace morvel
