#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/geometry.h"

namespace morvel {

/// What a cell holds. The numbers are the block codes of a level file.
enum class Block {
  Floor = 0,
  Solid = 1,
  UnstableFloor = 2,
  Empty = 3,
  Bridge = 4,
  BridgeActivator = 5,
  Player = 6,
  Finish = 7,
  Portal = 8,
  RestartCube = 9,
  OneUse = 10,
  Door = 11,
  DoorActivator = 12,
};
inline constexpr int block_count = 13;

constexpr bool is_linked(Block block) {
  using enum Block;
  return block == Bridge || block == BridgeActivator || block == Portal || block == Door ||
         block == DoorActivator;
}

/// Every other block stands on a plain floor.
constexpr bool replaces_floor(Block block) {
  return block == Block::UnstableFloor || block == Block::Empty || block == Block::Bridge;
}

/// Ties activators to bridges or doors, and a portal to its partner, by exact value. The editor
/// gives whole numbers, but a file may hold any.
using LinkId = double;
inline constexpr LinkId no_link = 0;
inline constexpr int highest_typed_link = 24;
inline constexpr int already_on_offset = 25;

/// Whether a bridge starts present, or a door open.
constexpr bool starts_on(LinkId link) { return link >= already_on_offset + 1; }

struct Cell {
  Block block = Block::Floor;
  LinkId link = no_link;

  friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr int board_side = 7;
inline constexpr int cell_count = board_side * board_side;

/// Columns count from 0 along +x, rows from 0 along +y.
struct Place {
  int column = 0;
  int row = 0;

  constexpr bool on_board() const {
    return column >= 0 && column < board_side && row >= 0 && row < board_side;
  }
  /// Row by row, from 0 to `cell_count - 1`, for a place on the board.
  constexpr std::size_t index() const {
    return static_cast<std::size_t>(row * board_side + column);
  }
  friend bool operator==(Place, Place) = default;
};

class Board {
 public:
  Cell& operator[](Place place) { return cells[place.index()]; }
  const Cell& operator[](Place place) const { return cells[place.index()]; }

  friend bool operator==(const Board&, const Board&) = default;

 private:
  std::array<Cell, cell_count> cells{};
};

/// The place with a given digit and letter in its key, both counted from 0. The letters of every
/// second row run backwards, so that each row begins beside the end of the one before.
constexpr Place place_of_key(int digit, int letter) {
  return {digit % 2 == 0 ? letter : board_side - 1 - letter, digit};
}

/// The name of the place's section in a level file: "1A" to "7G".
inline std::string cell_key(Place place) {
  const int letter = place_of_key(place.row, place.column).column;
  return {static_cast<char>('1' + place.row), static_cast<char>('A' + letter)};
}

/// 1A, 1B ... 1G, 2A ... 7G: one unbroken path over the board.
inline constexpr std::array<Place, cell_count> serpentine_order = [] {
  std::array<Place, cell_count> places;
  for (int i = 0; Place & place : places) {
    place = place_of_key(i / board_side, i % board_side);
    ++i;
  }
  return places;
}();

// The board in the world.

inline constexpr double cell_pitch = 12;
inline constexpr double floor_height = -12;

constexpr Vec2 centre_of(Place place) {
  return {444 + cell_pitch * place.column, 285 + cell_pitch * place.row};
}

inline constexpr Vec2 board_centre = centre_of({3, 3});

enum class Direction { None = 0, PlusX = 1, PlusY = 2, MinusX = 3, MinusY = 4 };

inline constexpr std::array all_directions{Direction::PlusX, Direction::PlusY, Direction::MinusX,
                                           Direction::MinusY};

constexpr Vec2 unit(Direction direction) {
  constexpr Vec2 units[] = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  return units[static_cast<int>(direction)];
}

/// Turned by quarters from +x towards +y.
constexpr Direction turned(Direction direction, int quarters) {
  if (direction == Direction::None) return direction;
  return static_cast<Direction>((static_cast<int>(direction) - 1 + quarters) % 4 + 1);
}

constexpr Direction reversed(Direction direction) { return turned(direction, 2); }

constexpr Place neighbour(Place place, Direction direction) {
  const Vec2 way = unit(direction);
  return {place.column + static_cast<int>(way.x), place.row + static_cast<int>(way.y)};
}

}  // namespace morvel
