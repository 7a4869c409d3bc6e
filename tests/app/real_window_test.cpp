#include "support/real_window.h"

#include <gmock/gmock.h>

#include "desktop/desktop.h"
#include "support/start.h"
#include "tools/board_drawing.h"
#include "tools/level_source.h"
#include "userlevels/level_code.h"

namespace morvel {
namespace {

bool is_white(Color c) { return c.red > 0.95 && c.green > 0.95 && c.blue > 0.95; }
bool is_blue(Color c) { return c.blue > 0.8 && c.red < 0.5; }
bool is_green(Color c) { return c.green > c.red && c.green > c.blue; }

// Points that are white on one screen and on none before it.
void wait_for_main_menu(const RealWindow& game) { game.wait_for_pixel(683, 500, is_white); }
void wait_for_back_arrow(const RealWindow& game) {
  game.wait_for_pixel(683, 500, std::not_fn(is_white));
  game.wait_for_pixel(48, 48, is_white);
}

/// The keys that play the first level at its par, as the camera stands when it starts.
std::string first_level_keys() {
  const Route route = read_level_sources(MORVEL_SOURCE_DIR).front().solution().value();
  std::string keys;
  for (const char arrow : draw_route(route)) {
    keys += arrow == '^' ? " w" : arrow == '<' ? " a" : arrow == 'v' ? " s" : " d";
  }
  return keys;
}

// From the main menu through the list of the player's levels to the info screen of a new one.
void open_new_level(const RealWindow& game) {
  wait_for_main_menu(game);
  game.click(1024, 500);
  wait_for_back_arrow(game);
  game.click(683, 730);
  game.wait_for_pixel(683, 700, is_green);
}

TEST(RealWindow, PlaysTheFirstLevelFromTheMainMenu) {
  RealWindow game{Start{}.in_debug_mode().files};
  wait_for_main_menu(game);
  game.click(683, 500);
  wait_for_back_arrow(game);
  game.wait_for_pixel(683, 740, is_green);  // the meadow
  game.click(299, 160);

  game.wait_for_pixel(560, 490, is_blue);  // the cube's body, near the viewer on the left
  const std::string keys = first_level_keys();
  game.wait_until("the finish", [&] {
    // Whatever a slow machine makes of one try, the next starts from the spawn.
    game.run("for key in r" + keys + "; do xdotool key $key sleep 0.7; done");
    return game.file("savedata.ini").number("1-1", "completed") == 1;
  });
  EXPECT_EQ(game.file("savedata.ini").number("1-1", "stars"), 3);

  game.run("xdotool key t sleep 1 type '/gamerule speed 0.0001'; xdotool key Return sleep 1");
  EXPECT_EQ(game.close(), 0);
}

TEST(RealWindow, RunsSilentWithoutASoundDevice) {
  RealWindow game{{}, /*sound_device*/ false};
  wait_for_main_menu(game);
  game.click(683, 500);
  wait_for_back_arrow(game);
  EXPECT_EQ(game.close(), 0);
}

TEST(RealWindow, PassesLevelCodesThroughTheSystemClipboard) {
  SharedLevel level{.moves = 12, .theme = 4, .name = "Gift", .description = "For you"};
  level.board[{2, 3}] = {Block::Door, 31};

  RealWindow game{Start{}.with_editor_unlocked().with_file("code", encode_level(level)).files};
  game.run("xclip -selection clipboard code >/dev/null 2>&1");
  open_new_level(game);
  game.click(1300, 745);
  game.wait_until("the import", [&] {
    level.name = game.file("userlevels.ini").text("index", "1");
    return !level.name.empty();
  });

  game.click(1300, 745);
  game.wait_until("the code of the imported level",
                  [&] { return decode_level(game.run("xclip -o -selection clipboard")) == level; });
}

TEST(RealWindow, WithMobileControlsTypesIntoTheStandInForTheOnScreenKeyboard) {
  RealWindow game{Start{}.with_editor_unlocked().preferring("mobile", "1").files};
  open_new_level(game);

  // Enter is its return key.
  game.click(683, 166);
  game.run("xdotool sleep 1 key --repeat 9 --delay 50 BackSpace type --delay 50 Paw");
  game.run("xdotool key --delay 50 BackSpace l Return");
  game.wait_until("the name",
                  [&] { return game.file("userlevels.ini").text("index", "1") == "Pal"; });

  // Escape hides it, and what it holds is taken all the same.
  game.click(683, 614);
  game.run("xdotool sleep 1 type --delay 50 ' at sea'; xdotool key Escape");
  game.wait_until("the description", [&] {
    return game.file("userlevels.ini").text("Pal", "desc") == "New Level at sea";
  });
}

TEST(RealWindow, WithoutADisplayOrOpenGlSaysSoAndFails) {
  // The sound device opens while the window does, and must not speak of a missing sound card.
  const std::string game = "ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=null '" +
                           (program_folder() / "morvel").string() + "' 2>&1; echo status $?";
  const struct {
    const char* lacking;
    std::string command;
    const char* said;
  } cases[] = {
      {"a display",
       "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR " + game,
       "cannot open a display"},
      // The display's OpenGL offers neither version that the game can draw with.
      {"OpenGL",
       "xvfb-run -a env MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLES_VERSION_OVERRIDE=2.0 " + game,
       "cannot use OpenGL"},
  };
  for (const auto& [lacking, command, said] : cases) {
    SCOPED_TRACE(lacking);
    EXPECT_THAT(output_of(command),
                testing::MatchesRegex(std::string{"morvel: "} + said + "[^\n]*\nstatus 1\n"));
  }
}

}  // namespace
}  // namespace morvel
