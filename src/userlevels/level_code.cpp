#include "userlevels/level_code.h"

#include <algorithm>
#include <array>

#include "common/level_file.h"
#include "engine/characters.h"
#include "engine/numbers.h"
#include "userlevels/base64.h"

// Before base64, a code is: the 49 cells, '_', three digits of par, two of theme, the name, '_' and
// the description. A cell is one digit, or 'I', a digit and two more for its link.

namespace morvel {
namespace {

using enum Block;

// A block's digit is its place in one of these.
constexpr std::array plain_blocks{Floor,  Solid,  UnstableFloor, Empty,
                                  Player, Finish, RestartCube,   OneUse};
constexpr std::array linked_blocks{Bridge, BridgeActivator, Portal, Door, DoorActivator};

constexpr char separator = '_';
constexpr char linked_mark = 'I';
constexpr std::size_t shortest_code = 58;
constexpr std::size_t longest_code = 278;

/// 1A, 2A ... 7A, 1B ... 7G.
Place place_in_code(int index) { return place_of_key(index % board_side, index / board_side); }

char digit_of(Block block, const auto& table) {
  return static_cast<char>('0' + (std::ranges::find(table, block) - table.begin()));
}

std::optional<Block> block_of(char32_t digit, const auto& table) {
  if (digit < U'0' || digit >= U'0' + table.size()) return {};
  return table[digit - U'0'];
}

std::string padded(int number, std::size_t digits) {
  const std::string text = std::to_string(number);
  return std::string(digits - text.size(), '0') + text;
}

std::optional<int> pop_number(std::string_view& text, std::size_t digits) {
  const std::string_view field = text.substr(0, digits);
  if (field.size() < digits || !std::ranges::all_of(field, is_digit)) return {};
  text.remove_prefix(digits);
  return static_cast<int>(leading_number(field));
}

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

bool has_control_character(std::string_view text) {
  while (!text.empty()) {
    if (is_control(pop_character(text))) return true;
  }
  return false;
}

/// The fields allow nothing that this drops, but the index may have been edited by hand.
std::string fit_for_code(std::string_view text, std::size_t longest) {
  std::string kept;
  for (std::size_t count = 0; !text.empty() && count < longest; ++count) {
    const std::string_view before = text;
    const char32_t character = pop_character(text);
    const bool fits = character != separator && character != U'\uFFFD' && !is_control(character);
    kept += fits ? before.substr(0, before.size() - text.size()) : " ";
  }
  return kept.empty() ? " " : kept;
}

std::string cell_code(const Cell& cell) {
  if (!is_linked(cell.block)) return {digit_of(cell.block, plain_blocks)};
  const int link = whole_within(cell.link, 0, 99);
  return std::string{linked_mark, digit_of(cell.block, linked_blocks)} +
         padded(link == cell.link ? link : 0, 2);
}

/// A block that this release does not know is a plain floor.
std::optional<Cell> pop_cell(std::string_view& cells) {
  const char32_t first = pop_character(cells);
  if (first != linked_mark) return Cell{block_of(first, plain_blocks).value_or(Floor)};
  if (cells.empty()) return {};
  const std::optional<Block> block = block_of(pop_character(cells), linked_blocks);
  const std::optional<int> link = pop_number(cells, 2);
  if (!link) return {};
  return block ? Cell{*block, static_cast<LinkId>(*link)} : Cell{};
}

std::optional<Board> decode_cells(std::string_view cells) {
  Board board;
  for (int index = 0; index < cell_count && !cells.empty(); ++index) {
    const std::optional<Cell> cell = pop_cell(cells);
    if (!cell) return {};
    board[place_in_code(index)] = *cell;
  }
  return board;
}

}  // namespace

std::string encode_level(const SharedLevel& level) {
  std::string plain;
  for (int index = 0; index < cell_count; ++index) {
    plain += cell_code(level.board[place_in_code(index)]);
  }
  plain += separator + padded(level.moves, 3) + padded(level.theme, 2);
  plain += fit_for_code(level.name, longest_name);
  plain += separator + fit_for_code(level.description, longest_description);
  return base64_encode(plain);
}

std::optional<SharedLevel> decode_level(std::string_view code) {
  const std::string plain = base64_decode(trimmed(code)).value_or("");
  const std::size_t length = character_count(plain);
  if (length < shortest_code || length > longest_code) return {};
  if (std::ranges::count(plain, separator) != 2) return {};

  const std::string_view all = plain;
  const std::size_t first = all.find(separator);
  const std::size_t second = all.rfind(separator);
  std::string_view middle = all.substr(first + 1, second - first - 1);
  const std::optional<Board> board = decode_cells(all.substr(0, first));
  const std::optional<int> moves = pop_number(middle, 3);
  const std::optional<int> theme = pop_number(middle, 2);
  const std::string_view description = all.substr(second + 1);

  if (!board || !moves || !theme || *theme < 1 || *theme > world_count) return {};
  if (has_control_character(middle) || has_control_character(description)) return {};
  // A '#' stays as it came, though it breaks the line wherever the name or description is drawn.
  return SharedLevel{*board, *moves, *theme, std::string{middle}, std::string{description}};
}

}  // namespace morvel
