/*
 * Turns boards and routes into text and back. Two symbol strings serve both directions: the
 * position of a character is the numeric value of its Block or Direction, so reading searches the
 * string and writing indexes it. place_drawn_at maps text positions to board places for both
 * parse_board and draw_board, which keeps the two in step.
 */
#include "tools/board_drawing.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace morvel {
namespace {

// The order must follow the enumerators of Block; the static_assert below can notice a wrong
// length but not a wrong order.
constexpr std::string_view symbol_by_block = ".#~_BbPF@XODd";
// The blank fills value 0, so that the arrows begin at 1.
constexpr std::string_view arrow_by_direction = " <^>v";
constexpr std::size_t cell_width = 4;

static_assert(symbol_by_block.size() == block_count);

Place place_drawn_at(int line, int position) {
  return {board_side - 1 - position, board_side - 1 - line};
}

Cell parse_cell(const std::string& word) {
  const std::size_t code = symbol_by_block.find(word.front());
  if (code != std::string_view::npos) {
    const auto block = static_cast<Block>(code);
    if (!is_linked(block) && word.size() == 1) return {block};

    int link = 0;
    const char* const end = word.data() + word.size();
    // The number must reach the end of the word, so "B1x" fails, and a bare "B" fails for want of
    // digits.
    const auto [stop, error] = std::from_chars(word.data() + 1, end, link);
    if (is_linked(block) && error == std::errc{} && stop == end) {
      return {block, static_cast<LinkId>(link)};
    }
  }
  throw std::runtime_error("'" + word + "' is no cell");
}

std::string draw_cell(const Cell& cell) {
  std::ostringstream word;
  word << symbol_by_block[static_cast<std::size_t>(cell.block)];
  if (is_linked(cell.block)) word << cell.link;
  return word.str();
}

}  // namespace

Board parse_board(std::string_view drawing) {
  Board board;
  for (const Place place : serpentine_order) board[place] = {Block::Empty};

  std::string text{drawing};
  std::ranges::replace(text, '/', '\n');
  std::istringstream rows{text};
  int line = 0;
  for (std::string row; std::getline(rows, row);) {
    std::istringstream words{row};
    int position = 0;
    for (std::string word; words >> word; ++position) {
      const Place place = place_drawn_at(line, position);
      if (!place.on_board()) throw std::runtime_error("the drawing is larger than the board");
      board[place] = parse_cell(word);
    }
    // Blank lines do not use up a row, so a drawing may begin with a line break.
    if (position > 0) ++line;
  }
  return board;
}

std::string draw_board(const Board& board) {
  std::string drawing;
  for (int line = 0; line < board_side; ++line) {
    for (int position = 0; position < board_side; ++position) {
      std::string word = draw_cell(board[place_drawn_at(line, position)]);
      // A blank follows even a word that fills the width, or parse_board would read two cells as
      // one. "B1" is padded to 4 characters, "B100" to 5.
      if (position < board_side - 1) word.resize(std::max(cell_width, word.size() + 1), ' ');
      drawing += word;
    }
    drawing += '\n';
  }
  return drawing;
}

std::string draw_route(std::span<const Direction> route) {
  std::string arrows;
  for (const Direction move : route) arrows += arrow_by_direction[static_cast<std::size_t>(move)];
  return arrows;
}

std::vector<Direction> parse_route(std::string_view arrows) {
  std::vector<Direction> route;
  for (const char arrow : arrows) {
    if (arrow == ' ') continue;
    const std::size_t code = arrow_by_direction.find(arrow);
    if (code == 0 || code == std::string_view::npos) {
      throw std::runtime_error(std::string{"'"} + arrow + "' is no move: use ^ v < >");
    }
    route.push_back(static_cast<Direction>(code));
  }
  return route;
}

std::string drawn_place(Place place) {
  return "(" + std::to_string(board_side - place.row) + ", " +
         std::to_string(board_side - place.column) + ")";
}

}  // namespace morvel
