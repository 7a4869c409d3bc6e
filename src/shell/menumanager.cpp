#include "shell/menumanager.h"

#include "common/depths.h"
#include "common/preferences.h"
#include "common/save_file.h"
#include "shell/awards.h"
#include "shell/display.h"

namespace morvel {
namespace {

constexpr long five_minutes = 9000;

Language language_beginning(std::string_view code) {
  for (const Language language : all_languages) {
    if (code.starts_with(language_code.in(language))) return language;
  }
  return Language::English;
}

}  // namespace

menumanager::menumanager(Game& game) : Object(game, depths::menu_background) {}

void menumanager::create() {
  game.shell.menulocal = Screen::None;
  game.platform.window.show_pointer(true);
  game.shell.lang = prefs::lang(game.files);
  game.shell.langnum = language_beginning(game.shell.lang);
  apply_display_preferences(game);
}

void menumanager::game_start() { SaveFile{game.files}.set(SaveFile::replay_streak, 0); }

void menumanager::step() {
  if (++timec == five_minutes) give_award(game, Award::Bored);
}

void menumanager::draw_gui_begin(Canvas& gui) const {
  // The info screen shows the theme of its level instead, and the old title menu, which is drawn
  // in the room beneath this, brings its own.
  const Room room = game.room();
  if (room != Room::menuleveleditinfo && room != Room::menutitle) {
    gui.fill(sprites::MenuBackgrounds, 0);
  }
}

}  // namespace morvel
