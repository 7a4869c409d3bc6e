#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/files.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/stage.h"
#include "engine/view.h"

namespace morvel {

/// Runs rooms of instances, a frame at a time. It reads no clock and no device of its own, so the
/// same input on the same platform always gives the same frames.
class Engine {
 public:
  static constexpr double normal_step_rate = 30;

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  virtual ~Engine() = default;

  /// Enters the first room and runs the game-start handlers.
  void start();
  void step(const InputFrame& frame);
  /// False after a step for which the window is to keep the picture that it has.
  bool has_new_picture() const;
  /// Fills `picture()`.
  void draw();

  const DrawList& picture() const { return draw_list; }
  const FrameTiming& timing() const { return frame_timing; }
  bool is_running() const { return running; }

  // These take effect when the frame is over.
  void restart_room() { next_room = current_room; }
  void restart_game() { restart_due = true; }
  void end_game() { running = false; }

  Vec2 window_size() const { return platform.window.size(); }
  const View& shown_view() const { return views[1].visible ? views[1] : views[0]; }
  /// The pointer in room units, as the first view shows the room.
  Vec2 room_pointer() const { return views[0].to_room(input.pointer(), window_size()); }
  void move_pointer(Vec2 to);
  Rect room_area() const { return Rect::from({}, room_size); }

  const Platform platform;
  Files files;
  Input input;
  Stage stage;
  bool performance_overlay = false;

  // Every room starts with these as they are in a new engine.
  std::array<View, 2> views;  // the last visible one is shown
  double step_rate = normal_step_rate;
  bool drawing_enabled = true;

 protected:
  Engine(const Platform& platform, std::vector<KindId> kind_order, Vec2 room_size, int first_room);

  int room_number() const { return current_room; }
  void go_to_room_number(int room) { next_room = room; }

  virtual void place_instances() = 0;
  /// Called with an empty stage at the start and at each restart of the game.
  virtual void reset_state() = 0;

 private:
  void run_phase(void (Instance::*handler)());
  void enter(int room);

  const Vec2 room_size;
  const int first_room;
  int current_room;
  std::optional<int> next_room;
  bool room_has_stepped = false;
  bool restart_due = false;
  bool running = true;
  FrameTiming frame_timing;
  DrawList draw_list;
};

}  // namespace morvel
