#pragma once

#include "common/board.h"

namespace morvel {

/// What the pause screen and the console ask of the level editor in its room.
class EditorLink {
 public:
  virtual void start_save_walk() = 0;
  virtual bool is_saving() const = 0;
  virtual void open_block_chooser() = 0;
  /// Erases every cell now, and puts the block on each of them a frame later.
  virtual void fill_board(Cell cell) = 0;

 protected:
  ~EditorLink() = default;
};

}  // namespace morvel
