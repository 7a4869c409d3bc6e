/*
 * Drives whole games through Player to pin down when the "Stuck?" offer appears and what its
 * prompt does. stuck_on builds the common start: a level with a given id whose save already counts
 * restarts, by default just enough for the offer. The tests then click the texts as drawn and read
 * the outcome from the game state and the save file.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace morvel {
namespace {

Start stuck_on(const char* id, const char* restarts = "13") {
  return board("P . X").info("id", id).info("next", "w1l2.ini").having(id, "restarts", restarts);
}

TEST(Skip, IsOfferedOnlyOnLateUnfinishedLevelsAfterThirteenRestarts) {
  // 5-20 lies just before the first level with the offer used here, 6-1. The others show that
  // worlds 8 and 9 have none, even at 13 restarts.
  for (const char* id : {"5-20", "8-1", "8-2", "9-1"}) {
    EXPECT_FALSE(Player{stuck_on(id)}.sees("Stuck?")) << id;
  }
  EXPECT_FALSE(Player{stuck_on("6-1").having("6-1", "completed", "1")}.sees("Stuck?"));

  Player player{stuck_on("6-1", "12")};
  EXPECT_FALSE(player.sees("Stuck?"));
  // Two moves reach the X and cost a restart, so the count goes from 12 to 13.
  player.move(">>");
  EXPECT_TRUE(player.sees("Stuck?"));
}

TEST(Skip, EachAnswerIsDrawnOverTheAreaThatTakesIt) {
  const struct {
    const char *lang, *label, *no, *yes;
  } languages[] = {{"eng", "Stuck?", "No", "Yes"},
                   {"span", "¿Atascado?", "No", "Si"},
                   {"fr", "Coincé?", "Non", "Oui"}};
  for (const auto& [lang, label, no, yes] : languages) {
    for (const Vec2 window : {Vec2{800, 450}, design_size, Vec2{3840, 2160}}) {
      SCOPED_TRACE(testing::Message() << lang << ' ' << window.x);
      Start start = stuck_on("7-4").preferring("lang", lang).on_phone();
      start.window = window;
      Player player{start};
      player.click(label);
      player.click(no);
      // On a phone a tap beside the answer would land on the board and pause, so both screens must
      // be gone.
      EXPECT_FALSE(player.sees(sprites::gui_skipprompt) || player.sees_pause_screen());
      EXPECT_EQ(player.column(), 0);

      player.click(label);
      player.click(yes);
      EXPECT_EQ(player.game.play.levelid, "1-2");
      EXPECT_EQ(player.saved("7-4", "skipped"), 1);
      EXPECT_EQ(player.saved("ACH", "world7skips"), 1);
    }
  }
}

TEST(Skip, OpenedFromThePauseScreenItClosesStraightToPlay) {
  Player player{stuck_on("6-1")};
  player.tap(Key::Escape);
  player.click("Stuck?");
  player.move(">");
  player.tap(Key::Backspace);
  EXPECT_TRUE(player.sees(sprites::gui_skipprompt));
  player.tap(Key::Escape);
  EXPECT_FALSE(player.sees_pause_screen());
  player.move(">");
  // The first ">" was made under the open prompt and must not count.
  EXPECT_EQ(player.moves_shown(), 1);
}

}  // namespace
}  // namespace morvel
