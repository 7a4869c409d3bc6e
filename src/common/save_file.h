#pragma once

#include <string_view>

#include "engine/files.h"

namespace morvel {

inline constexpr std::string_view save_file_name = "savedata.ini";

/// What the save file holds of one level.
struct Progress {
  double stars = 0;
  double restarts = 0;
  bool completed = false;
  bool skipped = false;

  /// Opens the next level.
  bool passed() const { return completed || skipped; }
};

/// Worlds 7 to 9 count their finished and their skipped levels.
struct CountedWorld {
  int number;
  std::string_view finishes;
  std::string_view skips;
};

inline constexpr CountedWorld counted_worlds[] = {
    {7, "world7finishes", "world7skips"},
    {8, "world8finishes", "world8skips"},
    {9, "world9finishes", "world9skips"},
};

/// Whether a level id holds the world's number and a hyphen.
bool in_world(std::string_view levelid, int world);

/// A hold on the player's progress and awards. All that one hold changes is stored together.
class SaveFile {
 public:
  // Keys of the awards' section that are no awards.
  static constexpr std::string_view replay_streak = "ll";
  static constexpr std::string_view rate_prompt_answered = "rated2";
  /// The notice that the editor is unlocked is stored under this number, as an award is.
  static constexpr int editor_notice = 1337;

  explicit SaveFile(Files& files) : file(files.open(save_file_name)) {}

  Progress progress(std::string_view levelid) const;
  void set_stars(std::string_view levelid, double stars);
  void set_completed(std::string_view levelid);
  /// Returns the new count.
  double count_restart(std::string_view levelid);
  /// Keeps the skip counter of the level's world in step.
  void set_skipped(std::string_view levelid, bool skipped);
  bool editor_unlocked() const { return progress("6-20").completed; }

  // The awards' section.
  double value(std::string_view key) const;
  void set(std::string_view key, double value);
  /// Returns the sum.
  double add(std::string_view key, double amount);

  /// Brings a file of an older release, or a missing one, to the present format.
  void bring_up_to_date();

 private:
  IniFile file;
};

}  // namespace morvel
