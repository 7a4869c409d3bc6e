/*
 * Picks one track for the room or level and brings the audio into line with it on each call of
 * keep_music_playing. The gain is ramped up only when the chosen track is not yet playing. That is
 * why the two fade-out functions work: a faded track still counts as playing, so the next call
 * does not raise it again.
 */
#include "shell/music.h"

#include <optional>

namespace morvel {
namespace {

using namespace sounds;

constexpr int fade_milliseconds = 234;

struct Cue {
  const Sound* track;
  double gain;
};

struct ThemeMusic {
  int bk;
  std::optional<LevelMode> gamemode;  // any when empty
  const Sound* track;
  double gain_in_play;
  double gain_in_editor;
};

// Searched from the top, and the first match wins. Theme 1 gives s4 in Normal and s8 in Blind;
// theme 1 in ExactMoves matches no row.
constexpr ThemeMusic theme_music[] = {
    {1, LevelMode::Normal, &s4, 1, 0.9},
    {2, LevelMode::Normal, &s4, 1, 0.9},
    {3, {}, &s2, 0.2, 0.2},
    {4, {}, &s3, 0.5, 0.5},
    {5, {}, &s7, 0.6, 0.6},
    {6, {}, &s5, 0.25, 0.3},
    {7, {}, &s6, 0.4, 0.3},
    {1, LevelMode::Blind, &s8, 0.4, 0.4},
    {2, LevelMode::ExactMoves, &s3, 0.5, 0.5},
};

std::optional<Cue> cue_for(const Game& game) {
  // Tested first, so this room has its own track whether or not in_level() holds.
  if (game.room() == Room::menurate) return Cue{&s2, 0.2};
  if (!game.in_level()) return Cue{&s1, 0.85};
  for (const ThemeMusic& row : theme_music) {
    if (row.bk != game.play.bk || (row.gamemode && row.gamemode != game.play.gamemode)) continue;
    return Cue{row.track, game.room() == Room::PlayRoom ? row.gain_in_play : row.gain_in_editor};
  }
  return {};
}

}  // namespace

void keep_music_playing(Game& game) {
  Audio& audio = game.platform.audio;
  if (game.shell.music != 1) {
    for (const Sound* track : tracks) audio.stop_track(*track);
    return;
  }
  const std::optional<Cue> cue = cue_for(game);
  // Without a cue the tracks are left as they are.
  if (!cue) return;
  if (audio.state_of(*cue->track) != Audio::TrackState::Playing) {
    // Silences the track before it starts; otherwise the fade would begin from whatever gain it
    // had last.
    audio.ramp_gain(*cue->track, 0, 0);
    audio.play_track(*cue->track);
    audio.ramp_gain(*cue->track, cue->gain, fade_milliseconds);
  }
  for (const Sound* track : tracks) {
    if (track != cue->track) audio.pause_track(*track);
  }
}

void fade_out_menu_music(Game& game) {
  if (!game.input.held(Key::Backspace)) game.platform.audio.ramp_gain(s1, 0, fade_milliseconds);
}

void fade_out_level_music(Game& game) {
  for (const Sound* track : tracks) {
    if (track != &s1) game.platform.audio.ramp_gain(*track, 0, fade_milliseconds);
  }
}

}  // namespace morvel
