#pragma once

#include "common/game.h"

namespace morvel {

/// Starts a transition. The old screen keeps answering until it ends, and the last code set wins.
void change_screen(Game& game, Screen screen);

/// Darkens the window, then enters the room of the screen code.
class newmenu_screentransout final : public Object {
 public:
  explicit newmenu_screentransout(Game& game);

  void step() override;
  void draw_gui(Canvas& gui) const override;

 private:
  const double rm;  // reduced motion, as the file holds it
  double timer2;    // fully dark at 6
};

/// Lightens a room from black. The first screen of the game shows without it.
class obj_screentransitionin final : public Object {
 public:
  explicit obj_screentransitionin(Game& game);

  void game_start() override { destroy(); }
  void step() override;
  void draw_gui(Canvas& gui) const override;

 private:
  const double rm;
  double timer = 0;  // clear at 6
};

}  // namespace morvel
