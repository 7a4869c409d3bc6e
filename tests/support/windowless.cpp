/*
 * Answers the engine's file and sound requests from memory. Reads look first at what the run has
 * written, then at the shipped levels, which come from disk once and are shared by all instances;
 * writes and removals touch only the written files. Sound calls move a track between stopped,
 * playing and paused, and the playing ones can be read back as text.
 */
#include "support/windowless.h"

#include <utility>

#include "desktop/desktop.h"
#include "engine/numbers.h"
#include "tools/level_source.h"

namespace morvel {
namespace {

const Folder& shipped_files() {
  // Filled on the first call and kept until the program ends. Keys are bare file names such as
  // w1l1.ini, so a path with a folder in it matches no shipped file.
  static const Folder shipped = [] {
    Folder folder;
    for (const auto& file :
         std::filesystem::directory_iterator{program_folder() / "assets/levels"}) {
      folder[file.path().filename()] = read_text_file(file.path());
    }
    return folder;
  }();
  return shipped;
}

}  // namespace

FileSystem::Contents MemoryFiles::read(const std::string& path) {
  if (!permits(Operation::Read, path)) return {Contents::Status::Unreadable};
  for (const Folder* folder : {&std::as_const(working), &shipped_files()}) {
    const auto file = folder->find(path);
    if (file != folder->end()) return {Contents::Status::Read, file->second};
  }
  return {};
}

bool MemoryFiles::write(const std::string& path, std::string_view bytes) {
  if (!permits(Operation::Write, path)) return false;
  working[path] = bytes;
  return true;
}

// Removing a path that is not there succeeds too. A shipped file that was hidden by a written one
// of the same name shows through again.
bool MemoryFiles::remove(const std::string& path) {
  if (!permits(Operation::Remove, path)) return false;
  working.erase(path);
  return true;
}

Audio::TrackState RecordedAudio::state_of(const Sound& track) const {
  const auto found = tracks.find(track.name);
  return found == tracks.end() ? TrackState::Stopped : found->second.state;
}

void RecordedAudio::play_track(const Sound& track) {
  Track& recorded = tracks[track.name];
  // A paused track resumes without counting as a new start.
  if (recorded.state == TrackState::Stopped) ++recorded.starts;
  recorded.state = TrackState::Playing;
}

void RecordedAudio::pause_track(const Sound& track) {
  // A stopped track must stay stopped here, or its next play would pass for a resume and not be
  // counted.
  if (state_of(track) == TrackState::Playing) tracks[track.name].state = TrackState::Paused;
}

std::string RecordedAudio::music() const {
  std::string heard;
  for (const auto& [name, track] : tracks) {
    if (track.state == TrackState::Playing) {
      heard += std::string{name} + ' ' + number_text(track.gain);
    }
  }
  return heard;
}

Platform Windowless::platform() {
  static Typefaces typefaces{program_folder() / "fonts"};
  return {window, audio, files, typefaces, keyboard, device};
}

}  // namespace morvel
