#pragma once

namespace morvel {

/// The numbers are those of the console's "/warp".
enum class Room {
  menuroom = 0,
  menuplay = 1,
  menuach = 2,
  menusettings = 3,
  menuabout = 4,
  menuvideosettings = 5,
  menulang = 6,
  menureset = 7,
  menucontrols = 8,
  menuresetconfirm = 9,
  menurate = 10,
  PlayRoom = 11,
  EditRoom = 12,
  menutitle = 13,
  menuleveledit = 14,
  menuleveleditinfo = 15,
};
inline constexpr int room_count = 16;

/// Where a screen transition leads.
enum class Screen {
  None = 0,
  LevelSelect = 1,
  Achievements = 2,
  MainMenu = 3,
  Options = 4,
  Credits = 5,
  BackToOptions = 6,
  VideoAndAudio = 20,
  Language = 21,
  Reset = 22,
  Controls = 23,
  Confirm = 24,
  UserLevels = 25,
  LevelInfo = 26,
  Play = 30,
  Edit = 31,
  RestartGame = 2845,
};

/// Where a level's exit fade leads.
enum class Exit { Menu = 0, Replay = 1, NextLevel = 2, SaveAndLeave = 30 };

enum class Pause {
  Playing = 0,
  Screen = 1,  // the pause screen, the finish screen or the console
  Prompt = 2,  // the skip prompt or a dialog of the editor
};

enum class Restart { None = 0, Requested = 1, UnderWay = 2 };

enum class Dialog {
  None = 0,
  EnterLink = 1,
  BadLink = 2,
  ThirdPortal = 3,
  SecondPlayer = 4,
  BlockChooser = 5,
};

/// The text fields of the level info screen.
enum class Field { None, Name, Description, Moves };

enum class Reset { None = 0, Progress = 1, Preferences = 2, Everything = 3 };

}  // namespace morvel
