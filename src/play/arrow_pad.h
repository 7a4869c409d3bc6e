#pragma once

#include <optional>
#include <vector>

#include "common/game.h"

namespace morvel {

/// Four arrows to tap in place of swiping, around a handle by which the player moves them.
class ArrowPad {
 public:
  explicit ArrowPad(Game& game) : game(game) {}

  void press();
  /// The keys of the arrows that were pressed, wherever the pointer is by now.
  std::vector<Key> release();
  /// From a press on the pad until the release, the pointer makes no gesture.
  bool has_pointer() const { return dragstart || !pressed.empty(); }

  void keep_in_window() { game.shell.arrow_pad = clamped(game.shell.arrow_pad); }
  void draw(Canvas& gui) const;

 private:
  Vec2 clamped(Vec2 point) const;
  /// It follows the pointer during a drag.
  Vec2 shown_centre() const;
  void draw_shapes(Canvas& gui, Color idle, Color active, Blend blend) const;

  Game& game;
  std::optional<Vec2> dragstart;
  std::vector<Key> pressed;
};

}  // namespace morvel
