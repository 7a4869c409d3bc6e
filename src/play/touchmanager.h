#pragma once

#include "common/game.h"
#include "play/arrow_pad.h"
#include "play/move_queue.h"

namespace morvel {

/// Turns a finger into keys and camera turns: a tap pauses (in the editor it places a block), a
/// swipe moves, a longer drag pans, and a tap and hold always pauses.
class touchmanager final : public Object {
 public:
  explicit touchmanager(Game& game);

  void begin_step() override;
  void global_mouse_press(MouseButton button) override;
  void global_mouse_held(MouseButton button) override;
  void global_mouse_release(MouseButton button) override;
  void end_step() override;
  void draw_gui(Canvas& gui) const override;
  void draw_gui_end(Canvas& gui) const override;

  /// The release of this frame belongs to a button.
  void ignore_this_release() { nvm = true; }

 private:
  /// Positions are in window pixels.
  struct Gesture {
    Vec2 start;
    Vec2 latest;     // taken in held steps only
    int time = 0;    // held steps
    double way = 0;  // degrees from the start to the latest position
    bool pan = false;
    double startx2 = 0;  // where the pan began
    int turns = 0;       // the camera's step at the start
    bool upper = false;  // it began on the far side of the board, which turns the other way
    bool draw = false;   // it is under way
  };

  bool takes(MouseButton button) const;
  bool pointer_is_in_upper_part() const;
  void press();
  void pan();
  void release();
  void end_gesture();

  Gesture gesture;
  bool nvm = false;
  ArrowPad pad;
  MoveQueue moves;
};

}  // namespace morvel
