/*
 * Stores the player's levels as one ini document each, beside an index that maps slot numbers to
 * names and holds a section per name with its description. Creating and importing both end in
 * add(), which gives out the next slot. Changes to the description, move target or theme inside a
 * level's file go through change_file(). The class caches nothing, so its methods read the index
 * or the level's file afresh through Files.
 */
#include "userlevels/level_library.h"

#include <algorithm>
#include <limits>

#include "common/level_file.h"
#include "engine/numbers.h"

namespace morvel {
namespace {

constexpr std::string_view slots_section = "index";
constexpr std::string_view deleted_mark = "REMOVED";
// Even total() + 1 at this bound still fits in an int.
constexpr int last_slot = std::numeric_limits<int>::max() - 1;

// Folds A to Z only. Any other byte, such as part of an accented letter, has to match exactly.
bool same_but_for_case(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

void write_identity(IniDocument& file, const UserLevel& level, std::string_view title) {
  file.set(info_section, "world", title);
  file.set(info_section, "level", level.description);
  file.set(info_section, "id", user_level_id(level.slot));
}

void write_theme(IniDocument& file, int theme) {
  const auto [bk, gamemode] = theme_numbered(theme);
  file.set(info_section, "bk", bk);
  file.set(info_section, "gamemode", static_cast<int>(gamemode));
}

// The name becomes a section of its own in the same document as the slots, which is why is_taken()
// refuses the name of the slot section.
void enter_in_index(IniDocument& index, const UserLevel& level, std::string_view file_key) {
  index.set(slots_section, std::to_string(level.slot), level.name);
  index.set(level.name, "desc", level.description);
  index.set(level.name, "file", file_key);
}

// An index edited by hand could list a level under the slot section's own name. Erasing that
// section would drop every level from the list.
void erase_section_of(IniDocument& index, const UserLevel& level) {
  if (level.name != slots_section) index.erase(level.name);
}

}  // namespace

std::vector<UserLevel> LevelLibrary::list() const {
  const IniFile index = files.open(user_level_index_file);
  const auto slots = index->sections().find(slots_section);
  if (slots == index->sections().end()) return {};

  // Going by the keys that are there takes no longer when the total is absurd.
  const int highest = total();
  std::vector<UserLevel> levels;
  for (const auto& [key, name] : slots->second) {
    // A key counts only in plain decimal form. "7" passes, but "07" reads as 7, differs from "7"
    // and is skipped, as is "total".
    const int slot = whole_within(leading_number(key), 1, last_slot);
    if (key != std::to_string(slot) || slot > highest || name == deleted_mark) continue;
    levels.push_back({slot, name, index->text(name, "desc")});
  }
  // The keys are text, and in text order 10 would come before 2.
  std::ranges::sort(levels, {}, &UserLevel::slot);
  return levels;
}

int LevelLibrary::total() const {
  return whole_within(files.open(user_level_index_file)->number(slots_section, "total"), 0,
                      last_slot);
}

// Looks at section names and listed names alike, since a slot may name a level that has no
// section. The deleted mark is refused because list() would skip a level of that name.
bool LevelLibrary::is_taken(std::string_view name) const {
  const IniFile index = files.open(user_level_index_file);
  const auto matches = [&](std::string_view other) { return same_but_for_case(name, other); };
  return name == deleted_mark || matches(slots_section) ||
         std::ranges::any_of(index->sections(), matches,
                             &IniDocument::Sections::value_type::first) ||
         std::ranges::any_of(list(), matches, &UserLevel::name);
}

std::optional<UserLevel> LevelLibrary::create(const std::string& name,
                                              const std::string& description) {
  return add({.name = name, .description = description}, name, {});
}

std::optional<UserLevel> LevelLibrary::import(const std::string& name, const SharedLevel& shared) {
  IniDocument file;
  file.set(info_section, "moves", shared.moves);
  write_theme(file, shared.theme);
  write_board(file, shared.board);
  // Leaves an id only on cells whose block is linked.
  for (const Place place : serpentine_order) {
    if (!is_linked(shared.board[place].block)) file.erase(cell_key(place), "id");
  }
  return add({.name = name, .description = shared.description}, shared.name, std::move(file));
}

// The slot is one above the total, not the first free one: with a total of 4 and slot 2 deleted,
// the new level gets 5. Returns nothing if the index cannot be read, the name is taken, the slots
// have run out or a write fails.
std::optional<UserLevel> LevelLibrary::add(UserLevel level, std::string_view title,
                                           IniDocument file) {
  IniFile index = files.open(user_level_index_file);
  if (!index.ensure_readable() || is_taken(level.name) || total() == last_slot) return {};
  level.slot = total() + 1;
  write_identity(file, level, title);
  if (!files.write(user_level_file(level.name), file.serialise())) return {};

  enter_in_index(*index, level, "");
  index->set(slots_section, "total", level.slot);
  return index.close() ? std::optional{level} : std::nullopt;
}

// Copies the old file under the new name, points the index at the copy, then removes one of the
// two files. A level's own name counts as taken, so a change of case alone is refused, and the
// section entered is never the one erased.
bool LevelLibrary::rename(const UserLevel& level, const std::string& new_name) {
  IniFile index = files.open(user_level_index_file);
  const IniFile old_file = files.open(user_level_file(level.name));
  if (!index.ensure_readable() || is_taken(new_name) || !old_file.ensure_readable()) return false;

  const UserLevel renamed{level.slot, new_name, index->text(level.name, "desc")};
  IniDocument file = *old_file;
  write_identity(file, renamed, new_name);
  if (!files.write(user_level_file(new_name), file.serialise())) return false;

  enter_in_index(*index, renamed, index->text(level.name, "file"));
  erase_section_of(*index, level);
  const bool listed = index.close();
  // Whichever file the stored index does not name is the spare one.
  files.remove(user_level_file(listed ? level.name : new_name));
  return listed;
}

void LevelLibrary::remove(const UserLevel& level) {
  IniFile index = files.open(user_level_index_file);
  if (!index.ensure_readable()) return;
  erase_section_of(*index, level);
  // The total stays as it is, so add() does not give this slot out again.
  index->erase(slots_section, std::to_string(level.slot));
  if (index.close()) files.remove(user_level_file(level.name));
}

void LevelLibrary::remove_all() {
  for (const UserLevel& level : list()) files.remove(user_level_file(level.name));
  files.remove(user_level_index_file);
}

std::optional<SharedLevel> LevelLibrary::read(const UserLevel& level) const {
  const IniFile file = files.open(user_level_file(level.name));
  if (!file.ensure_readable()) return {};
  // The name and description come from the index entry, not from the title in the file. The moves
  // are held to 999 because encode_level() has three digits for them.
  const LevelInfo info = read_info(*file);
  return SharedLevel{read_board(*file), whole_within(info.moves, 0, highest_move_target),
                     theme_number(info), level.name, level.description};
}

template <class Change>
bool LevelLibrary::change_file(const UserLevel& level, Change change) {
  IniFile file = files.open(user_level_file(level.name));
  if (!file.ensure_readable()) return false;
  // No sections means there is nothing stored yet, so the identity goes in before the change. The
  // level's name then serves as its title.
  if (file->sections().empty()) write_identity(*file, level, level.name);
  change(*file);
  return file.close();
}

// The index decides the result, because list() takes the description from there. The copy in the
// level's file follows, and a failure to write it is not reported.
bool LevelLibrary::set_description(const UserLevel& level, const std::string& description) {
  IniFile index = files.open(user_level_index_file);
  index->set(level.name, "desc", description);
  if (!index.close()) return false;
  change_file(level, [&](IniDocument& file) { file.set(info_section, "level", description); });
  return true;
}

bool LevelLibrary::set_move_target(const UserLevel& level, int moves) {
  return change_file(level, [&](IniDocument& file) { file.set(info_section, "moves", moves); });
}

bool LevelLibrary::set_theme(const UserLevel& level, int theme) {
  return change_file(level, [&](IniDocument& file) { write_theme(file, theme); });
}

bool LevelLibrary::copy_out(const UserLevel& level, std::string_view target) {
  // The empty change still gives a file without sections its identity before it is copied.
  return change_file(level, [](IniDocument&) {}) && files.copy(user_level_file(level.name), target);
}

}  // namespace morvel
