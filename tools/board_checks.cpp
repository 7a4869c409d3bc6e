/*
 * Judges a board by its layout alone, without solving it. board_faults gathers the complaints
 * about spawn, finish, links and timing, the last from hangs_on_timing, which tries the ways into
 * each portal. The two comparing functions count cells by kind through mirrored, one against
 * another board and one against the board's own reflection. Nothing here keeps state between
 * calls.
 */
#include "tools/board_checks.h"

#include <algorithm>
#include <set>
#include <utility>

#include "tools/rules.h"

namespace morvel {
namespace {

/// Nothing on the board shows what is linked to what, so the player has to remember it.
constexpr std::size_t most_links = 4;

auto count_of(const Board& board, Cell cell) {
  return std::ranges::count_if(serpentine_order, [&](Place place) { return board[place] == cell; });
}

// Off the board reads as a hole, so neighbours can be looked up at the edge.
Block block_at(const Board& board, Place place) {
  return place.on_board() ? board[place].block : Block::Empty;
}

bool can_rest_on(Block block) {
  using enum Block;
  return block != Empty && block != Solid && block != Portal && block != RestartCube &&
         block != Finish;
}

bool can_be_solid(Block block) {
  return block == Block::Solid || block == Block::Door || block == Block::OneUse;
}

/// These take some frames to notice that the cube has gone.
bool reacts_to_leaving(Block block) {
  using enum Block;
  return block == UnstableFloor || block == OneUse || block == BridgeActivator ||
         block == DoorActivator;
}

// The direction is that of the cube's move into the portal, and it leaves the partner still going
// that way. In a row "@1 b1 @1", stepping right from b1 enters the right portal, comes out of the
// left one and lands on b1 again, which may not yet have noticed that the cube had gone. A portal
// without a partner, or with an exit that can be solid, counts as a possible return too.
bool entry_hangs_on_timing(const Board& board, Place portal, Direction direction) {
  const Place from = neighbour(portal, reversed(direction));
  if (!can_rest_on(block_at(board, from))) return false;

  bool may_return = true;
  if (const std::optional<Place> partner = partner_of(board, portal)) {
    const Place exit = neighbour(*partner, direction);
    if (block_at(board, exit) == Block::Portal) return true;
    may_return = exit == from || can_be_solid(block_at(board, exit));
  }
  return may_return && reacts_to_leaving(board[from].block);
}

/// The kind at the other end of a link.
Block counterpart(Block linked) {
  switch (linked) {
    case Block::Bridge: return Block::BridgeActivator;
    case Block::BridgeActivator: return Block::Bridge;
    case Block::Door: return Block::DoorActivator;
    case Block::DoorActivator: return Block::Door;
    default: return Block::Portal;
  }
}

bool is_well_linked(const Board& board, Cell cell) {
  if (cell.link == no_link) return false;
  // A portal finds itself in this count, so a proper pair gives 2. A bridge or door may have
  // several activators, and an activator several pieces.
  const auto ends = count_of(board, {counterpart(cell.block), cell.link});
  return cell.block == Block::Portal ? ends == 2 : ends > 0;
}

/// The eight ways to lay a square on itself are the choices among three mirrors.
Place mirrored(Place place, int mirrors) {
  // The swap comes last, so mirrors = 5 flips the column and then swaps, which is a quarter turn.
  if (mirrors & 1) place.column = board_side - 1 - place.column;
  if (mirrors & 2) place.row = board_side - 1 - place.row;
  if (mirrors & 4) std::swap(place.column, place.row);
  return place;
}

}  // namespace

bool hangs_on_timing(const Board& board) {
  for (const Place place : serpentine_order) {
    const Cell cell = board[place];
    if (cell.block != Block::Portal) continue;
    if (cell.link != no_link && count_of(board, cell) > 2) return true;
    for (const Direction direction : all_directions) {
      if (entry_hangs_on_timing(board, place, direction)) return true;
    }
  }
  return false;
}

Faults board_faults(const Board& board) {
  Faults faults;
  if (count_of(board, {Block::Player}) != 1) faults.push_back("needs exactly one spawn");
  if (count_of(board, {Block::Finish}) != 1) faults.push_back("needs exactly one finish");

  std::set<std::pair<Block, LinkId>> links;
  for (const Place place : serpentine_order) {
    const Cell cell = board[place];
    if (!is_linked(cell.block)) continue;
    // The smaller kind stands for both ends, so B1 and b1 make one entry, while B1 and D1 make
    // two.
    links.emplace(std::min(cell.block, counterpart(cell.block)), cell.link);
    if (!is_well_linked(board, cell)) faults.push_back("has a loose link at " + cell_key(place));
  }
  if (links.size() > most_links) faults.push_back("has too many links to remember");
  if (hangs_on_timing(board)) faults.push_back("hangs on timing");
  return faults;
}

int cells_apart(const Board& first, const Board& second) {
  int fewest = cell_count;
  for (int mirrors = 0; mirrors < 8; ++mirrors) {
    int differing = 0;
    for (const Place place : serpentine_order) {
      // Links are ignored: two boards that differ in link numbers alone are 0 apart.
      if (first[place].block != second[mirrored(place, mirrors)].block) ++differing;
    }
    fewest = std::min(fewest, differing);
  }
  return fewest;
}

int cells_like_mirror(const Board& board) {
  int most = 0;
  // Turns and diagonals are left out. A matching pair of cells adds two, once from either side.
  for (const int mirrors : {1, 2}) {
    const auto alike = std::ranges::count_if(serpentine_order, [&](Place place) {
      return board[place].block == board[mirrored(place, mirrors)].block;
    });
    most = std::max(most, static_cast<int>(alike));
  }
  return most;
}

}  // namespace morvel
