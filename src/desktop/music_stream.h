#pragma once

#include <array>
#include <chrono>

#include "desktop/vorbis_file.h"
#include "engine/platform.h"

namespace morvel {

/// One looping track, decoded half a second ahead of what is heard.
class MusicStream {
 public:
  explicit MusicStream(const std::filesystem::path& path);
  ~MusicStream();

  Audio::TrackState state() const { return current; }
  void play();
  void pause();
  void stop();
  void ramp_gain(double gain, int milliseconds);

  /// Many times a second. A track that is played from its start begins at the next, between steps,
  /// so that the step that asks for it does not wait while its first half second is decoded.
  void update();

 private:
  using Clock = std::chrono::steady_clock;

  void queue(ALuint buffer);
  double gain_now() const;

  VorbisFile file;
  ALuint source = 0;
  std::array<ALuint, 4> buffers{};
  Audio::TrackState current = Audio::TrackState::Stopped;
  bool from_start = false;  // the next update begins the track

  double ramp_from = 0;
  double ramp_to = 0;
  Clock::time_point ramp_start;
  std::chrono::duration<double> ramp_length{};
};

}  // namespace morvel
