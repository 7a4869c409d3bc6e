/*
 * Implements the engine's window, sound, file and device interfaces with plain public fields, so a
 * test can set the conditions beforehand and read the effects afterwards. One struct owns a set of
 * these parts and bundles them into the platform that the game runs on. Nothing here waits or runs
 * in the background: a call changes its field at once.
 */
#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "desktop/keyboard_stand_in.h"
#include "engine/platform.h"

// A platform that lives in memory and keeps a record of what a player would have noticed.

namespace morvel {

using Folder = std::map<std::string, std::string>;

// Paths are plain map keys: there are no directories to create, and userlevels/Mine.ini is one key
// with a slash in it.
class MemoryFiles final : public FileSystem {
 public:
  enum class Operation { Read, Write, Remove };

  Contents read(const std::string& path) override;
  bool write(const std::string& path, std::string_view bytes) override;
  bool remove(const std::string& path) override;

  Folder working;
  /// Asked before each operation; false makes it fail.
  std::function<bool(Operation, const std::string& path)> permits = [](auto, auto&) {
    return true;
  };
};

struct RecordedWindow final : Window {
  // Full screen leaves the windowed size alone, so switching back restores it. A resize during
  // full screen shows up only after that.
  Vec2 size() const override { return full_screen ? display : windowed; }
  Vec2 display_size() const override { return display; }
  void resize(Vec2 size) override { windowed = size; }
  void centre() override { ++times_centred; }
  bool is_full_screen() const override { return full_screen; }
  void set_full_screen(bool on) override { full_screen = on; }
  void set_vsync(bool on) override { vsync = on; }
  void set_texture_interpolation(bool on) override { interpolation = on; }
  void show_pointer(bool shown) override { pointer_shown = shown; }
  void move_pointer(Vec2) override {}
  void hold_pointer(bool held) override { pointer_held = held; }
  std::string photograph(const DrawList&) override { return "a picture"; }

  Vec2 windowed;
  Vec2 display;
  int times_centred = 0;
  bool full_screen = false;
  bool vsync = false;
  bool interpolation = true;
  bool pointer_shown = true;
  bool pointer_held = false;
};

struct RecordedAudio final : Audio {
  // An entry comes into being on first use, stopped and with gain 0, so the first play counts as a
  // start.
  struct Track {
    TrackState state = TrackState::Stopped;
    double gain = 0;
    int starts = 0;  // from its beginning
  };

  // Counts requests to play. Stopping an effect does not lower the count.
  void play_effect(const Sound& effect, int) override { ++effects[effect.name]; }
  void stop_effect(const Sound&) override {}
  TrackState state_of(const Sound& track) const override;
  void play_track(const Sound& track) override;
  void pause_track(const Sound& track) override;
  void stop_track(const Sound& track) override { tracks[track.name].state = TrackState::Stopped; }
  // The gain reaches its target at once, whatever duration is passed, and may be set before the
  // track plays.
  void ramp_gain(const Sound& track, double gain, int) override { tracks[track.name].gain = gain; }

  /// The playing tracks with their gains, as "s1 0.85".
  std::string music() const;

  // The keys only point at the names, whose text must outlive this map. Looking up with [] adds a
  // missing effect with count 0, so use contains() to ask whether one was played.
  std::map<std::string_view, int> effects;  // how often each has been played
  std::map<std::string_view, Track> tracks;
};

struct RecordedDevice final : Device {
  bool is_phone() const override { return phone; }
  // Both ends are included, and lowest must not exceed highest.
  int random(int lowest, int highest) override {
    return std::uniform_int_distribution{lowest, highest}(dice);
  }
  void log(std::string_view line) override { debug_output.emplace_back(line); }
  void message_box(std::string_view text) override { messages.emplace_back(text); }
  void open_link(std::string_view address) override { links.emplace_back(address); }
  std::string clipboard() override { return clipboard_text; }
  void set_clipboard(std::string_view text) override { clipboard_text = text; }
  void share(std::string_view text) override { shared.emplace_back(text); }

  bool phone = false;
  // Seeded with the fixed default, so the same calls draw the same numbers on each run.
  std::mt19937 dice;
  std::vector<std::string> debug_output;
  std::vector<std::string> messages;
  std::vector<std::string> links;
  std::vector<std::string> shared;
  std::string clipboard_text;
};

// Owns everything the game touches except the typefaces, which are loaded once and shared by all
// instances.
struct Windowless {
  /// Texts are measured in the game's real fonts.
  Platform platform();

  RecordedWindow window;
  RecordedAudio audio;
  MemoryFiles files;
  KeyboardStandIn keyboard;
  RecordedDevice device;
};

}  // namespace morvel
