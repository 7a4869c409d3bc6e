#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

// What a measured program reads off itself, and how it tells the table.

namespace morvel::bench {

/// On a clock that every process of the machine shares.
inline double clock_ms() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

/// Of all threads: the graphics driver's and the sound mixer's count too.
inline double processor_ms() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// The most that has been resident at any time.
inline double peak_megabytes() {
  std::ifstream status{"/proc/self/status"};
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

inline constexpr char figure_mark[] = "figure ";

inline void report(const std::string& name, double value) {
  std::printf("%s%f %s\n", figure_mark, value, name.c_str());
}

/// `frame` waits until a step is due, and runs it.
/// The frames that come before the timed ones load images and compile shaders.
inline void measure_frames(int frames, auto frame) {
  for (int i = 0; i < frames / 4; ++i) frame();
  const double before = processor_ms();
  for (int i = 0; i < frames; ++i) frame();
  report("processor", (processor_ms() - before) / frames);
  report("peak", peak_megabytes());
}

}  // namespace morvel::bench
