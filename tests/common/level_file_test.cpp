/*
 * Reads a small level text and compares the whole board, so that cells which must stay empty count
 * too.
 */
#include <gmock/gmock.h>

#include "common/level_file.h"

namespace morvel {
namespace {

TEST(LevelFile, CellsLieAlongTheSerpentineAndOnlyExactCodesCount) {
  const Board board = read_board(
      IniDocument::parse("[1B]\nblock=1\nid=7\n[2A]\nblock=\"4\"\nid=28.000000\n[2G]\nblock=12\n"
                         "[7A]\nblock=01\n[7B]\nblock=1.0\n[7C]\nblock=13\n[7D]\nblock=\" 1\"\n"));
  Board expected;
  expected[{1, 0}] = {Block::Solid};
  // The second row runs backwards: [2A] is column 6 and [2G] column 0.
  expected[{6, 1}] = {Block::Bridge, 28};
  expected[{0, 1}] = {Block::DoorActivator};
  EXPECT_EQ(board, expected);
}

}  // namespace
}  // namespace morvel
