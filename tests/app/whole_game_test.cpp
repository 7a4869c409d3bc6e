/*
 * Drives a simulated game by keys and clicks. The first test plays the levels in order by the
 * solution that each source supplies, with detours for awards on a few of them, then visits the
 * editor, credits and languages before it counts the awards. The second lets Rules and the game
 * make the same random moves side by side and compares them after each one, so that the solver's
 * idea of the rules cannot drift from the game's.
 */
#include <gmock/gmock.h>

#include <random>

#include "support/editing.h"
#include "tools/board_checks.h"
#include "tools/board_drawing.h"
#include "tools/level_source.h"
#include "tools/rules.h"
#include "tools/solver.h"
#include "world/steering.h"

namespace morvel {
namespace {

void play(Player& player, const Route& route) {
  for (const Direction direction : route) player.move(direction);
}

/// Turns the camera before each move until the move is towards the viewer.
void play_backwards(Player& player, const Route& route) {
  for (const Direction direction : route) {
    player.hold(Key::Right);
    player.wait_until(
        [&] { return direction_for(Key::S, player.game.play.cameradirection) == direction; });
    // The turning stops before the move, or the camera could pass on to a view where S means
    // another direction.
    player.let_go(Key::Right);
    player.move(Key::S);
  }
}

/// On the first level, whose start has floor ahead of it and nothing behind.
void earn_the_awards_for_persistence(Player& player, const Route& route) {
  for (int fall = 0; fall < 100; ++fall) player.move("v");
  // A step forward and one back end on the start, so the cube makes 200 moves without falling.
  for (int pace = 0; pace < 100; ++pace) player.move("^v");
  // Each replay puts the cube back for the next round. With the caller's own run after this loop,
  // the level is finished 20 times.
  for (int finish = 0; finish < 19; ++finish) {
    play(player, route);
    player.click(sprites::pausemenu_replay);
  }
}

/// The level whose award asks for a finish in just so many moves, more than its par.
void earn_the_award_for_a_long_finish(Player& player, const LevelSource& level) {
  constexpr int award_moves = 84;
  play(player, route_of_length(level.board, award_moves).value());
  player.click(sprites::pausemenu_replay);
}

TEST(WholeGame, IsPlayedFromNothingToEveryStarAndEveryAward) {
  Player player{{.enters_level = true}};
  for (const LevelSource& level : read_level_sources(MORVEL_SOURCE_DIR)) {
    SCOPED_TRACE(level.id());
    ASSERT_TRUE(player.sees("World " + std::to_string(level.world)));
    ASSERT_TRUE(player.sees("Level " + std::to_string(level.number)));
    const Route route = level.solution().value();
    // The detours come before the ordinary run, as the checks below look at the last finish and
    // expect it to be at par.
    if (level.id() == "1-1") earn_the_awards_for_persistence(player, route);
    if (level.id() == "7-14") earn_the_award_for_a_long_finish(player, level);
    level.id() == "7-1" ? play_backwards(player, route) : play(player, route);

    ASSERT_EQ(player.stars_shown(), 3);
    ASSERT_TRUE(player.sees(std::to_string(level.par) + '/' + std::to_string(level.par)));
    if (level.id() == "6-20")
      player.wait_until([&] { return player.sees("Level Editor Unlocked"); });
    player.tap(level.id() == "9-20" ? Key::Backspace : Key::Space);
    player.settle();
  }

  create_level(player, "Encore");
  player.click("Play");
  player.tap(Key::Escape);
  player.click(sprites::pausemenu_exit);
  for (int screen = 0; screen < 2; ++screen) player.click(sprites::menu_backarrow);
  player.click(sprites::menu_settings);
  player.click("Credits");
  player.click(sprites::menu_backarrow);
  // The second click turns the game French, so the same button is then found as "Langue". English
  // must be back for the texts awaited below.
  for (const char* step : {"Language", "Français", "Langue", "English"}) player.click(step);

  // Award 15 must still be missing here, or the long wait without input would prove nothing.
  EXPECT_FALSE(player.has_award(15));
  EXPECT_NEAR(player.wait_until([&] { return player.sees("Bored?"); }, 9000), 9000, 12);
  player.wait_until([&] { return player.sees("Mastered!"); });
  for (int award = 1; award <= 20; ++award) EXPECT_TRUE(player.has_award(award)) << award;
}

Board random_board(std::mt19937& dice) {
  for (;;) {
    Board cells;
    // Taking cells one after another from a shuffled list keeps them distinct: a player, a finish,
    // five portals and 26 others fill 33, and the rest stay empty.
    std::array<Place, cell_count> places = serpentine_order;
    std::ranges::shuffle(places, dice);
    auto place = places.begin();
    cells[*place++] = {Block::Player};
    cells[*place++] = {Block::Finish};
    // Links 1 and 2 make pairs, while the portal with link 3 has no partner.
    for (const LinkId link : {1, 1, 2, 2, 3}) cells[*place++] = {Block::Portal, link};
    for (const auto end = place + 26; place != end; ++place) {
      using enum Block;
      constexpr Block kinds[] = {Solid,  UnstableFloor,   Empty, RestartCube,  OneUse, OneUse,
                                 Bridge, BridgeActivator, Door,  DoorActivator};
      const Block block = kinds[dice() % std::size(kinds)];
      // The two links are 25 apart, as are the 24 typed and the 49 saved when the editor's tick
      // box is ticked.
      cells[*place] = {block, !is_linked(block) ? 0.0 : dice() % 2 == 0 ? 1 : 26};
    }
    if (!hangs_on_timing(cells)) return cells;
  }
}

TEST(WholeGame, AndTheSolverAgreeOnRandomWalks) {
  // The default seed is fixed, so a failing walk comes again on the next run.
  std::mt19937 dice;
  for (int round = 0; round < 150; ++round) {
    const Board cells = random_board(dice);
    const Rules rules{cells};
    Player player{board(cells)};
    Position position = rules.start();
    Route walked;
    for (int moves = 0; walked.size() < 40;) {
      // Most falls are passed up, so that the walks get somewhere.
      const Direction direction = all_directions[dice() % 4];
      const auto [outcome, after] = rules.move(position, direction);
      const bool lost = outcome == Outcome::Fell || outcome == Outcome::Restarted;
      // Skipping happens before either side has moved, so position and game stay in step. One
      // losing move in six is still made.
      if (lost && dice() % 6 != 0) continue;

      walked.push_back(direction);
      player.move(direction);
      position = after;
      // After five moves a bump leaves 5, a step makes 6, and a fall or restart begins again at 0.
      moves = lost ? 0 : moves + (outcome != Outcome::Bumped);
      SCOPED_TRACE(draw_board(cells) + draw_route(walked));
      ASSERT_EQ(player.cell(), position.cube);
      ASSERT_EQ(player.moves_shown(), moves);
      ASSERT_EQ(player.sees(sprites::pausemenu_stars), outcome == Outcome::Finished);
      if (outcome == Outcome::Finished) break;
    }
  }
}

}  // namespace
}  // namespace morvel
