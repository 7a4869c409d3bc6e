#pragma once

#include "world/tile.h"

// The editor keeps no board: its board is the cell objects that stand on the 49 places.

namespace morvel {

/// The contact square of everything in the editor that meets only what shares its cell.
inline constexpr double within_cell = 4;

/// A block as the editor shows it: it looks like its tile in play, and does nothing. A board takes
/// one player cube and two portals of a link; one more removes itself and opens a message.
class EditorCell final : public Object {
 public:
  EditorCell(Game& game, Vec2 centre, Cell content);

  void create() override;
  void step() override;
  void collisions() override;
  void draw(Scene& scene) const override;

  const Cell content;

 private:
  void refuse(Dialog reason);
  void draw_slab(Scene& scene, const Texture& texture) const;
  /// What the floor cell at the place has standing on it.
  shapes::Standing standing_at(Vec2 place) const;

  bool got = false;  // it is a portal that has been accepted
};

/// Erases a cell in the frame of its creation, and leaves a plain floor there.
class edit_clearspot final : public Tile {
 public:
  edit_clearspot(Game& game, Vec2 centre) : Tile(game, centre, within_cell) {}

  void collisions() override;
  void end_step() override;
};

/// An invisible fence post that keeps the cursor on the board.
class edit_edge final : public SolidTile {
 public:
  using SolidTile::SolidTile;
};

/// The cell objects of a board, and the fence around them.
void build_editor_board(Game& game, const Board& board);

}  // namespace morvel
