/*
 * Feeds an OpenAL source from four buffers that go round between it and the decoder. Calls to
 * play, pause and stop mostly change the state, while update() does the decoding, refilling,
 * fading and starting. An OpenAL context must be current for as long as a stream lives.
 */
#include "desktop/music_stream.h"

#include <cmath>
#include <utility>

namespace morvel {
namespace {

using enum Audio::TrackState;

ALint property(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

MusicStream::MusicStream(const std::filesystem::path& path) : file(path) {
  alGenSources(1, &source);
  alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

MusicStream::~MusicStream() {
  // The source goes first, since OpenAL does not delete a buffer that is still queued.
  alDeleteSources(1, &source);
  alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void MusicStream::play() {
  if (current == Stopped) from_start = true;
  current = Playing;
}

void MusicStream::pause() {
  if (current != Playing) return;
  alSourcePause(source);
  current = Paused;
}

void MusicStream::stop() {
  if (current == Stopped) return;
  alSourceRewind(source);
  // Detaches all buffers, so that a new start can queue the four again.
  alSourcei(source, AL_BUFFER, 0);
  current = Stopped;
}

void MusicStream::ramp_gain(double gain, int milliseconds) {
  // Read before the ramp is overwritten: a fade from 0 to 1 broken off at a quarter goes on from
  // 0.25.
  ramp_from = gain_now();
  ramp_to = gain;
  ramp_start = Clock::now();
  ramp_length = std::chrono::milliseconds{milliseconds};
}

void MusicStream::update() {
  if (current != Playing) return;
  if (std::exchange(from_start, false)) {
    file.rewind();
    for (const ALuint buffer : buffers) queue(buffer);
  }
  alSourcef(source, AL_GAIN, static_cast<ALfloat>(gain_now()));
  for (ALint played = property(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    queue(buffer);
  }
  // This also picks the track up after a stall in which it ran dry.
  if (property(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
}

void MusicStream::queue(ALuint buffer) {
  if (file.fill_looping(buffer, 0.125)) alSourceQueueBuffers(source, 1, &buffer);
}

double MusicStream::gain_now() const {
  const auto elapsed = Clock::now() - ramp_start;
  // A ramp of no length ends here, before the division.
  return elapsed >= ramp_length ? ramp_to : std::lerp(ramp_from, ramp_to, elapsed / ramp_length);
}

}  // namespace morvel
