#pragma once

#include <vector>

#include "common/game.h"

namespace morvel {

/// Debug mode's F3: a graph of the real frame rate and a block of values. F3 held with C quits.
class Diagnostics {
 public:
  explicit Diagnostics(Game& game) : game(game) {}

  void sample_frame_rate();
  void key_held(Key key);
  void key_released(Key key);
  void quit_if_asked();
  void draw(Canvas& gui) const;

 private:
  Game& game;
  int pressingc = 0;  // steps for which C has been held with F3
  int fps_real_wait = 0;
  double fps_real_live = 0;
  std::vector<double> fps_av;  // the samples of the next mean
};

/// How one kind of mark of the graph looks.
struct GraphMarkKind {
  double reach_left;
  Color color;
};

inline constexpr GraphMarkKind f3stat{3, Color::rgb(0, 255, 0)};      // one sample
inline constexpr GraphMarkKind f3stat2{21, Color::rgb(255, 128, 0)};  // the mean of four

/// Enters the graph at its right end and scrolls out of the window on the left.
class GraphMark final : public Object {
 public:
  GraphMark(Game& game, const GraphMarkKind& kind, double frame_rate);

  void step() override;
  void draw_gui(Canvas& gui) const override;

 private:
  const GraphMarkKind& kind;
  int wait = -1;  // steps since it last moved
};

}  // namespace morvel
