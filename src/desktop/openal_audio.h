#pragma once

#include <AL/alc.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>

#include "desktop/music_stream.h"
#include "desktop/sdl_support.h"
#include "engine/platform.h"

namespace morvel {

/// The system's sound device with a context for it, or nothing where there is none. Opening it
/// takes a while, and may be done on any thread.
struct SoundDevice {
  static SoundDevice open();

  Owned<ALCdevice, alcCloseDevice> device;
  Owned<ALCcontext, alcDestroyContext> context;
};

/// Without a sound device it does nothing, and the game runs silent.
class OpenAlAudio final : public Audio {
 public:
  OpenAlAudio(std::filesystem::path folder, SoundDevice opened);
  ~OpenAlAudio() override;

  void play_effect(const Sound& effect, int priority) override;
  void stop_effect(const Sound& effect) override;
  TrackState state_of(const Sound& track) const override;
  void play_track(const Sound& track) override;
  void pause_track(const Sound& track) override;
  void stop_track(const Sound& track) override;
  void ramp_gain(const Sound& track, double gain, int milliseconds) override;

  /// Between steps, many times a second.
  void update();

 private:
  struct Voice {
    ALuint source = 0;
    const Sound* effect = nullptr;
    int priority = 0;
  };

  std::filesystem::path file_of(const Sound& sound) const;
  ALuint buffer_of(const Sound& effect);
  Voice* free_voice(int priority);
  MusicStream& stream_of(const Sound& track);

  std::filesystem::path folder;
  SoundDevice sound;
  std::array<Voice, 16> voices;
  std::map<const Sound*, ALuint> effects;
  std::set<const Sound*> started_this_step;
  std::map<const Sound*, MusicStream> streams;
};

}  // namespace morvel
