/*
 * Finishes tiny boards in a chosen number of moves and checks the stars, saved progress and awards
 * that follow. Par, level id and stored progress are set on the start before the Player is built
 * from it; the moves then lead to the finish, and the tests read both the screen and the saved
 * values.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace morvel {
namespace {

/// Reaches the finish of "P . F" in an even number of moves.
void finish_in(Player& player, int moves) {
  // Each pair of steps goes out and back to the spawn, and the last two reach F: 6 moves are "><",
  // "><", ">>".
  for (; moves > 2; moves -= 2) player.move("><");
  player.move(">>");
  player.settle();
}

TEST(Scoring, StarsFollowTheParAndStoredStarsNeverFall) {
  // The cases sit near the borders: three stars up to par, two up to twice par, one beyond. So 8
  // moves earn two with par 4 but one with par 3, whose double is 6.
  const struct {
    const char* par;
    int moves;
    int stars;
  } cases[] = {{"4", 2, 3}, {"4", 4, 3}, {"3", 4, 2}, {"4", 8, 2}, {"3", 8, 1}};
  for (const auto& [par, moves, stars] : cases) {
    SCOPED_TRACE(testing::Message() << moves << '/' << par);
    Player player{board("P . F").info("moves", par).having("test", "stars", "2")};
    finish_in(player, moves);
    EXPECT_EQ(player.stars_shown(), stars);
    EXPECT_TRUE(player.sees(std::to_string(moves) + '/' + par));
    EXPECT_EQ(player.saved("test", "stars"), std::max(stars, 2));
    EXPECT_EQ(player.saved("test", "completed"), 1);
    EXPECT_EQ(player.has_award(16), stars == 3);
  }
}

TEST(Scoring, ALevelWithoutAParShowsThreeGreyStars) {
  Player player{board("P . F")};
  finish_in(player, 6);
  EXPECT_EQ(player.stars_shown(), 3);
  EXPECT_EQ(player.all_of(sprites::pausemenu_stars, 1).front().tint, locked_grey);
  EXPECT_EQ(player.saved("test", "stars"), 1);
}

TEST(Scoring, AnExactMovesMissOnlyCountsARestartAndReplays) {
  const Start skipped = board("P . F")
                            .info("id", "9-5")
                            .info("gamemode", "2")
                            .info("moves", "4")
                            .having("9-5", "skipped", "1")
                            .having("ACH", "world9skips", "1");
  // 2 is too few and 6 too many; both miss and leave the skip mark in place. 4 hits, clears it and
  // moves the world's count from skips to finishes.
  for (const int moves : {2, 4, 6}) {
    SCOPED_TRACE(moves);
    const bool exact = moves == 4;
    Player player{skipped};
    finish_in(player, moves);
    EXPECT_EQ(player.stars_shown(), exact ? 3 : 0);
    EXPECT_EQ(player.moves_shown(), exact ? 4 : 0);
    EXPECT_EQ(player.restarts_shown(), !exact);
    EXPECT_EQ(player.saved("9-5", "completed"), exact);
    EXPECT_EQ(player.saved("9-5", "skipped"), !exact);
    EXPECT_EQ(player.saved("ACH", "world9skips"), !exact);
    EXPECT_EQ(player.saved("ACH", "world9finishes"), exact);
    EXPECT_EQ(player.has_award(16), exact);
  }
}

TEST(Scoring, OnlyTheFirstFinishCountsTowardsStarAndWorldAwards) {
  Player player{board("P . F").info("id", "7-3").info("moves", "2")};
  for (int round = 0; round < 2; ++round) {
    finish_in(player, 2);
    EXPECT_EQ(player.saved("ACH", "3"), 0.0125);
    EXPECT_EQ(player.saved("ACH", "13"), 0.001);
    EXPECT_EQ(player.saved("ACH", "world7finishes"), 1);
    player.click(sprites::pausemenu_replay);
  }
}

TEST(Scoring, OneFrameOfAnotherKeySpoilsTheBackwardsAward) {
  for (const bool strays : {false, true}) {
    Player player{board("P / F").info("world", "World 7").preferring("lang", "fr")};
    player.tap(Key::Escape);
    // The stray key falls between the two Escapes, while the pause screen is open, and still
    // counts.
    if (strays) player.tap(Key::W);
    player.tap(Key::Escape);
    player.move("v");
    EXPECT_EQ(player.sees("En arrière!"), !strays);
  }
}

}  // namespace
}  // namespace morvel
