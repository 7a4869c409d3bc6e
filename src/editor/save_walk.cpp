#include "editor/save_walk.h"

#include "editor/cells.h"

namespace morvel {
namespace {

/// Debug mode can bring any level into the editor, whichever of the player's is the current one.
bool is_the_current_user_level(Game& game, const IniDocument& edited) {
  const UserLevelState& current = game.userlevels;
  if (current.fieldlevelname.empty()) return false;
  const IniFile stored = game.files.open(user_level_file(current.fieldlevelname));
  const std::string id =
      stored->sections().empty() ? user_level_id(current.fieldlevelid) : read_info(*stored).id;
  return read_info(edited).id == id;
}

}  // namespace

Board SaveWalk::load() {
  const IniFile file = game.files.open(edited_level_file);
  if (file.ensure_readable()) edited = *file;
  game.editor.saving2 = cell_key(serpentine_order.front());
  return read_board(*file);
}

void SaveWalk::start() {
  board = {};
  visit(1);
}

void SaveWalk::note_cell_under(const Instance& body) {
  if (!is_under_way()) return;
  // A block and the floor beneath it are touched together, and the floor has the lowest code.
  Cell& noted = board[serpentine_order[saving - 1]];
  for (const EditorCell* cell : game.stage.touching<EditorCell>(body)) {
    if (cell->content.block > noted.block) noted = cell->content;
  }
}

void SaveWalk::end_step() {
  if (!is_under_way()) return;
  if (saving < serpentine_order.size()) return visit(saving + 1);
  saving = 0;
  cursor.jump_to(serpentine_order.front());
  if (edited) store();
}

void SaveWalk::visit(std::size_t number) {
  saving = number;
  const Place place = serpentine_order[number - 1];
  game.editor.saving2 = cell_key(place);
  cursor.jump_to(place);
}

void SaveWalk::store() {
  write_board(*edited, board);
  const std::string text = edited->serialise();
  // The player's work reaches the level even if the editor's own file cannot take it.
  game.files.write(edited_level_file, text);
  if (is_the_current_user_level(game, *edited)) {
    game.files.write(user_level_file(game.userlevels.fieldlevelname), text);
  }
}

}  // namespace morvel
