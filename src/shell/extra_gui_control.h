#pragma once

#include "common/game.h"
#include "shell/fast_graphics.h"

namespace morvel {

/// The shell's controller, in every room: preferences, window, pop-ups and music.
class extra_gui_control final : public Object {
 public:
  using CreateTouchInput = void (*)(Game&);

  extra_gui_control(Game& game, CreateTouchInput create_touch_input);

  void create() override;
  void game_start() override;
  void begin_step() override;
  void key_pressed(Key key) override;
  void global_mouse_release(MouseButton button) override;
  void step() override;
  void end_step() override;
  void frame_end() override;
  void draw_gui_end(Canvas& gui) const override;

 private:
  const CreateTouchInput create_touch_input;
  const double rm;  // reduced motion, as the file holds it
  const bool vsync;
  bool cntr = false;  // the window has been resized and is still to be centred
  bool lra = true;    // the mouse-leave refresh is due
  FastGraphics fast_graphics;
};

}  // namespace morvel
