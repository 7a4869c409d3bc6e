/*
 * Plays the menus through a simulated player and checks rooms, pictures, opened links and saved
 * values. A Start sets preferences, saved progress, the window or the device; the Player made from
 * it acts by pointer or key and looks for sprites and texts in the picture the game has drawn.
 * Many checks depend on exact frames, which wait(), wait_until() and settle() let pass. The tests
 * share no player, so their order is free.
 */
#include <gmock/gmock.h>

#include "common/links.h"
#include "menus/main_menu.h"
#include "shell/extra_gui_control.h"
#include "shell/menumanager.h"
#include "shell/transitions.h"
#include "support/player.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(MainMenu, TheLastButtonReleasedBeforeTheSwitchWins) {
  Player player;
  // The room switch is still pending after a tap, so the next button can replace its target.
  player.tap(player.place_of(sprites::menu_playgame));
  player.click(sprites::menu_achievement);
  EXPECT_TRUE(player.sees("Achievements"));
}

TEST(MainMenu, TheCloseButtonFadesTheGameOutOnlyInFullScreen) {
  Player windowed;
  windowed.click(Vec2{1340, 30});
  windowed.settle();
  EXPECT_TRUE(windowed.game.is_running());

  Player player{Start{}.preferring("full", "1")};
  player.tap(player.place_of(sprites::mainmenu_close));
  // A button released during the fade must not lead to another room before the game ends.
  player.tap(player.place_of(sprites::menu_playgame));
  EXPECT_EQ(player.wait_until([&] { return !player.game.is_running(); }), 11);
  EXPECT_EQ(player.game.room(), Room::menuroom);
}

TEST(MainMenu, NamesTheImagesThatTheFirstPictureShowsAtTheirOwnSize) {
  const Player player;
  using Shown = std::pair<std::string_view, int>;  // the file and the frame
  std::set<Shown> own_size;
  for (const auto* drawings : {&player.game.picture().room, &player.game.picture().gui}) {
    for (const FlatDrawing& drawing : *drawings) {
      const auto* drawn = std::get_if<DrawnSprite>(&drawing);
      if (drawn && drawn->scale == Vec2{1, 1}) own_size.insert({drawn->sprite->file, drawn->frame});
    }
  }
  std::set<Shown> named;
  for (const auto& [sprite, frame] : main_menu_images) named.insert({sprite->file, frame});
  // Equal sets fail both for an image that is drawn but not named and for one that is named but
  // not drawn.
  EXPECT_EQ(own_size, named);
}

TEST(Buttons, SinkUnderThePointerButKeepNoHoverAfterAFingerLifts) {
  for (const bool phone : {false, true}) {
    Player player{{.phone = phone}};
    player.click(sprites::menu_playgame);
    const Vec2 at_rest = player.place_of("Level 2");
    player.press(at_rest);
    EXPECT_NEAR(player.place_of("Level 2").y, at_rest.y + 1, 1e-6);
    player.release();
    // A mouse still hovers after the release, so !phone adds 1; a lifted finger leaves nothing to
    // hover and adds 0.
    EXPECT_NEAR(player.place_of("Level 2").y, at_rest.y + !phone, 1e-6);

    player.tap(Key::Backspace);  // the back key of a phone
    player.settle();
    EXPECT_EQ(player.sees(sprites::menu_gametitle), phone);
  }
}

TEST(Titles, CastTheirShadowTwoPixelsRightAndAShadeUnderOnePixelDown) {
  for (const Vec2 window : {Vec2{1366, 768}, Vec2{1024, 768}, Vec2{1600, 1200}}) {
    Player player{{.window = window}};
    player.click(sprites::menu_achievement);
    // One design pixel in this window: 1200 / 768 = 1.5625 at the largest, so the shadow there
    // stands 3.125 to the right.
    const double px = window.y / 768;
    std::vector<Rect> title;  // shadow, then face
    for (const FlatDrawing& drawing : player.game.picture().gui) {
      const auto* text = std::get_if<DrawnText>(&drawing);
      if (text && text->text == "Achievements") title.push_back(text->bounds);
    }
    ASSERT_EQ(title.size(), 2u);
    EXPECT_NEAR(title[0].centre().x - title[1].centre().x, 2 * px, 1e-9) << window.y;
    // The divisor is 786, not the 768 of px: at a height of 768 the shadow's top is at about
    // 0.977, a shade under one pixel.
    EXPECT_NEAR(title[0].top, window.y / 786, 1e-9) << window.y;
    EXPECT_NEAR(title[1].top, -px, 1e-9) << window.y;
  }
}

TEST(LevelSelect, OpensOnTheFirstUnfinishedWorldAndShowsTheProgress) {
  Player player{Start{}
                    .having("1-20", "skipped", "1")
                    .having("2-1", "completed", "1")
                    .having("2-1", "stars", "2")
                    .having("2-7", "skipped", "1")
                    .having("2-7", "stars", "3")};
  // Level 1-20 was skipped, which counts as done, so the screen opens on world 2.
  player.click(sprites::menu_playgame);
  std::vector<int> open;
  for (int level = 1; level <= 20; ++level) {
    if (player.find("Level " + std::to_string(level))->color == white) open.push_back(level);
  }
  // Levels 1 and 7 were completed or skipped, and each opens the one after it.
  EXPECT_THAT(open, ElementsAre(1, 2, 7, 8));
  EXPECT_EQ(player.all_of(sprites::menu_ministars, 1).size(), 2u);
  EXPECT_EQ(player.all_of(sprites::menu_ministars, 3).size(), 4u);

  player.click("Level 3");
  // Nine presses from world 2 would pass world 9, but the worlds end there; seven steps back from
  // it reach world 2 again.
  for (int press = 0; press < 9; ++press) player.tap(Key::Right);
  EXPECT_TRUE(player.sees("World 9 - Exact Moves"));
  EXPECT_EQ(player.all_of(sprites::menu_locked, 1).size(), 20u);
  for (int press = 0; press < 7; ++press) player.tap(Vec2{76, 384});

  player.tap(player.place_of("Level 8"));
  // The tap has fixed the level, so turning to world 1 now must not change 2-8.
  player.tap(Key::Left);  // too late
  player.settle();
  EXPECT_EQ(player.game.play.levelid, "2-8");
}

TEST(Achievements, AreWhiteOnlyWhenEarned) {
  // Progress short of 1 leaves an entry grey, and a value slightly over 1 still counts as earned.
  Player player{Start{}.having("ACH", "3", "0.4875").having("ACH", "5", "1.001")};
  player.click(sprites::menu_achievement);
  EXPECT_EQ(player.find("Oops!")->color, locked_grey);
  EXPECT_EQ(player.find("Reach for the stars!")->color, locked_grey);
  EXPECT_EQ(player.find("I made a mistake!")->color, white);
}

TEST(Achievements, TakeADragOnlyFromTheFirstFrameInWhichTheListIsReady) {
  Player resting;
  resting.click(sprites::menu_achievement);
  const double at_top = resting.find("Oops!")->bounds.top;

  // The button stays down from the main menu into the list, where the pointer goes up.
  Player player;
  player.tap(player.place_of(sprites::menu_achievement));
  player.press({1200, 700});
  player.wait_until([&] { return player.game.room() == Room::menuach; });
  // The list takes the drag up at 500, so of the whole way from 700 only the last 100 pixels
  // scroll it.
  for (const double y : {600, 500, 400}) player.point_at({1200, y}), player.wait();
  player.wait(6);  // too slow for a fling
  player.release();
  player.wait();
  EXPECT_NEAR(at_top - player.find("Oops!")->bounds.top, 100, 1e-6);
}

TEST(ScrollingList, MovesByDragFlingWheelAndKeysWithinItsEnds) {
  const struct {
    const char* name;
    void (*act)(Player&);
    double scrolled;
  } cases[] = {
      {"slow drag",
       [](Player& p) {
         p.drag({600, 500}, {600, 300}, 5);
       },
       200},
      {"short flick",
       [](Player& p) {
         // Faster per frame than the fling below, yet 60 pixels in a single frame add no coasting.
         p.drag({600, 500}, {600, 440}, 1);
       },
       60},
      {"fling",
       [](Player& p) {
         // One frame fewer than the slow drag is fast enough: 200 pixels by hand and 594 by
         // coasting.
         p.drag({600, 500}, {600, 300}, 4);
       },
       200 + 594},
      {"stopped fling",
       [](Player& p) {
         // The tap catches the list after 53.6 pixels of coasting.
         p.drag({600, 500}, {600, 300}, 1), p.tap(Vec2{9, 400});
       },
       253.6},
      {"past the top",
       [](Player& p) {
         p.drag({600, 300}, {600, 700}, 1);
       },
       0},
      {"wheel and keys", [](Player& p) { p.send(event::Wheel{3}), p.wait(), p.tap(Key::Up); }, 192},
      {"past the end", [](Player& p) { p.send(event::Wheel{30}); }, 1.693 * 768},
      {"new height", [](Player& p) { p.tap(Key::Down), p.tap(Key::F11), p.tap(Key::F11); }, 0},
  };
  for (const auto& [name, act, scrolled] : cases) {
    Player player;
    player.click(sprites::menu_achievement);
    const double thumb_at_top = player.shapes().back().corners[0].y;
    act(player);
    // Long enough for a fling to run out, while the scroll bar is still drawn.
    player.wait(20);
    const double thumb_travel = player.shapes().back().corners[0].y - thumb_at_top;
    // Turns thumb travel into list travel: the whole way is 466.17 for the thumb and 1.693 * 768,
    // about 1300.2, for the list. A scroll of 200 therefore moves the thumb by about 71.7.
    EXPECT_NEAR(thumb_travel / 466.17 * 1.693 * 768, scrolled, 0.1) << name;
    player.wait(25);
    EXPECT_TRUE(player.shapes().empty()) << name;
  }
}

TEST(Credits, OpenTheirPagesAndGiveAnAward) {
  Player player;
  player.click(sprites::menu_settings);
  player.click("About");
  player.click("Credits");
  EXPECT_TRUE(player.sees("Morvel (Release 1.2.2)") && player.sees("Credit!"));
  // Eight taps for six links, so two of these heights open nothing.
  for (const double y : {150, 230, 290, 410, 540, 576, 700, 710}) player.tap(Vec2{200, y});
  EXPECT_THAT(player.device.links,
              ElementsAre(links::about, links::maker, links::artist, links::soundtrack,
                          links::soundtrack_game, links::composer));
}

TEST(RatePrompt, AsksTwoQuestionsOnAPhoneOnceAndThenStartsTheLevel) {
  const Start third_world = board("P").info("id", "3-1");
  EXPECT_TRUE(Player{third_world}.cube());

  const Sprite *yes = &sprites::menu_rateup, *no = &sprites::menu_ratedown;
  // The first answer picks the page, store or contact, and the second decides whether it is
  // opened.
  const struct {
    const Sprite* answers[2];
    std::vector<std::string_view> opened;
  } roads[] = {
      {{yes, yes}, {links::store}}, {{yes, no}, {}}, {{no, yes}, {links::contact}}, {{no, no}, {}}};
  for (const auto& [answers, opened] : roads) {
    Player player{third_world.on_phone()};
    EXPECT_EQ(player.audio.music(), "s2 0.20");
    for (const Sprite* answer : answers) {
      player.tap(Vec2{455, 480});  // too early to count
      player.wait_until([&] { return player.sees(*answer); });
      player.click(*answer);
    }
    EXPECT_THAT(player.device.links, ElementsAreArray(opened));
    EXPECT_TRUE(player.cube());
    EXPECT_EQ(player.saved("ACH", "rated2"), 1);
  }
}

TEST(RatePrompt, LetsThePlayerGoWhenTheAnswerCannotBeSaved) {
  Player player{board("P").info("id", "3-1").on_phone()};
  // Reading works and other operations fail, so the answer is not stored; the level must start all
  // the same, or the player would be kept in the prompt.
  player.files.permits = [](auto operation, auto&) {
    return operation == MemoryFiles::Operation::Read;
  };
  for (int question = 0; question < 2; ++question) {
    player.wait(30);
    player.click(sprites::menu_ratedown);
  }
  EXPECT_TRUE(player.cube());
}

TEST(MenuRooms, EachHoldsTheShellTheMenuManagerAFadeInAndAWayBack) {
  // Goes through the numbers of the enum, so a new room is covered once room_count includes it.
  for (int number = 0; number < room_count; ++number) {
    const Room room = static_cast<Room>(number);
    if (room == Room::PlayRoom || room == Room::EditRoom) continue;
    SCOPED_TRACE(number);
    // Warping is a console command and needs debug mode.
    Player player{board("P").in_debug_mode()};
    player.command("/warp " + std::to_string(number));
    ASSERT_EQ(player.game.room(), room);
    EXPECT_TRUE(player.game.stage.find<extra_gui_control>());
    EXPECT_TRUE(player.game.stage.find<menumanager>());
    EXPECT_TRUE(player.game.stage.find<obj_screentransitionin>());
    // The main menu and the old title lead on by their own icons, and the rate prompt by its
    // answers.
    const bool has_arrow =
        room != Room::menuroom && room != Room::menurate && room != Room::menutitle;
    EXPECT_EQ(player.sees(sprites::menu_backarrow), has_arrow);
  }
}

TEST(OldTitle, SlidesAwayEntryByEntryAndCanBeMagnified) {
  Player player{board("P").in_debug_mode()};
  player.command("/warp 13");
  player.settle();
  const auto left_of = [&](const char* entry) { return player.find(entry)->bounds.left; };
  player.point_at(player.place_of("Credits"));
  player.wait(9);
  EXPECT_EQ(left_of("Credits") - left_of("Play"), 25);

  player.send(event::ButtonChange{MouseButton::Right, true});
  player.wait();
  EXPECT_EQ(player.all_of(sprites::spr_title_slides).front().scale.x, 2);
  player.send(event::ButtonChange{MouseButton::Right, false});
  // Moves the pointer off the entries and lets the 25 of the hover run out, so that start is the
  // resting place.
  player.point_at({900, 700});
  player.wait(9);

  const double start = left_of("Play");
  player.press(player.place_of("Play"));
  player.wait(10);
  // Entries slide 45 pixels a frame and set off five frames apart, so after eleven frames they
  // have moved 11, 6 and 1 times. The pointed one adds the 25 of its hover, which makes 520.
  EXPECT_EQ(left_of("Play") - start, 11 * 45 + 25);
  EXPECT_EQ(left_of("Options") - start, 6 * 45);
  EXPECT_EQ(left_of("Credits") - start, 45);
  EXPECT_TRUE(player.sees(sprites::spr_title_boxeseffect));
}

TEST(OldTitle, ItsIconsLeadToTheOptionsAndToTheLevelEditor) {
  for (const auto& [icon, room] : {std::pair{&sprites::menu_settings, Room::menusettings},
                                   std::pair{&sprites::menu_cube, Room::menuleveledit}}) {
    Player player{board("P").in_debug_mode()};
    player.command("/warp 13");
    player.settle();
    // Its own, beneath the boxes, and not a second one over all of it.
    EXPECT_EQ(player.all_of(sprites::MenuBackgrounds).size(), 1u);
    player.click(*icon);
    EXPECT_EQ(player.game.room(), room);
  }
}

}  // namespace
}  // namespace morvel
