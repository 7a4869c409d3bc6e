#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/files.h"
#include "userlevels/level_code.h"

namespace morvel {

inline constexpr std::string_view user_level_index_file = "userlevels.ini";

struct UserLevel {
  int slot = 0;  // given out once, and never again
  std::string name;
  std::string description;
};

/// The player's own levels: a file for each, and the index that lists them.
///
/// A level's file is always written before the index names it, and removed only after the index has
/// let go of it. A failure or a stop in between leaves a spare file at worst. Each operation that
/// can fail says whether it was carried out.
class LevelLibrary {
 public:
  explicit LevelLibrary(Files& files) : files(files) {}

  /// In the order of their slots.
  std::vector<UserLevel> list() const;
  /// How many slots have been given out, those of deleted levels included.
  int total() const;
  /// Case does not tell names apart, because on many file systems it does not tell files apart.
  bool is_taken(std::string_view name) const;

  std::optional<UserLevel> create(const std::string& name, const std::string& description);
  /// The name that the code carries stays the level's title in play.
  std::optional<UserLevel> import(const std::string& name, const SharedLevel& shared);
  bool rename(const UserLevel& level, const std::string& new_name);
  void remove(const UserLevel& level);
  void remove_all();

  /// The level's board, move target and theme are those of its file, if that can be read.
  std::optional<SharedLevel> read(const UserLevel& level) const;
  bool set_description(const UserLevel& level, const std::string& description);
  bool set_move_target(const UserLevel& level, int moves);
  bool set_theme(const UserLevel& level, int theme);
  bool copy_out(const UserLevel& level, std::string_view target);

 private:
  std::optional<UserLevel> add(UserLevel level, std::string_view title, IniDocument file);
  /// A level whose file has gone missing gets a fresh one first.
  template <class Change>
  bool change_file(const UserLevel& level, Change change);

  Files& files;
};

}  // namespace morvel
