#pragma once

#include <string_view>

#include "common/board.h"

namespace morvel::bench {

/// A board with something on every cell, and the cube in its middle.
struct FullBoard {
  std::string_view name;
  Cell (*cell)(int number);

  Board cells() const {
    Board board;
    for (int number = 0; const Place place : serpentine_order) board[place] = cell(number++);
    board[{3, 3}] = {Block::Player};
    return board;
  }
};

/// Which of them is the fullest depends on what is measured, so every one is tried.
inline constexpr FullBoard full_boards[] = {
    {"closed doors",
     [](int) {
       return Cell{Block::Door, 1};
     }},
    {"open frames", [](int) { return Cell{Block::OneUse}; }},
    {"solid blocks", [](int) { return Cell{Block::Solid}; }},
    {"restart cubes", [](int) { return Cell{Block::RestartCube}; }},
    {"portals",
     [](int number) {
       return Cell{Block::Portal, 1.0 + number / 2};
     }},
    {"all kinds",
     [](int number) {
       const auto block = static_cast<Block>(number % block_count);
       if (block == Block::Player) return Cell{Block::Door, 1};
       // One link for each pair of portals; bridges are present, and the other doors open.
       return Cell{block, is_linked(block) ? 26.0 + number / (2 * block_count) : no_link};
     }},
};

}  // namespace morvel::bench
