/*
 * Steers the game to its screens by pointer and keys and checks the geometry of what is drawn
 * there, in each mix of language, window and phone setting that the suite lists. start() turns the
 * run's parameters into a Start, a test brings its Player to a screen, and look() passes it to the
 * checks of texts and of hit areas. Both checks judge only what the player shows at that moment,
 * so a test must let a screen come up first. They use EXPECT, so one misfit doesn't keep the
 * others from being reported.
 */
#include <gmock/gmock.h>

#include "engine/characters.h"
#include "shell/awards.h"
#include "support/editing.h"

namespace morvel {
namespace {

/// Where a line's letters are, without the blanks around them and the space above and below.
Rect ink_of(const Player& player, const DrawnText& line) {
  const auto width = [&](std::string_view part) {
    return player.game.platform.typesetter.width(line.font, part);
  };
  // For a line of nothing but blanks the search gives npos, and substr then takes the whole line.
  const double left =
      line.bounds.left + width(line.text.substr(0, line.text.find_first_not_of(' ')));
  // With a font of size 40, 8 pixels go at the top and 2 at the bottom. Without this, lines set
  // close together would count as overlapping.
  return {left, line.bounds.top + 0.2 * line.font.size, left + width(trimmed(line.text)),
          line.bounds.bottom - 0.05 * line.font.size};
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.corner()) && outer.contains({inner.right, inner.bottom});
}

/// A list's rows pass beneath its top band, and the block list hides the level's titles wholly.
bool is_covered(const Player& player, const DrawnText& line, const std::vector<Rect>& panels) {
  const double px = player.game.layout().px;
  if (player.sees(sprites::achtopfade)) {
    // The size test keeps headings in the band itself under check: only lines smaller than the
    // current font are taken for rows.
    return line.bounds.top < 72 * px && line.font.size < fonts::current.size * px;
  }
  // A title that is only partly under the panel isn't covered. It goes on to the checks and fails
  // there, because it sticks out.
  const bool is_title = line.text == player.game.play.world || line.text == player.game.play.level;
  return is_title && !player.all_of(sprites::gui_blocklist, 0).empty() &&
         std::ranges::any_of(panels,
                             [&](const Rect& panel) { return holds(panel, ink_of(player, line)); });
}

/// Texts stay in the window, clear of each other, and wholly on a panel or wholly off it.
void expect_texts_fit(const Player& player, std::string_view screen) {
  // In a window 900 high, a line of the achievements may lie anywhere from -900 to 1800. The sides
  // stay as strict as elsewhere.
  const Layout layout = player.game.layout();
  // Rows pass in and out of a list at the top and the bottom.
  const double beyond = player.game.room() == Room::menuach ? layout.height : 0;
  std::vector<Rect> panels;
  for (const Sprite* sprite : {&sprites::gui_skipprompt, &sprites::gui_blocklist}) {
    for (const DrawnSprite& drawn : player.all_of(*sprite)) {
      // A dialog's panel is the skip prompt's, within the frame of the taller block list, whose
      // own panel lies 110 design pixels inside the frame's sides, from 6 to 700 down.
      const bool is_list = sprite == &sprites::gui_blocklist && drawn.frame == 0;
      const Rect frame = sprite->bounds(drawn.at, drawn.scale);
      panels.push_back(is_list ? Rect{frame.left + 110 * layout.px, frame.top + 6 * layout.px,
                                      frame.right - 110 * layout.px, frame.top + 700 * layout.px}
                               : sprites::gui_skipprompt.bounds(drawn.at, drawn.scale));
    }
  }

  for (const Rect& panel : panels) {
    EXPECT_TRUE(holds({0, 0, layout.width, layout.height}, panel)) << screen << ": panel cut off";
  }

  // A list's rows end short of its scrollbar, wherever the bar stands on its track.
  const bool has_scrollbar = player.sees(sprites::achtopfade) && !player.shapes().empty();
  // In a window of 1600 by 900 the bar takes 30 pixels at the right, and two design pixels are
  // kept free beside it.
  const double bar = layout.width - layout.height / 30 - 2 * layout.px;

  std::vector<std::pair<std::string, Rect>> seen;
  for (const DrawnText& line : player.texts()) {
    const Rect ink = ink_of(player, line);
    // Covered lines are left out of `seen` too, or a row beneath the band would count as
    // overlapping the band's heading.
    if (is_covered(player, line, panels)) continue;
    EXPECT_TRUE(holds({0, -beyond, layout.width, layout.height + beyond}, ink))
        << screen << ": cut off: " << line.text;
    EXPECT_FALSE(has_scrollbar && ink.right > bar) << screen << ": under the bar: " << line.text;
    for (const Rect& panel : panels) {
      // Both are false off the panel and both true on it. Only a text across the panel's edge
      // makes them differ.
      EXPECT_EQ(panel.overlaps(ink), holds(panel, ink)) << screen << ": sticks out: " << line.text;
    }
    for (const auto& [other, area] : seen) {
      EXPECT_FALSE(area.overlaps(ink)) << screen << ": " << line.text << " overlaps " << other;
    }
    seen.emplace_back(line.text, ink);
  }
}

/// No two hit areas overlap, and one that holds the middle of a label holds all of it.
void expect_controls_apart(const Player& player, std::string_view screen) {
  std::vector<Rect> areas;
  for (const Instance* instance : player.game.stage.all<Instance>()) {
    const std::optional<Rect> area = instance->hit_area();
    if (!area) continue;
    // `areas` holds only the instances before this one, so each pair is compared once and no area
    // with itself.
    for (const Rect& other : areas) EXPECT_FALSE(area->overlaps(other)) << screen;
    for (const DrawnText& line : player.texts()) {
      const Rect ink = ink_of(player, line);
      // In a level and in a list, only the areas are held against each other, not the labels.
      if (player.game.in_level() || player.sees(sprites::achtopfade)) continue;
      // A label whose middle lies outside belongs to something else, and may reach into the area
      // without failing here.
      EXPECT_TRUE(!area->contains(ink.centre()) || holds(*area, ink))
          << screen << ": " << line.text;
    }
    areas.push_back(*area);
  }
}

using Setting = std::tuple<const char*, Vec2, bool>;  // language, window, phone

struct Screens : testing::TestWithParam<Setting> {
  // The window, the phone and the language of the run replace those in the base. A test that needs
  // a fixed value has to set it on the result.
  static Start start(Start base) {
    const auto [lang, window, phone] = GetParam();
    base.window = window;
    base.phone = phone;
    // With the awards held already, no pop-up lies over a screen.
    for (const char* award : {"6", "15"}) base = base.having("ACH", award, "1");
    return base.preferring("lang", lang);
  }
  static void look(const Player& player, std::string_view screen) {
    expect_texts_fit(player, screen);
    expect_controls_apart(player, screen);
  }
  // `top` is the row's upper edge in design pixels. The click lands 30 below it, halfway across
  // the window.
  static void click_row(Player& player, double top) {
    player.click(player.game.layout().at(0.5, top + 30));
  }
};

// {"eng", {800, 600}, true} becomes "eng_4x3_phone". GoogleTest wants each name once, so a further
// window size needs a case of its own here if it would share one of these.
std::string name_of(const testing::TestParamInfo<Setting>& run) {
  const auto [lang, window, phone] = run.param;
  const char* shape = window.x == 800    ? (window.y == 600 ? "_4x3" : "_smallest")
                      : window.x == 1600 ? "_16x9"
                                         : "_16x10";
  return lang + std::string{shape} + (phone ? "_phone" : "");
}

// Three languages, four windows and two phone settings make 24 runs of each test.
INSTANTIATE_TEST_SUITE_P(, Screens,
                         testing::Combine(testing::Values("eng", "span", "fr"),
                                          testing::Values(Vec2{1600, 900}, Vec2{1440, 900},
                                                          Vec2{800, 450}, Vec2{800, 600}),
                                          testing::Bool()),
                         name_of);

TEST_P(Screens, EveryMenuFitsAndIsReachedAndLeftByThePointer) {
  Player player{start({})};
  // A failed ASSERT leaves only this lambda: the visit is cut short without its click on the
  // arrow, and the test goes on from the wrong room.
  const auto visit = [&](Room room, const auto& inside) {
    ASSERT_EQ(player.game.room(), room);
    look(player, "room " + std::to_string(static_cast<int>(room)));
    inside();
    player.click(sprites::menu_backarrow);
  };
  const auto nothing = [] {};
  look(player, "main menu");

  player.click(sprites::menu_playgame);
  visit(Room::menuplay, [&] {
    // visit() has already looked at the page that opens first, so the count starts at the second
    // world.
    for (int world = 2; world <= world_count; ++world) {
      player.click(sprites::spr_arrow);
      look(player, "level select");
    }
  });
  player.click(sprites::menu_achievement);
  visit(Room::menuach, [&] {
    // Looking after each notch catches rows at many heights, also while they pass the band and the
    // window's edges.
    for (int notch = 0; notch < 14; ++notch) player.tap(Key::Down), look(player, "achievements");
  });
  player.click(sprites::menu_cube2);
  visit(Room::menuleveledit, nothing);
  player.click(sprites::menu_settings);
  visit(Room::menusettings, [&] {
    for (const auto& [top, room] : {std::pair{264, Room::menuabout},
                                    {328, Room::menulang},
                                    {392, Room::menucontrols},
                                    {456, Room::menuvideosettings},
                                    {520, Room::menureset}}) {
      click_row(player, top);
      visit(room, nothing);
    }
    // Each round opens the reset menu anew, so the arrow on the confirm screen has to lead to the
    // settings, not back to that menu.
    for (const double top : {200, 264, 328}) {
      click_row(player, 520);
      click_row(player, top);
      visit(Room::menuresetconfirm, nothing);
    }
  });
  // Proves that the last arrow worked too, since no later visit would notice.
  EXPECT_EQ(player.game.room(), Room::menuroom);
}

TEST_P(Screens, TheEditorAndItsScreensFit) {
  Player player{start(Start{}.with_editor_unlocked().preferring("keyboard", "1"))};
  player.click(sprites::menu_cube2);
  look(player, "welcome");
  player.click(sprites::menu_add);
  look(player, "new level");
  // The offset is in window pixels and doesn't grow with the layout: at 1600 by 900 the click
  // falls on (1560, 880).
  player.click(player.game.window_size() - Vec2{40, 20});
  look(player, "invalid code");
  click_row(player, 136);
  // These are 24 characters, blanks included, so the next screens are looked at with a long name.
  player.enter("A name of the full 24 ch");
  player.click(player.game.window_size() - Vec2{40, 20});
  look(player, "shared");
  player.click(player.game.layout().at(0.75, 294));
  look(player, "delete question");
  player.click(sprites::menu_backarrow);
  click_row(player, 136);
  player.enter("Mine");

  open_editor(player);
  choose_block(player, Block::DoorActivator);
  look(player, "block list");
  player.tap(Key::Space);
  player.settle();
  look(player, "link dialog");
  // Nothing has been typed, so Enter brings the notice of a bad link. The second Enter closes it,
  // as the cursor has to move again below.
  player.tap(Key::Enter);
  look(player, "bad link");
  player.tap(Key::Enter);
  for (int column = 0;
       const Cell cell : {Cell{Block::Player}, Cell{Block::Player}, Cell{Block::Portal, 1},
                          Cell{Block::Portal, 1}, Cell{Block::Portal, 1}}) {
    move_cursor_to(player, {column++, 0});
    place_block(player, cell);
    // `column` has already moved on: it is 2 after the second player cube and 5 after the third
    // portal with the same number. These two are refused, and Enter closes the notice before the
    // next block.
    if (column != 2 && column != 5) continue;
    look(player, "refusal");
    player.tap(Key::Enter);
  }
}

TEST_P(Screens, HintsPromptsAndPopUpsFit) {
  for (const char* id : {"1-1", "1-2", "1-3", "1-5", "8-1", "8-2", "9-1"}) {
    look(Player{start(board("P").info("id", id))}, id);
  }

  Player stuck{
      start(board("P").info("id", "7-20").info("moves", "110").having("7-20", "restarts", "999"))};
  look(stuck, "stuck");
  stuck.click(stuck.game.window_size() - Vec2{40, 20});
  look(stuck, "skip prompt");

  // Answering replaces the first question, so each of the two answers, a third and two thirds
  // across, needs a player of its own.
  for (const double across : {1.0 / 3, 2.0 / 3}) {
    // on_phone() comes after start(), which would otherwise put the run's own phone setting in its
    // place.
    Player asked{start(board("P").info("id", "3-1")).on_phone()};
    asked.wait(20);
    look(asked, "first question");
    asked.click(asked.game.layout().at(across, 480));
    look(asked, "second question");
  }

  // The widest counters that a shipped level shows, over the pause and the finish screen.
  Player played{start(
      board("P . F").info("id", "7-20").info("moves", "110").having("7-20", "restarts", "998"))};
  played.tap(Key::Escape);
  // Without this the look could pass on the bare level, with no pause screen over it.
  ASSERT_TRUE(played.sees_pause_screen());
  look(played, "pause screen");
  played.tap(Key::Escape);
  // Two moves reach the finish, far below the level's 110, which earns the three stars awaited
  // below.
  played.move(">>");
  played.settle();
  ASSERT_EQ(played.stars_shown(), 3);
  look(played, "finish screen");

  for (const AwardTexts& entry : all_awards()) {
    // start() marks the awards 6 and 15 as held. The empty save file takes that back, so that
    // these can pop up as well.
    Player player{start({}).with_file("savedata.ini", "").preferring("rm", "1")};
    give_award(player.game, entry.award);
    player.wait();
    // at() and value() throw when the card or its name isn't drawn, so an award that doesn't pop
    // up fails the test.
    const DrawnSprite card = player.all_of(sprites::gui_ach_icons).at(0);
    const DrawnText name = player.find(player.game.say(entry.name)).value();
    EXPECT_TRUE(holds(card.sprite->bounds(card.at, card.scale), name.bounds)) << name.text;
  }
}

}  // namespace
}  // namespace morvel
