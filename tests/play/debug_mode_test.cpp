/*
 * Checks the debug mode: the console and its commands, the diagnostics and the keys that quit, and
 * that none of it can be reached without the debug file. Many tests begin from debugging(), a
 * small board with ten moves, and type commands through the player, whose answers appear in the
 * console's lines, newest first. The game keeps its state between commands, so their order in a
 * list matters.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/numbers.h"
#include "support/editing.h"

namespace morvel {
namespace {

Start debugging() { return board("P . F").info("moves", "10").in_debug_mode(); }

using Answers = std::initializer_list<std::pair<std::string, std::string>>;

// Puts "-" into the newest line before each command, so a leftover answer cannot pass for the new
// one and a command without an answer shows as "-".
void expect_answers(Player& player, Answers answers) {
  for (const auto& [line, answer] : answers) {
    player.command("/say -");
    player.command(line);
    EXPECT_EQ(player.game.console.lines.front(), answer) << line;
  }
}

TEST(DebugMode, CannotBeReachedWithoutItsFile) {
  Player player{board("P")};
  const std::size_t texts = player.texts().size();
  player.hold(Key::C);
  player.hold(Key::F3);
  // Longer than the 91 frames after which the same keys quit the game in debug mode.
  player.wait(100);
  player.let_go(Key::F3);
  for (const Key key : {Key::T, Key::F5}) player.tap(key);
  EXPECT_TRUE(player.game.is_running());
  EXPECT_EQ(player.game.room(), Room::PlayRoom);
  EXPECT_EQ(player.texts().size(), texts);
  EXPECT_FALSE(player.sees_pause_screen());

  Player removing{debugging()};
  removing.tap(Key::T);
  // The console is open at this point: the next line is still carried out, and the debug tools are
  // gone after it.
  removing.files.working.erase("debug.txt");
  removing.command("/level w1l2.ini");
  removing.settle();
  EXPECT_EQ(removing.game.play.levelid, "1-2");
  EXPECT_FALSE(removing.game.console.chatopen || removing.sees_pause_screen());
}

TEST(Console, TakesTheKeysAndRecallsTheLastLine) {
  Player player{debugging()};
  player.move(">");
  // The key that opens the console also types a letter, which must not end up in the line.
  player.send(event::Typed{"t"});
  player.tap(Key::T);
  player.type("/say a#r");
  // Outside the console this key restarts the level; here it must do nothing. The # typed before
  // it is left out of the line.
  player.tap(Key::R);
  EXPECT_TRUE(player.sees("/say ar"));
  EXPECT_EQ(player.restarts_shown(), 0);
  player.tap(Key::Enter);
  EXPECT_TRUE(player.sees("ar") && !player.sees("/say ar"));
  player.tap(Key::Up);
  EXPECT_TRUE(player.sees("/say ar"));

  player.command("/reload");
  EXPECT_TRUE(player.sees("Reloaded") && player.sees_pause_screen());
  player.tap(Key::Escape);
  player.settle();
  player.move(">");
  // The move made before the console opened is gone with the reload.
  EXPECT_EQ(player.moves_shown(), 1);
}

TEST(Console, AnswersEveryCommandInBothRooms) {
  Player player{debugging()};
  // The lines build on one another: /pos reads back the place set by /tp, and /gamemode 1 enters
  // the editor, whose rules decide the answers until /level leaves it. Fractions print with two
  // decimals and whole numbers bare, so 504.5 and +357 come back as 504.50 and 357. A number
  // beyond a double is held at the greatest double.
  expect_answers(
      player,
      {
          {"", "-"},
          {"hello wörld", "Unknown command: hello"},
          {" /end", "Unknown command: "},
          {"/finish3", "Incorrect usage: /finish <stars>"},
          {"/finish 12", "Not a valid number of stars: 12"},
          {"/finish é", "Not a valid number of stars: 0"},
          {"/help", "Incorrect usage: /help <page 1-4>"},
          {"/help 5", "Help page does not exist: 5"},
          {"/help 4", "/warp <id>"},
          {"/tp 1", "Incorrect usage: /tp <x> <y>"},
          {"/tp 480", "Missing arguments"},
          {"/tp 1 2 3", "Invalid arguments"},
          {"/tp 504.5 +357", "Position changed to (504.50,357)"},
          {"/pos", "Player cube at (504.50,357)"},
          {"/warp", "Incorrect usage: /warp <id>"},
          {"/warp 1.5", "Room does not exist with ID: 1.50"},
          {"/warp 99999999999", "Room does not exist with ID: 99999999999"},
          {"/warp 1" + std::string(400, '0'),  // beyond a double
           "Room does not exist with ID: " + number_text(std::numeric_limits<double>::max())},
          {"/say ", "Incorrect usage: /say <message>"},
          {"/level ../w1l1.ini", "File not found with name: ../w1l1.ini"},
          {"/restart t", "Incorrect usage: /restart <counted?>"},
          {"/restart yes", "Value not boolean"},
          {"/gamerule b", "Incorrect usage: /gamerule <rule> <value>"},
          {"/gamerule bk 10", "Invalid value for game rule"},
          {"/gamerule speed 0", "Invalid value for game rule"},
          {"/gamerule title", "Invalid value for game rule"},
          {"/gamerule desc " + std::string(3000, 'x'),
           "Game rule does not exist or incorrect structure"},
          {"/gamerule colour 1", "bk speed moves totalmoves restarts title desc"},
          {"/save-all", "Nothing to save! Not in edit mode"},
          {"/edit flat 1", "You must be in edit mode to use this command"},
          {"/gamemode 2", "Not a valid game mode: 2"},
          {"/gamemode x", "Already in this mode"},
          {"/gamemode 1", "Game mode updated"},
          {"/finish 3", "You cannot complete the level in edit mode (duh)"},
          {"/tp 1 2", "You cannot use this command right now"},
          {"/restart true", "You cannot use this command in edit mode"},
          {"/edit f", "Incorrect usage: /edit <mode> <id> [id]"},
          {"/edit fill", "Invalid edit mode"},
          {"/edit swap 1", "You cannot use swap mode right now"},
          {"/edit flat 13", "Invalid block ID"},
          {"/edit flat 4 0", "Invalid ID"},
          {"/edit flat 4 7 8", "Invalid ID"},
          {"/edit flat 0", "Made world flat with block: 0 with ID: 1"},
          {"/level w2l3.ini", "Loaded file: w2l3.ini"},
      });
  EXPECT_TRUE(player.sees("World 2"));
  player.command("/endgame");
  EXPECT_FALSE(player.game.is_running());
}

TEST(Console, CommandsActOnTheLevel) {
  for (const int stars : {1, 2, 3}) {
    Player player{debugging()};
    player.command("/finish " + std::to_string(stars));
    EXPECT_EQ(player.stars_shown(), stars);
  }

  Player player{debugging()};
  for (const char* rule : {"moves 2.5", "totalmoves 7", "restarts 9", "title Up", "bk 9"}) {
    player.command(std::string{"/gamerule "} + rule);
  }
  EXPECT_TRUE(player.sees("2.50/7") && player.sees("9") && player.sees("Up"));
  // Theme 9 has no backdrop to draw.
  EXPECT_FALSE(player.sees(sprites::menubks));
  // A restart with true is counted and one with false is not, so 1 is saved after each line. The 9
  // set as a game rule above changes the display but not the saved count.
  for (const char* line : {"/restart true", "/gamerule speed 60", "/restart false"}) {
    player.command(line);
    player.wait(30);
    EXPECT_EQ(player.saved("test", "restarts"), 1) << line;
  }
  EXPECT_TRUE(player.sees("0/10"));
  // The restart has also taken back the speed rule of 60.
  EXPECT_EQ(player.game.step_rate, 30);
}

TEST(Console, FinishesNothingOnABoardWithoutACubeOrAFinish) {
  for (const char* row : {". . F", "P . ."}) {
    SCOPED_TRACE(row);
    Player player{board(row).info("moves", "10").in_debug_mode()};
    player.command("/finish 1");
    EXPECT_EQ(player.game.console.lines.front(), "Nothing to finish on this board");
    EXPECT_EQ(player.game.console.lines[1], "");
    // Lets the game run on, to show that no finish is pending.
    player.tap(Key::Escape);
    player.wait(10);
    EXPECT_TRUE(player.sees("0/10"));
    EXPECT_FALSE(player.sees(sprites::pausemenu_stars));
    EXPECT_EQ(player.saved("test", "completed"), 0);
  }
}

TEST(Console, FillsAndSavesTheEditorsBoardUnderTheEditorsRules) {
  // The count is how many cells the fill may take: bridges cover 49, but the board gets one player
  // cube and two portals of the same number.
  const struct {
    const char* line;
    Cell cell;
    int count;
  } cases[] = {{"/edit flat 4 7", {Block::Bridge, 7}, 49},
               {"/edit flat 6", {Block::Player}, 1},
               {"/edit flat 8 3", {Block::Portal, 3}, 2}};
  for (const auto& [line, cell, count] : cases) {
    Player player{debugging()};
    player.tap(Key::F5);
    player.command(line);
    player.command("/save-all");
    player.wait(50);
    Board expected;
    // The fill follows the serpentine order from its start, so a count of 2 sets entries 0 and 1
    // and leaves the other cells as a new Board has them.
    for (int i = 0; i < count; ++i) expected[serpentine_order[i]] = cell;
    EXPECT_EQ(read_board(player.file("level2.ini")), expected) << line;
  }
}

TEST(Diagnostics, GraphTheMeasuredRateUntilTheyAreSwitchedOff) {
  Player player{debugging()};
  // Step and draw take 2 ms together, which makes 500 frames a second.
  player.timing = {.step_seconds = 0.0005, .draw_seconds = 0.0015};
  player.tap(Key::F3);
  player.wait(200);
  const auto marks = [&](Color color) {
    return std::ranges::count_if(player.shapes(), [&](const DrawnShape& shape) {
      // The graph rises one pixel for every five frames a second, which puts the corner for 500 at
      // 768 - 100 - 3 = 665.
      return shape.color == color && shape.corners.front().y == 768 - 500 / 5 - 3;
    });
  };
  EXPECT_EQ(marks(Color::rgb(0, 255, 0)), 34);
  EXPECT_GE(marks(Color::rgb(255, 128, 0)), 8);
  EXPECT_TRUE(player.sees("step 0.50 ms  draw 1.50 ms"));
  EXPECT_TRUE(player.sees("X/Y/X: 480, 206.50, 78 WW/WH: 1366, 768"));

  player.tap(Key::F3);
  EXPECT_TRUE(player.shapes().empty());

  player.hold(Key::F3);
  player.hold(Key::C);
  EXPECT_EQ(player.wait_until([&] { return !player.game.is_running(); }), 91);
  EXPECT_THAT(player.device.messages, testing::ElementsAre("Quitting"));
}

}  // namespace
}  // namespace morvel
