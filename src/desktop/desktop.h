#pragma once

#include <chrono>
#include <filesystem>
#include <future>

#include "desktop/desktop_device.h"
#include "desktop/desktop_window.h"
#include "desktop/disk_files.h"
#include "desktop/frame_pacer.h"
#include "desktop/images_ahead.h"
#include "desktop/keyboard_stand_in.h"
#include "desktop/openal_audio.h"
#include "engine/engine.h"

namespace morvel {

/// The folder of the running program, beside which its assets and fonts lie.
std::filesystem::path program_folder();

/// The real platform, and the loop that runs an engine on it. The current folder is the working
/// directory. Throws `PlatformError` where the game cannot run.
class Desktop {
 public:
  explicit Desktop(const DesktopOptions& options);

  Platform platform() { return {window, audio, files, typefaces, keyboard, device}; }

  /// Sleeps until the next step is due, then steps and draws. False once the game is over.
  bool run_frame(Engine& engine);

  int draw_calls() const { return window.draw_calls(); }
  int pictures_shown() const { return window.pictures_shown(); }

 private:
  double now() const;
  /// False when the window has been closed.
  bool gather_input_until_due();
  void count_step();

  const std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
  const std::filesystem::path assets;
  Typefaces typefaces;
  SdlVideo video;
  // These two go on on other threads while the window opens, which takes the longest.
  ImagesAhead images_ahead;
  std::future<SoundDevice> sound_device;
  DesktopWindow window;
  OpenAlAudio audio;
  DiskFiles files;
  KeyboardStandIn keyboard;
  DesktopDevice device;

  FramePacer pacer;
  InputFrame frame;
  double counting_since = 0;
  int steps_counted = 0;
};

}  // namespace morvel
