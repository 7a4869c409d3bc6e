/*
 * Builds the starting conditions of a scripted game as values. Each method returns a changed copy,
 * so calls can be chained and a shared Start stays as it was. The INI helpers all go through
 * with(), which parses the file's text, sets one key and stores the text again.
 */
#include "support/start.h"

#include "common/preferences.h"
#include "common/save_file.h"
#include "tools/board_drawing.h"

namespace morvel {

Start Start::with(const std::string& file, std::string_view section, std::string_view key,
                  std::string_view value) const {
  // A file not added so far starts as an empty document.
  IniDocument document = IniDocument::parse(files.contains(file) ? files.at(file) : "");
  document.set(section, key, value);
  return with_file(file, document.serialise());
}

Start Start::with_file(const std::string& file, std::string_view content) const {
  Start changed = *this;
  changed.files[file] = content;
  return changed;
}

Start Start::preferring(std::string_view key, std::string_view value) const {
  return with(std::string{preferences_file}, preferences_section, key, value);
}

Start Start::having(std::string_view section, std::string_view key, std::string_view value) const {
  return with(std::string{save_file_name}, section, key, value);
}

Start Start::info(std::string_view key, std::string_view value) const {
  // This is the file that board() writes, so call it on a board's Start to keep the cells.
  return with(shipped_level_file(1, 1), info_section, key, value);
}

Start Start::on_phone() const {
  Start changed = *this;
  changed.phone = true;
  return changed;
}

Start board(const Board& cells) {
  IniDocument file;
  write_info(file, {.id = "test", .world = "Test", .level = "Board"});
  write_board(file, cells);
  // A file in the working directory hides the shipped one.
  return Start{.enters_level = true}.with_file(shipped_level_file(1, 1), file.serialise());
}

Start board(std::string_view drawing) { return board(parse_board(drawing)); }

}  // namespace morvel
