/*
 * Clears the state of the last level, then fills it from the level file, the save file and the
 * preferences. The order matters: progress is looked up by the level id, so the level must be read
 * first. An open console survives the reset in debug mode, and the level then begins paused.
 */
#include "play/level_start.h"

#include "common/preferences.h"
#include "common/save_file.h"
#include "play/pause.h"
#include "shell/display.h"

namespace morvel {
namespace {

// Replaces only the first occurrence of the English word; a title without it comes back unchanged.
std::string translated(std::string title, const Text& word, Language language) {
  const std::string_view english = word.in(Language::English);
  const auto at = title.find(english);
  return at == std::string::npos ? title : title.replace(at, english.size(), word.in(language));
}

void read_level(Game& game) {
  const LevelInfo info = read_info(*game.files.open(played_level_file));
  // A player's own titles are shown as they were typed.
  const Language language = game.menus.cl ? Language::English : game.shell.langnum;
  PlayState& play = game.play;
  play.world = translated(info.world, world_word, language);
  play.level = translated(info.level, level_word, language);
  // A level without an id gets one made from its titles, so that progress has a key: titles A and
  // B give "World:ALevel:B".
  play.levelid = info.id.empty() ? "World:" + play.world + "Level:" + play.level : info.id;
  play.totalmoves = info.moves;
  play.bk = info.bk;
  play.gamemode = info.gamemode;
  play.has_next = info.has_next();
  play.nomouse = play.levelid == "1-1";
}

void read_progress(Game& game) {
  const SaveFile save{game.files};
  const Progress progress = save.progress(game.play.levelid);
  game.play.stars = progress.stars;
  game.play.restarts = progress.restarts;
  if (game.on_phone() && game.play.levelid == "3-1" && !game.menus.rate_answer_lost &&
      save.value(SaveFile::rate_prompt_answered) == 0) {
    game.go_to(Room::menurate);
  }
}

}  // namespace

void start_level(Game& game) {
  game.world = {.cube_position = game.world.cube_position};  // the console may ask for it
  game.play = {};
  game.editor = {};
  game.play.debugmodeactive = game.files.exists("debug.txt");
  // A console left open goes with debug mode, or its file could be taken away behind it.
  if (!game.play.debugmodeactive) game.console.chatopen = false;
  // Has to follow the reset of game.play above, which would wipe it.
  game.play.rm = prefs::rm.stored(game.files);
  read_level(game);
  read_progress(game);
  apply_display_preferences(game);

  centre_pointer(game);
  show_pointer(game, game.console.chatopen);
  if (game.console.chatopen) open_pause_screen(game);
}

}  // namespace morvel
