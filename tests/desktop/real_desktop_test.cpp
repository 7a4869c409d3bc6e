/*
 * Runs the game in a real window on a display of its own and counts the pictures that reach it.
 * The first test acts on one running game and expects new pictures only after a change, and the
 * second starts the game twice and compares the first picture of each run.
 */
#include <gmock/gmock.h>

#include "app/rooms.h"
#include "desktop/desktop.h"
#include "menus/main_menu.h"
#include "support/real_window.h"

namespace morvel {
namespace {

/// The game as `main` starts it, on the real platform in this process.
struct RealGame {
  explicit RealGame(std::span<const SpriteFrame> first_images = main_menu_images)
      : desktop({"Morvel", design_size, false, first_images}) {
    game.start();
  }

  /// How many pictures the window was given in so many frames.
  int shown_in(int frames) {
    // The counter runs on for as long as the desktop lives, so only the difference belongs to
    // these frames.
    const int before = desktop.pictures_shown();
    while (frames-- > 0) desktop.run_frame(game);
    return desktop.pictures_shown() - before;
  }
  SDL_Window* window() const { return SDL_GL_GetCurrentWindow(); }

  // The desktop must stay declared before the game, which is built from its platform and has to be
  // destroyed first.
  Desktop desktop;
  Game game{desktop.platform(), morvel_blueprint()};
};

TEST(RealDesktop, DrawsAStillPictureNoMoreUnlessTheWindowLosesItButStillTellsWhatItCosts) {
  // The display comes first, so that it is there before the window opens and outlasts it.
  const OwnDisplay display;
  RealGame run;
  EXPECT_GE(run.shown_in(10), 1);
  using testing::Eq, testing::Ge;
  // A new picture is drawn twice, the second time to learn what drawing it costs.
  const struct {
    const char* what;
    std::function<void()> act;
    testing::Matcher<int> shown;
  } cases[] = {
      {"nothing", [] {}, Eq(0)},
      {"the pointer over the play button", [&] { SDL_WarpMouseInWindow(run.window(), 683, 500); },
       Eq(2)},
      {"hidden and shown again",
       [&] {
         SDL_HideWindow(run.window());
         SDL_ShowWindow(run.window());
       },
       Ge(1)},
      {"resized",
       [&] {
         run.game.platform.window.resize({1000, 600});
       },
       Ge(2)},
  };
  for (const auto& [what, act, shown] : cases) {
    SCOPED_TRACE(what);
    act();
    EXPECT_THAT(run.shown_in(10), shown);
    // Taken before ten more still frames, to show that these leave the measured cost as it was.
    const double drawing = run.game.timing().draw_seconds;
    EXPECT_EQ(run.shown_in(10), 0);
    EXPECT_GT(drawing, 0);
    EXPECT_EQ(run.game.timing().draw_seconds, drawing);
  }
}

TEST(RealDesktop, StartsWithTheSamePictureWhenItReadsTheImagesAhead) {
  const OwnDisplay display;
  const auto first_picture = [](std::span<const SpriteFrame> read_ahead) {
    RealGame run{read_ahead};
    while (run.desktop.pictures_shown() == 0) run.desktop.run_frame(run.game);
    return run.game.platform.window.photograph(run.game.picture());
  };
  const std::string ahead = first_picture(main_menu_images);
  // Two empty pictures would be equal as well, so one is checked first.
  EXPECT_FALSE(ahead.empty());
  // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both pictures.
  EXPECT_TRUE(ahead == first_picture({}));
}

}  // namespace
}  // namespace morvel
