#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/game.h"

namespace morvel {

/// A screen of two-line rows that scroll by drag, fling, wheel and arrow keys. Lengths are in
/// window pixels, so the list is built anew when the window's height changes.
class ScrollingList : public Object {
 public:
  void create() override { rebuild(); }
  void begin_step() override;
  void key_pressed(Key key) override;
  void global_mouse_held(MouseButton button) override;
  void global_mouse_release(MouseButton button) override;
  void wheel(int way) override;
  void step() override;
  void end_step() override { ready = true; }
  void draw_gui(Canvas& gui) const override;

 protected:
  struct Row {
    std::string title;
    std::string description;
    Color color = white;
  };

  struct Content {
    std::vector<Row> rows;
    double itemheight = 0;  // in window heights
  };

  struct Manner {
    const Text& title;
    bool picks = false;  // rows answer the pointer, and a band covers the bottom too
    double* kept_position = nullptr;
  };

  ScrollingList(Game& game, Manner manner);

  virtual Content load() = 0;
  virtual void pick(std::size_t /*row*/) {}

 private:
  void rebuild();
  /// A list that keeps its position takes it again at its first end step, whatever a drag did
  /// before; any other lets a drag start or end only from that step on, as it does the wheel.
  bool drags() const { return ready || manner.kept_position; }
  void scroll_to(double offset);
  double drag_travel() const { return drag_y - game.room_pointer().y; }
  void follow_drag();
  void advance_fling();
  double baseline(std::size_t row) const;
  bool pointer_between_bands() const;
  std::optional<std::size_t> row_at_pointer() const;
  void draw_rows(Canvas& gui) const;
  void draw_scrollbar(Canvas& gui) const;

  const Manner manner;
  Content content;
  double whs = 0;  // the window's height when it was built
  bool ready = false;
  double scroll = 0;
  double fade = 0;  // the scrollbar's opacity, once it is below 1
  std::optional<std::size_t> hover;

  bool drag = false;
  double drag_y = 0;       // where the drag began, in design units
  double temp_scroll = 0;  // and the position of the list then
  int held = 0;            // steps
  int effect = 0;          // steps of fling to go, signed like the change of `scroll`
};

}  // namespace morvel
