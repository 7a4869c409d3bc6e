#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/board.h"
#include "common/codes.h"
#include "common/level_file.h"
#include "common/text.h"

// What the objects of the game share, one struct for each owner. The initial values are those of
// a launch; `WorldState`, `PlayState` and `EditorState` take them again as their room starts.

namespace morvel {

struct Popup {
  enum class Kind { Award = 1, Notice = 2 };

  Kind kind = Kind::Award;
  std::string title;
  std::string line;
  int time = 1;  // steps into its slide: up to 60 and down again
  bool falling = false;
};

struct ShellState {
  // The preferences as the file held them when the room started. The game stores 0 or 1, but a
  // hand may have stored anything, and each user acts only on the values that it looks for.
  double touchcontrols = 0;
  double keyboard = 0;
  double inve = 0;  // 0 turns the camera one way, 1 the other, and anything else not at all
  double music = 1;
  double sfx = 1;
  double arrows = 0;
  double noswipe = 0;
  double lighting = 1;  // 1 fancy, 0 fast

  std::string lang;
  Language langnum = Language::English;
  Vec2 arrow_pad;  // its centre, in window pixels
  std::string version;

  Screen menulocal = Screen::None;
  std::vector<Popup> popups;  // the first one shows, the others wait

  bool needs_on_screen_keyboard() const { return touchcontrols == 1 && keyboard == 0; }
};

/// The hand-over between a pair of portals.
struct PortalState {
  LinkId portal = no_link;     // entered, and waiting for its exit
  LinkId portalid2 = no_link;  // the last `portal` that was not 0
  Vec2 entry;                  // where the last entry stands
  Vec2 exit;                   // and the last exit
  LinkId pdid = no_link;       // the last link entered
  int pdtimer = 0;             // steps since then
};

/// An activator's counters.
struct ActivatorState {
  bool toggle = false;   // flips at each firing
  int toggle2 = 2;       // steps until it is armed again; contact keeps topping it up
  bool toggle3 = false;  // pressed
};

struct WorldState {
  // Values of `newspawndelay`.
  static constexpr int frozen = -1;
  static constexpr int new_cube_delay = 1;

  bool spawned = false;
  Vec2 cube_position;
  Vec2 finish_position;
  Vec3 light{0, 0, 20};
  double light_range = 1000;

  double moves = 0;
  Direction movedir = Direction::None;
  int newspawndelay = new_cube_delay;  // the cube takes moves at 0; a new one counts up to 5 first
  int bump = 0;                        // frames into a bump
  int onfloor = 0;  // each floor test takes 1 and each contact gives 1; at 0 the cube falls
  bool specialperm = false;  // a portal has excused the next floor test

  Restart restart = Restart::None;
  bool resetting = false;  // the cells return to their start in this frame

  // The link that an activator fired, for one step.
  LinkId togglebridgeon = no_link;
  LinkId toggledoor = no_link;
  ActivatorState bridgetoggle{.toggle2 = 0};  // of the last bridge activator, for diagnostics
  PortalState portals;

  int finishtimer = 0;  // frames of contact with the finish cube
  int finishstars = 0;

  bool finish_screen_due() const { return finishtimer >= 5; }
};

struct PlayState {
  bool debugmodeactive = false;
  double rm = 0;  // reduced motion, as the file held it at the level start

  std::string levelid;
  std::string world;  // the title
  std::string level;  // the subtitle
  double totalmoves = 0;
  double bk = 1;  // the theme; a number that is not whole has no music
  LevelMode gamemode = LevelMode::Normal;
  bool has_next = false;
  double stars = 0;
  double restarts = 0;

  int cadir = 1;  // the camera's step on its orbit
  double cameradirection = 0;
  double fov = 40;
  bool nomouse = false;  // the camera is fixed
  double drawfade = 0;   // blind mode's darkness, 0 to 255

  Pause paused = Pause::Playing;
  int prevsd = 0;        // `newspawndelay` before the pause
  bool altnone = false;  // the pointer is shown
  double endalpha = 0;   // the finish backdrop's opacity

  double exitgame = 0;  // the exit fade: 0 idle, then 1 to 7
  Exit exitlocation = Exit::Menu;
  bool pendingexit = false;  // the fade is over and the editor is still saving

  bool resumehover = false;
  bool exithover = false;
  bool replayhover = false;
  int swipefaster = 0;  // steps for which the hint asks for a faster swipe
  bool f3 = false;      // the diagnostics are on
};

struct ConsoleState {
  bool chatopen = false;
  std::array<std::string, 10> lines;  // the newest first
};

struct MenuState {
  int menuworld = 1;
  bool ending = false;  // the game is fading out
  bool cl = false;      // the level to play is one of the player's own
  bool cl2 = false;     // the player came through the main menu's editor button
  Reset resettype = Reset::None;
  bool rate_answer_lost = false;  // the rate prompt was answered, but that could not be saved

  // The old title menu.
  bool playanimation = false;  // it is sliding off the screen
  bool menuhover = false;      // the pointer sweeps its boxes away
};

struct EditorState {
  Dialog pt = Dialog::None;
  Block currentblockplace = Block::Floor;
  std::string saving2;  // the key of the cell being saved
};

struct UserLevelState {
  // The level that the info screen shows.
  std::string fieldlevelname;
  int fieldlevelid = 0;
  std::string fieldleveldesc;
  int fieldlevelmoves = 0;
  int fieldbk = 0;
  bool newlevel = false;  // it has not been stored yet
  Field editing = Field::None;

  bool led = false;      // the confirm screen is to delete it
  bool mki = false;      // input is locked: by the on-screen keyboard, or by the back arrow
  bool intrans = false;  // a button of the info screen has started a screen change
  double scrollretain = 0;
};

}  // namespace morvel
