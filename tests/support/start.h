#pragma once

#include <string_view>

#include "common/asset_names.h"
#include "common/level_file.h"
#include "support/windowless.h"

namespace morvel {

/// The machine and the files that a scripted player starts with.
struct Start {
  Folder files;
  bool phone = false;
  Vec2 window = design_size;
  Vec2 display{1920, 1080};
  /// The player goes from the main menu into the level select's first level.
  bool enters_level = false;

  /// Sets one key of an INI file.
  Start with(const std::string& file, std::string_view section, std::string_view key,
             std::string_view value) const;
  Start with_file(const std::string& file, std::string_view content) const;
  Start preferring(std::string_view key, std::string_view value) const;
  /// A key of the save file.
  Start having(std::string_view section, std::string_view key, std::string_view value) const;
  /// A key of the information section of the level that is entered.
  Start info(std::string_view key, std::string_view value) const;
  Start on_phone() const;
  Start in_debug_mode() const { return with_file("debug.txt", ""); }
  Start with_editor_unlocked() const { return having("6-20", "completed", "1"); }
};

/// Starts on a level with the id "test", no par and no next level.
Start board(const Board& cells);
/// The drawing is as `parse_board` reads it: the way the player sees it, so '>' leads right.
Start board(std::string_view drawing);

}  // namespace morvel
