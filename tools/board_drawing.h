#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/board.h"

namespace morvel {

/// Reads a board drawn as the player sees it when a level starts: the far row first, +x to the
/// left. Blanks part the cells, and a line end or a slash parts the rows.
///
///     .  floor         _  hole          #   solid block    B1  bridge    b1  its activator
///     P  spawn         ~  unstable      X   restart cube   D1  door      d1  its activator
///     F  finish        O  one-use       @1  portal
///
/// The number is the stored link, so from 26 on a bridge starts present and a door open. A drawing
/// smaller than the board fills its far left corner, and the rest is holes.
/// Throws std::runtime_error on anything else.
Board parse_board(std::string_view drawing);

/// The whole board, in the form that parse_board reads.
std::string draw_board(const Board& board);

/// One of ^ v < > for each move, as it looks on a drawing.
std::string draw_route(std::span<const Direction> route);

/// Reads what draw_route writes; blanks are passed over. Throws std::runtime_error on anything
/// else.
std::vector<Direction> parse_route(std::string_view arrows);

/// "(row, column)" on the drawing, both counted from 1 at the far left corner.
std::string drawn_place(Place place);

}  // namespace morvel
