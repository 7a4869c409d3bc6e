#pragma once

#include <optional>

#include "editor/cursor.h"

namespace morvel {

/// Saves the board: the cursor visits one cell a frame and notes what it touches there. The files
/// are written in one go when it has seen them all.
class SaveWalk {
 public:
  SaveWalk(Game& game, Cursor& cursor) : game(game), cursor(cursor) {}

  /// The board of the file being edited.
  Board load();

  bool is_under_way() const { return saving > 0; }
  void start();
  void note_cell_under(const Instance& body);
  void end_step();

 private:
  void visit(std::size_t number);
  void store();

  Game& game;
  Cursor& cursor;
  std::optional<IniDocument> edited;  // as it was loaded; empty if it could not be read
  std::size_t saving = 0;             // the cell being visited, counted from 1; 0 when idle
  Board board;
};

}  // namespace morvel
