/*
 * Changes rooms behind a black cover. change_screen stores the screen code and creates the
 * darkening object, which looks at the code only once its timer has run out. The second object
 * thins the cover again in a room just entered. Both read rm once when built: 1 skips the wait,
 * and the cover is drawn only for 0.
 */
#include "shell/transitions.h"

#include "common/depths.h"
#include "common/preferences.h"

namespace morvel {
namespace {

Room room_of(Screen screen) {
  switch (screen) {
    case Screen::LevelSelect: return Room::menuplay;
    case Screen::Achievements: return Room::menuach;
    case Screen::Options:
    case Screen::BackToOptions: return Room::menusettings;
    case Screen::Credits: return Room::menuabout;
    case Screen::VideoAndAudio: return Room::menuvideosettings;
    case Screen::Language: return Room::menulang;
    case Screen::Reset: return Room::menureset;
    case Screen::Controls: return Room::menucontrols;
    case Screen::Confirm: return Room::menuresetconfirm;
    case Screen::UserLevels: return Room::menuleveledit;
    case Screen::LevelInfo: return Room::menuleveleditinfo;
    case Screen::Play: return Room::PlayRoom;
    case Screen::Edit: return Room::EditRoom;
    default: return Room::menuroom;
  }
}

}  // namespace

void change_screen(Game& game, Screen screen) {
  game.shell.menulocal = screen;
  game.create<newmenu_screentransout>();
}

// With reduced motion the timer starts at its limit, and the first step changes the room.
// Otherwise it runs 1, 2.5, 4, 5.5, 7, and the fifth step does.
newmenu_screentransout::newmenu_screentransout(Game& game)
    : Object(game, depths::fade), rm(prefs::rm.stored(game.files)), timer2(rm == 1 ? 6 : 1) {}

void newmenu_screentransout::step() {
  if (timer2 < 6) {
    timer2 += 1.5;
    return;
  }
  // Both flags lock the user-level controls and live in shared state, so they would outlast the
  // room if not cleared here.
  game.userlevels.mki = false;
  game.userlevels.intrans = false;
  switch (game.shell.menulocal) {
    // There is no room to enter, so only the cover goes.
    case Screen::None: return destroy();
    case Screen::RestartGame: return game.restart_game();
    default: return game.go_to(room_of(game.shell.menulocal));
  }
}

void newmenu_screentransout::draw_gui(Canvas& gui) const {
  if (rm == 0) gui.fill(black.with_alpha(timer2 / 6));
}

obj_screentransitionin::obj_screentransitionin(Game& game)
    : Object(game, depths::fade), rm(prefs::rm.stored(game.files)) {}

void obj_screentransitionin::step() {
  // The timer runs 0, 1.5, 3, 4.5, 6, 7.5, so without reduced motion the sixth step removes the
  // object.
  if (rm == 1 || timer >= 7) destroy();
  timer += 1.5;
}

void obj_screentransitionin::draw_gui(Canvas& gui) const {
  if (rm == 0) gui.fill(black.with_alpha(1 - timer / 6));
}

}  // namespace morvel
