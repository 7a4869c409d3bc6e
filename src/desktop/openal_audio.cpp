/*
 * Plays short effects on a fixed set of voices, and each track on a stream of its own. Effects are
 * decoded whole at their first use and kept, while tracks are opened when they are first played.
 * Both are found by the address of their Sound, which therefore must not move. update() has to run
 * between steps, as it feeds the streams and lets effects that have already sounded start again.
 */
#include "desktop/openal_audio.h"

#include <AL/efx.h>

#include <algorithm>

namespace morvel {

SoundDevice SoundDevice::open() {
  constexpr ALCint without_echoes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};  // which spares memory
  // The context is declared after the device and so is destroyed before it, as OpenAL requires.
  SoundDevice opened{Owned<ALCdevice, alcCloseDevice>{alcOpenDevice(nullptr)}, {}};
  if (opened.device) opened.context.reset(alcCreateContext(opened.device.get(), without_echoes));
  return opened;
}

OpenAlAudio::OpenAlAudio(std::filesystem::path folder, SoundDevice opened)
    : folder(std::move(folder)), sound(std::move(opened)) {
  if (!sound.context) return;
  // For every thread of the program.
  alcMakeContextCurrent(sound.context.get());
  for (Voice& voice : voices) alGenSources(1, &voice.source);
}

OpenAlAudio::~OpenAlAudio() {
  if (!sound.context) return;
  // The streams delete their OpenAL objects while the context is still current. Left to the
  // members' own destruction, they would go after it had been released.
  streams.clear();
  for (Voice& voice : voices) alDeleteSources(1, &voice.source);
  for (auto& [effect, buffer] : effects) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

void OpenAlAudio::play_effect(const Sound& effect, int priority) {
  // A dozen bridges that switch together would add up to one sound, twelve times as loud.
  if (!sound.context || !started_this_step.insert(&effect).second) return;
  Voice* voice = free_voice(priority);
  // The effect already counts as started, so another request for it in this step is ignored, even
  // at a higher priority.
  if (!voice) return;
  *voice = {voice->source, &effect, priority};
  // OpenAL refuses a new buffer on a source that is playing, as one taken over from another effect
  // is.
  alSourceStop(voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer_of(effect)));
  alSourcePlay(voice->source);
}

void OpenAlAudio::stop_effect(const Sound& effect) {
  for (const Voice& voice : voices) {
    if (voice.effect == &effect) alSourceStop(voice.source);
  }
}

Audio::TrackState OpenAlAudio::state_of(const Sound& track) const {
  const auto stream = streams.find(&track);
  return stream == streams.end() ? TrackState::Stopped : stream->second.state();
}

void OpenAlAudio::play_track(const Sound& track) {
  if (sound.context) stream_of(track).play();
}

void OpenAlAudio::pause_track(const Sound& track) {
  if (streams.contains(&track)) stream_of(track).pause();
}

void OpenAlAudio::stop_track(const Sound& track) {
  if (streams.contains(&track)) stream_of(track).stop();
}

void OpenAlAudio::ramp_gain(const Sound& track, double gain, int milliseconds) {
  // A track is not opened just to fade out what has never played.
  if (streams.contains(&track)) stream_of(track).ramp_gain(gain, milliseconds);
}

void OpenAlAudio::update() {
  started_this_step.clear();
  for (auto& [track, stream] : streams) stream.update();
}

std::filesystem::path OpenAlAudio::file_of(const Sound& sound) const {
  return folder / (std::string{sound.name} + ".ogg");
}

ALuint OpenAlAudio::buffer_of(const Sound& effect) {
  const auto [entry, is_new] = effects.try_emplace(&effect);
  if (is_new) {
    alGenBuffers(1, &entry->second);
    VorbisFile{file_of(effect)}.fill_with_all(entry->second);
  }
  return entry->second;
}

OpenAlAudio::Voice* OpenAlAudio::free_voice(int priority) {
  for (Voice& voice : voices) {
    ALint state = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) return &voice;
  }
  // With all voices busy and 3 the lowest priority among them, a request of 3 cuts off the first
  // such voice, and a request of 2 is dropped.
  Voice& least = *std::ranges::min_element(voices, {}, &Voice::priority);
  return least.priority <= priority ? &least : nullptr;
}

MusicStream& OpenAlAudio::stream_of(const Sound& track) {
  const auto stream = streams.find(&track);
  if (stream != streams.end()) return stream->second;
  // Built within the map, with no temporary whose destructor would delete the OpenAL names.
  return streams.try_emplace(&track, file_of(track)).first->second;
}

}  // namespace morvel
