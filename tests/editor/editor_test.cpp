/*
 * Works the level editor as a player would, with keys, wheel, pointer and console commands. Each
 * test starts from the fixture's new level, already open in the editor, and most lay blocks while
 * building the expected board beside them. The result is then judged by what was saved, or by
 * which dialogs and texts are on the screen. Helpers such as place_block and choose_block do the
 * key work, so the tests themselves deal in cells and blocks.
 */
#include <gmock/gmock.h>

#include <functional>

#include "editor/obj_leveleditor.h"
#include "support/editing.h"
#include "tools/board_drawing.h"

namespace morvel {
namespace {

struct Editor : testing::Test {
  Editor() {
    create_level(player, "Mine");
    open_editor(player);
  }

  // Reads the level back from its file, so it covers saving as well. It leaves the editor, and so
  // has to come after the last edit of a test.
  Board saved_board() {
    save_and_leave(player);
    return read_board(player.file("userlevels/Mine.ini"));
  }
  Vec2 cursor() const { return player.game.stage.find<obj_leveleditor>()->position; }

  Player player{Start{}.with_editor_unlocked().in_debug_mode()};
};

TEST_F(Editor, TheCursorReachesEveryCellAndCannotLeaveThem) {
  player.hold(Key::A);
  player.wait(14);
  player.let_go(Key::A);
  // The cursor starts on {0, 0}, so 14 steps bring it two columns on.
  EXPECT_EQ(cursor(), centre_of({2, 0}));  // one cell in seven steps

  for (const Place place : serpentine_order) {
    move_cursor_to(player, place);
    for (const Direction direction : all_directions) {
      const Place beyond = neighbour(place, direction);
      // On the border this pushes outwards: from {0, 0} two of the four neighbours are off the
      // board. The cursor must still be on the cell afterwards.
      if (!beyond.on_board()) move_cursor_to(player, beyond);
    }
    ASSERT_EQ(cursor(), centre_of(place));
  }
}

TEST_F(Editor, TheWheelShowsTheBlockListFor28Frames) {
  player.send(event::Wheel{2});
  player.wait();
  EXPECT_EQ(player.find("Solid Block")->color, Color::grey(192));
  EXPECT_EQ(player.wait_until([&] { return !player.sees("Solid Block"); }), 28);
  EXPECT_TRUE(player.sees("Unstable Floor"));
}

TEST_F(Editor, ABlockReplacesWhateverTheCellHeld) {
  Board expected;
  for (int before = 0; before < block_count; ++before) {
    const auto cell = [](int code) {
      // The code wraps around, so the sum below always names a real kind. Linked kinds get link 5,
      // the others none.
      const auto block = static_cast<Block>(code % block_count);
      return Cell{block, is_linked(block) ? 5.0 : no_link};
    };
    // The index runs from block_count down to 1, which gives each pair of blocks a cell of its
    // own.
    const Place place = serpentine_order[block_count - before];
    move_cursor_to(player, place);
    place_block(player, cell(before));
    // The second block is the kind before the first: 4 goes over 5, and the last kind over 0. So
    // each kind is laid once underneath and once on top.
    place_block(player, expected[place] = cell(before + block_count - 1));
  }
  // Drawn boards are compared, so that a failure shows both in readable form.
  EXPECT_EQ(draw_board(saved_board()), draw_board(expected));
}

TEST_F(Editor, TheLinkDialogTakesTheLastTwoDigitsFrom1To24) {
  const struct {
    const char* typed;
    Key answer;
    LinkId link;
    // The x in "1x23" is dropped and the last two digits of 123 remain, which gives 23. An empty
    // answer and 25 are refused with a message, while Escape gives up without one.
    bool complains = false;
  } cases[] = {{"7", Key::Enter, 7},
               {"1x23", Key::Enter, 23},
               {"", Key::Enter, no_link, true},
               {"25", Key::Enter, no_link, true},
               {"7", Key::Escape, no_link}};
  Board expected;
  for (int column = 0; const auto& [typed, answer, link, complains] : cases) {
    SCOPED_TRACE(typed);
    const Place place{column++, 0};
    move_cursor_to(player, place);
    // The cell is filled first to show what giving up does: without a link, expected gets no
    // entry, so the solid block must be gone and the cell empty.
    place_block(player, {Block::Solid});
    choose_block(player, Block::Bridge);
    player.tap(Key::Space);
    // This digit must be erased again. If it stayed, the 7 of the first case would be read as 97.
    player.type("9");
    player.tap(Key::Backspace);
    player.type(typed);
    player.tap(answer);
    EXPECT_EQ(player.sees("from 1 to 24"), complains);
    if (complains) player.click("OK");
    EXPECT_FALSE(player.sees_pause_screen() || player.window.pointer_shown);
    if (link != no_link) expected[place] = {Block::Bridge, link};
  }
  EXPECT_EQ(draw_board(saved_board()), draw_board(expected));
}

TEST_F(Editor, RefusesASecondPlayerAndAThirdPortalOfALink) {
  const struct {
    int column;
    Cell cell;
    const char* message = nullptr;
  } placements[] = {{0, {Block::Player}},
                    {0, {Block::Player}},
                    {1, {Block::Player}, "a player cube"},
                    {2, {Block::Portal, 7}},
                    {3, {Block::Portal, 7}},
                    {3, {Block::Portal, 7}},
                    {4, {Block::Portal, 7}, "Already 2 portals"},
                    {5, {Block::Portal, 17}}};
  Board expected;
  for (const auto& [column, cell, message] : placements) {
    move_cursor_to(player, {column, 0});
    place_block(player, cell);
    ASSERT_EQ(player.sees("OK"), message != nullptr) << column;
    if (message) {
      EXPECT_TRUE(player.sees(message));
      // The message has to be closed before the cursor can go on to the next placement. The
      // refused cell stays empty in expected.
      player.tap(Key::Escape);
    } else {
      expected[{column, 0}] = cell;
    }
  }
  EXPECT_EQ(draw_board(saved_board()), draw_board(expected));
}

TEST_F(Editor, ADialogThatComesDueUnderThePauseScreenOpensAfterIt) {
  choose_block(player, Block::Portal);
  // Space is pressed and released before the single frame that follows, and Escape then brings up
  // the pause screen ahead of the link dialog.
  player.hold(Key::Space);
  player.let_go(Key::Space);
  player.wait();
  player.tap(Key::Escape);
  player.settle();
  EXPECT_TRUE(player.sees_pause_screen() && !player.sees("Continue"));
  player.tap(Key::Escape);
  // The waiting request must open its dialog, and not be refused as though the cell were already
  // filled.
  EXPECT_FALSE(player.sees("Already On"));
  player.type("3");
  player.click("Continue");
  EXPECT_EQ((saved_board()[{0, 0}]), (Cell{Block::Portal, 3}));
}

TEST_F(Editor, UnderThePauseOnlyALinkWaitsAndTheCubeIconAlwaysOpensTheChooser) {
  const auto ask_for_a_link_under_the_pause_screen = [](Player& p) {
    choose_block(p, Block::Portal);
    p.hold(Key::Space);
    p.let_go(Key::Space);
    p.wait();
    p.tap(Key::Escape);
    p.settle();
  };
  const auto fill_from_the_console = [](std::string_view line) {
    // The function returned keeps only a view of the line, so the text must outlive it, as the
    // literals below do.
    return [=](Player& p) {
      p.command(line);  // refuses all but one player cube, or all but two portals
      p.wait(3);
      p.tap(Key::Escape);
    };
  };
  const auto escape = [](Player& p) { p.tap(Key::Escape); };
  const auto cube_icon = [](Player& p) {
    if (!p.sees_pause_screen()) p.tap(Key::Escape);
    p.click(sprites::pausemenu_cube);
  };
  const struct {
    const char* name;
    std::function<void(Player&)> paused, then;
    const char* shown;  // the dialog that shows then, if any
  } cases[] = {
      {"link", ask_for_a_link_under_the_pause_screen, escape, "Continue"},
      {"link, then the cube icon", ask_for_a_link_under_the_pause_screen, cube_icon, "Solid Block"},
      {"second player cube", fill_from_the_console("/edit flat 6"), [](Player&) {}, nullptr},
      {"third portal", fill_from_the_console("/edit flat 8 7"), [](Player&) {}, nullptr},
      {"refusal, then the cube icon", fill_from_the_console("/edit flat 6"), cube_icon,
       "Solid Block"},
  };
  // The cases share one player, so each has to end with no dialog open and the game playing again.
  for (const auto& [name, paused, then, shown] : cases) {
    SCOPED_TRACE(name);
    paused(player);
    then(player);
    player.wait(3);
    for (const char* dialog : {"Continue", "OK", "Solid Block"}) {
      // With shown null no dialog may be seen, and the test for null comes first because a
      // string_view cannot be made from it.
      EXPECT_EQ(player.sees(dialog), shown && dialog == std::string_view{shown}) << dialog;
    }
    EXPECT_EQ(player.game.play.paused, shown ? Pause::Prompt : Pause::Playing);
    if (shown) player.tap(Key::Escape);
    player.wait(3);
    EXPECT_EQ(player.game.play.paused, Pause::Playing);
    EXPECT_FALSE(player.sees("Continue") || player.sees("OK"));
  }
}

TEST_F(Editor, TheTickBoxAnswersInFullScreenAndTheSaveOutlivesTheEditorsOwnFile) {
  player.tap(Key::F11);
  choose_block(player, Block::Door);
  player.tap(Key::Space);
  player.type("24");
  player.click(sprites::menu_checkboxes);
  player.tap(Key::Enter);
  // With the editor's working file gone, the save cannot be a mere copy of it.
  player.files.working.erase("level2.ini");
  // The tick box adds 25 to the typed link: 24 becomes 49.
  EXPECT_EQ((saved_board()[{0, 0}]), (Cell{Block::Door, 49}));
}

TEST_F(Editor, TheChooserKeepsTheLastRowUnderThePointer) {
  player.tap(Key::Escape);
  player.click(sprites::pausemenu_cube);
  player.press(player.place_of("Solid Block"));
  player.point_at({5, player.place_of("Finish Cube").y});
  player.wait();
  // The pointer goes on below the last row before the button is released, and the choice must stay
  // on Finish Cube.
  player.point_at({5, 760});
  player.release();
  player.wait();
  EXPECT_TRUE(player.sees("Finish Cube") && !player.sees("Solid Block"));
}

TEST_F(Editor, AnotherLevelIsNeverSavedOverThePlayersOwn) {
  const std::string mine = player.files.working["userlevels/Mine.ini"];
  player.command("/level w1l1.ini");
  player.tap(Key::Escape);
  player.tap(Key::F5);
  player.settle();
  place_block(player, {Block::RestartCube});
  save_and_leave(player);
  EXPECT_EQ(player.files.working["userlevels/Mine.ini"], mine);
  // An unchanged level of the player's own could also mean that nothing was saved, so the new
  // block is looked for in level2.ini.
  EXPECT_EQ((read_board(player.file("level2.ini"))[{0, 0}].block), Block::RestartCube);
}

}  // namespace
}  // namespace morvel
