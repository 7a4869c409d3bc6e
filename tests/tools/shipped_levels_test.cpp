/*
 * Runs the full set of checks on the levels in the source tree, then walks the generated level
 * files from the first to the last and compares each with the source it was made from.
 */
#include <gtest/gtest.h>

#include "tools/level_checks.h"

namespace morvel {
namespace {

const std::filesystem::path root = MORVEL_SOURCE_DIR;

TEST(ShippedLevels, PassEveryCheck) { EXPECT_EQ(game_faults(read_level_sources(root)), Faults{}); }

TEST(ShippedLevels, FormOneChainOfFilesThatMatchTheirSources) {
  // Both tables are indexed by world - 1 and must grow with the worlds. Worlds 8 and 9 reuse
  // themes 1 and 2 but have game modes of their own.
  constexpr int themes[] = {1, 2, 3, 4, 5, 6, 7, 1, 2};
  constexpr int modes[] = {0, 0, 0, 0, 0, 0, 0, 1, 2};

  std::string next = "w1l1.ini";
  for (const LevelSource& level : read_level_sources(root)) {
    SCOPED_TRACE(level.id());
    const auto file = IniDocument::parse(read_text_file(root / "assets" / "levels" / next));
    const LevelInfo info = read_info(file);
    // A wrong id means the chain has left the order of the sources, so the comparisons after it
    // would say nothing.
    ASSERT_EQ(info.id, level.id());
    EXPECT_TRUE(read_board(file) == level.board) << "run morvel_levels write";
    EXPECT_EQ(info.moves, level.par);
    EXPECT_EQ(info.world, "World " + std::to_string(level.world));
    EXPECT_EQ(info.level, "Level " + std::to_string(level.number));
    EXPECT_EQ(info.bk, themes[level.world - 1]);
    EXPECT_EQ(static_cast<int>(info.gamemode), modes[level.world - 1]);
    next = info.next;
  }
  // The last file must end the chain; a next name left over here fails.
  EXPECT_EQ(next, no_next_level);
}

}  // namespace
}  // namespace morvel
