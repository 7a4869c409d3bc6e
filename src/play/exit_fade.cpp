/*
 * Runs the counter exitgame from the start of a fade to its end, then carries out the exit chosen
 * in game.play. Zero means that no exit is under way. An exit that saves does not change rooms at
 * the end of the fade: it marks itself as pending, and later calls wait for the editor to finish.
 */
#include "play/exit_fade.h"

#include "common/save_file.h"
#include "play/editor_link.h"
#include "shell/music.h"

namespace morvel {
namespace {

constexpr double fade_over = 7;
constexpr double saving_step_rate = 900;  // the save walk takes one step for each cell

/// Worlds 1 and 2 share their music.
bool music_ends_with(std::string_view levelid) {
  for (int world = 2; world <= world_count; ++world) {
    if (levelid == shipped_level_id(world, levels_per_world)) return true;
  }
  return false;
}

bool exit_changes_music(const PlayState& play) {
  if (play.exitlocation == Exit::NextLevel) return music_ends_with(play.levelid);
  return play.exitlocation != Exit::Replay;
}

void take_exit(Game& game) {
  const Exit exit = game.play.exitlocation;
  if (exit == Exit::Replay) return game.restart_room();
  if (exit == Exit::SaveAndLeave) {
    game.play.pendingexit = true;
    game.step_rate = saving_step_rate;
    return;
  }

  // Replays and saving exits have returned by now, so they leave the streak as it is.
  SaveFile{game.files}.set(SaveFile::replay_streak, 0);
  const LevelInfo info = read_info(*game.files.open(played_level_file));
  if (exit == Exit::NextLevel && info.has_next()) {
    game.files.copy(info.next, played_level_file);
    game.go_to(Room::PlayRoom);
  } else {
    game.go_to(game.menus.cl ? Room::menuleveleditinfo : Room::menuroom);
  }
}

}  // namespace

void advance_exit_fade(Game& game) {
  PlayState& play = game.play;
  if (play.exitgame == 0) return;
  if (play.exitgame == 1 && exit_changes_music(play)) fade_out_level_music(game);
  play.exitgame = play.rm == 1 ? fade_over : play.exitgame + 1.5;
  // From 1 the counter runs 2.5, 4, 5.5, 7 and meets this test exactly. Another step size could
  // jump over 7, and the exit would not be taken.
  if (play.exitgame == fade_over) take_exit(game);
  if (play.pendingexit && !game.stage.find<EditorLink>()->is_saving()) {
    game.go_to(Room::menuleveleditinfo);
  }
}

void draw_exit_fade(const Game& game, Canvas& gui) {
  if (game.play.rm == 0) gui.fill(black.with_alpha(game.play.exitgame / 6));
}

}  // namespace morvel
