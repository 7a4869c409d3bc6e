/*
 * Runs the frame loop and the changes of room. A step takes in the input, runs one handler over
 * all instances before the next handler begins, and leaves restarts and room changes until the
 * end, when no handler is running. Drawing is a separate pass that rebuilds the whole picture from
 * the instances.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/input_dispatch.h"
#include "engine/performance_overlay.h"

namespace morvel {

Engine::Engine(const Platform& platform, std::vector<KindId> kind_order, Vec2 room_size,
               int first_room)
    : platform(platform),
      files(platform.file_system, platform.device),
      stage(std::move(kind_order)),
      room_size(room_size),
      first_room(first_room),
      current_room(first_room) {}

void Engine::start() {
  // The old instances go before the state is reset, since reset_state() counts on an empty stage.
  stage.end_room();
  reset_state();
  enter(first_room);
  run_phase(&Instance::game_start);
}

void Engine::step(const InputFrame& frame) {
  frame_timing = frame.timing;
  input.begin_frame(frame.events);

  run_phase(&Instance::begin_step);
  // Key and pointer handlers run between the begin step and the step, so both see the same frame's
  // input from different sides.
  InputDispatch{input, stage.in_running_order()}.run();
  run_phase(&Instance::step);
  run_phase(&Instance::collisions);
  run_phase(&Instance::end_step);
  run_phase(&Instance::frame_end);
  room_has_stepped = true;

  stage.free_destroyed();
  // The flag is cleared before the restart. Entering the first room drops a room change asked for
  // in the same frame, so the restart wins.
  if (std::exchange(restart_due, false)) start();
  while (next_room) enter(*next_room);  // a create handler may send the game straight on
}

bool Engine::has_new_picture() const {
  return drawing_enabled && room_has_stepped && window_size().x > 0 && window_size().y > 0;
}

void Engine::draw() {
  const Vec2 window = window_size();
  draw_list.room.clear();
  draw_list.faces.clear();
  draw_list.solids.clear();
  draw_list.gui.clear();
  const View& view = shown_view();
  Scene scene{draw_list, Canvas{draw_list.room, platform.typesetter, view, window}};
  // The GUI's view is the window itself, so its units are pixels whatever the room's view shows.
  Canvas gui{draw_list.gui, platform.typesetter, View{Rect::from({}, window)}, window};

  const Stage::Roster roster = stage.in_drawing_order();
  if (view.visible) roster.each([&](const Instance& instance) { instance.draw(scene); });
  roster.each([&](const Instance& instance) { instance.draw_gui_begin(gui); });
  roster.each([&](const Instance& instance) { instance.draw_gui(gui); });
  roster.each([&](const Instance& instance) { instance.draw_gui_end(gui); });
  if (performance_overlay) draw_performance_overlay(gui, window.x, frame_timing, step_rate);
}

void Engine::move_pointer(Vec2 to) {
  input.place_pointer(to);
  platform.window.move_pointer(to);
}

void Engine::run_phase(void (Instance::*handler)()) {
  stage.in_running_order().each([&](Instance& instance) { (instance.*handler)(); });
}

void Engine::enter(int room) {
  stage.end_room();
  input.drop_simulated_keys();
  current_room = room;
  // This must come before place_instances(), or a room change requested by a create handler would
  // be lost.
  next_room.reset();
  // Until the new room has stepped once, has_new_picture() is false and the window keeps the old
  // picture.
  room_has_stepped = false;

  views = {View{room_area(), true}, View{room_area(), false}};
  step_rate = normal_step_rate;
  drawing_enabled = true;
  place_instances();
}

}  // namespace morvel
