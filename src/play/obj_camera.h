#pragma once

#include "common/game.h"
#include "play/console.h"
#include "play/diagnostics.h"
#include "world/level_host.h"

namespace morvel {

/// Runs a level, in the play room and in the editor room.
class obj_camera final : public Object, public LevelHost {
 public:
  explicit obj_camera(Game& game);

  void create() override;
  void begin_step() override;
  void key_held(Key key) override;
  void key_pressed(Key key) override;
  void key_released(Key key) override;
  void step() override;
  void end_step() override;
  void draw(Scene& scene) const override;
  void draw_gui(Canvas& gui) const override;
  void draw_gui_end(Canvas& gui) const override;
  void room_end() override;

  void finish_touched() override;
  void level_finished() override;
  void par_missed() override;

 private:
  Console console;
  Diagnostics diagnostics;
  int steps = 0;  // counted as far as 2: a room's first picture shows the backdrop alone
};

}  // namespace morvel
