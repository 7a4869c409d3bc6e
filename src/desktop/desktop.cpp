/*
 * Runs the engine in a loop: input is gathered until the pacer's next step is due, the engine
 * steps with it, and a new picture is drawn if time allows. Times are seconds since the launch on
 * a steady clock. What is measured around a step goes into `frame`, so the engine learns of it one
 * step later.
 */
#include "desktop/desktop.h"

#include <cmath>
#include <thread>

#include "desktop/sdl_events.h"

namespace morvel {

std::filesystem::path program_folder() {
  // SDL allocates this text and `SDL_free` releases it, after the returned path has taken its
  // copy.
  const Owned<char, SDL_free> folder{SDL_GetBasePath()};
  if (!folder) throw PlatformError{"cannot find the program's own folder"};
  return folder.get();
}

Desktop::Desktop(const DesktopOptions& options)
    : assets(program_folder() / "assets"),
      typefaces(program_folder() / "fonts"),
      images_ahead(assets / "images", options.first_images),
      sound_device(std::async(std::launch::async, SoundDevice::open)),
      window(options, assets / "images", images_ahead, typefaces),
      audio(assets / "audio", sound_device.get()),
      files(".", assets / "levels"),
      device(window.handle(), options.phone) {}

bool Desktop::run_frame(Engine& engine) {
  if (!gather_input_until_due()) return false;

  const double begun = now();
  engine.step(frame);
  // Cleared after the step and not before it, so that what came in during the wait reaches one
  // step and no second one.
  frame.events.clear();
  pacer.stepped(begun, engine.step_rate);
  count_step();
  const double stepped = now();
  frame.timing.step_seconds = stepped - begun;

  if (engine.has_new_picture() && pacer.has_time_to_draw(stepped)) {
    engine.draw();
    // A picture that the window shows already costs next to nothing. The time of the last one
    // drawn stands for it, so that the frame rate tells what it costs to draw.
    if (window.present(engine.picture())) frame.timing.draw_seconds = now() - stepped;
  }
  return engine.is_running();
}

double Desktop::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
}

bool Desktop::gather_input_until_due() {
  constexpr double longest_sleep = 0.04;  // the music needs feeding however slow the steps are
  for (;;) {
    // Runs at each waking. With 0.1 seconds left the thread sleeps about 0.04, 0.04 and 0.02.
    audio.update();
    for (SDL_Event raw; SDL_PollEvent(&raw);) {
      if (raw.type == SDL_QUIT) return false;
      if (raw.type == SDL_WINDOWEVENT) window.notice(raw.window);
      for (InputEvent& input : translate(raw, window)) {
        if (!keyboard.takes(input)) frame.events.push_back(std::move(input));
      }
    }
    // Checked after the events, so even a late step gets fresh input.
    const double left = pacer.due() - now();
    if (left <= 0) return true;
    std::this_thread::sleep_for(std::chrono::duration<double>(std::fmin(left, longest_sleep)));
  }
}

void Desktop::count_step() {
  ++steps_counted;
  const double elapsed = now() - counting_since;
  if (elapsed < 1) return;
  // 61 steps in 1.02 seconds make 59.8, stored as 60.
  frame.timing.rate_reached = std::round(steps_counted / elapsed);
  counting_since += elapsed;
  steps_counted = 0;
}

}  // namespace morvel
