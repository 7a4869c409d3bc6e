#pragma once

#include "common/game.h"

namespace morvel {

/// Puts the chosen block on a cell, one stage a frame: the cell is erased first, and a linked block
/// waits for its link ID.
class Placement {
 public:
  explicit Placement(Game& game) : game(game) {}

  bool is_under_way() const { return placeblock != Stage::Idle; }
  bool awaits_link() const { return placeblock == Stage::AwaitLink; }
  void start(Vec2 cell);
  void begin_step();
  /// With no link, the cell stays a plain floor.
  void answer(LinkId link);
  void end();

 private:
  enum class Stage { Idle = 0, Erase = 1, Create = 2, Finish = 3, AwaitLink = 4 };

  void create_or_ask();

  Game& game;
  Stage placeblock = Stage::Idle;
  Vec2 target;
  Cell placed;
};

/// The console's way of putting one block on every cell.
class BoardFill {
 public:
  explicit BoardFill(Game& game) : game(game) {}

  void start(Cell cell);
  void end_step();

 private:
  Game& game;
  int editwait = 0;  // end steps until the erasers have done their work; 0 when idle
  Cell filling;
};

}  // namespace morvel
