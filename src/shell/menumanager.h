#pragma once

#include "common/game.h"

namespace morvel {

/// In every menu room: takes up the language, draws the background and counts the idle steps.
class menumanager final : public Object {
 public:
  explicit menumanager(Game& game);

  void create() override;
  void game_start() override;
  void step() override;
  void draw_gui_begin(Canvas& gui) const override;

 private:
  long timec = 0;  // steps on this screen
};

class obj_watermark final : public Object {
 public:
  using Object::Object;

  void create() override { game.shell.version = "Release 1.2.2"; }
};

}  // namespace morvel
