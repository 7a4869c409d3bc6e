#pragma once

#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

// Everything that the engine asks of the machine it runs on. Input comes the other way, as the
// argument of `Engine::step`.

namespace morvel {

/// Sizes and positions are in real pixels, also on a high-density display.
class Window {
 public:
  virtual ~Window() = default;

  virtual Vec2 size() const = 0;
  virtual Vec2 display_size() const = 0;
  virtual void resize(Vec2 size) = 0;
  virtual void centre() = 0;
  virtual bool is_full_screen() const = 0;
  virtual void set_full_screen(bool on) = 0;
  virtual void set_vsync(bool on) = 0;
  virtual void set_texture_interpolation(bool on) = 0;

  virtual void show_pointer(bool shown) = 0;
  /// A wish that the platform may refuse.
  virtual void move_pointer(Vec2 to) = 0;
  /// A held pointer stays in the window and reports its travel in place of its position.
  virtual void hold_pointer(bool held) = 0;

  /// The bytes of a PNG file that shows the picture; empty when none could be made.
  virtual std::string photograph(const DrawList& picture) = 0;
};

class Audio {
 public:
  enum class TrackState { Stopped, Playing, Paused };

  virtual ~Audio() = default;

  /// When the voices run out, an effect takes the voice of one whose priority is no higher.
  virtual void play_effect(const Sound& effect, int priority) = 0;
  virtual void stop_effect(const Sound& effect) = 0;

  virtual TrackState state_of(const Sound& track) const = 0;
  /// Loops the track from its start, or from where it was paused. No effect takes its voice.
  /// Its gain is 0 until it is first ramped.
  virtual void play_track(const Sound& track) = 0;
  virtual void pause_track(const Sound& track) = 0;
  virtual void stop_track(const Sound& track) = 0;
  virtual void ramp_gain(const Sound& track, double gain, int milliseconds) = 0;
};

/// Paths are relative to the working directory, with '/' between folders.
class FileSystem {
 public:
  struct Contents {
    enum class Status { Read, Missing, Unreadable };

    Status status = Status::Missing;
    std::string bytes;
  };

  virtual ~FileSystem() = default;

  /// Looks in the working directory, then among the files that ship with the game.
  virtual Contents read(const std::string& path) = 0;
  /// Replaces the file in one step or not at all, making its folder if need be.
  virtual bool write(const std::string& path, std::string_view bytes) = 0;
  /// Removing a file that is not there succeeds.
  virtual bool remove(const std::string& path) = 0;
};

class Typesetter {
 public:
  virtual ~Typesetter() = default;

  /// The width of one line of text, in pixels.
  virtual double width(Font font, std::string_view line) const = 0;
};

/// While it is up, what is typed goes to its text and not to the game.
class OnScreenKeyboard {
 public:
  enum class Keys { Text, Digits };

  virtual ~OnScreenKeyboard() = default;

  virtual void show(Keys keys) = 0;
  virtual void hide() = 0;
  virtual bool is_hidden() const = 0;
  virtual bool return_pressed() const = 0;
  virtual std::string text() const = 0;
  virtual void set_text(std::string_view text) = 0;
};

/// The small services of the operating system.
class Device {
 public:
  virtual ~Device() = default;

  virtual bool is_phone() const = 0;
  /// Both ends are included.
  virtual int random(int lowest, int highest) = 0;
  /// A line of the debug output.
  virtual void log(std::string_view line) = 0;
  /// Returns once the player has closed it.
  virtual void message_box(std::string_view text) = 0;
  virtual void open_link(std::string_view address) = 0;
  virtual std::string clipboard() = 0;
  virtual void set_clipboard(std::string_view text) = 0;
  /// A phone's share sheet.
  virtual void share(std::string_view text) = 0;
};

struct Platform {
  Window& window;
  Audio& audio;
  FileSystem& file_system;
  Typesetter& typesetter;
  OnScreenKeyboard& keyboard;
  Device& device;
};

}  // namespace morvel
