#include <gmock/gmock.h>

#include "app/rooms.h"
#include "desktop/desktop.h"
#include "support/real_window.h"

namespace morvel {
namespace {

/// The game as `main` starts it, on the real platform in this process.
struct RealGame {
  RealGame() { game.start(); }

  /// How many pictures the window was given in so many frames.
  int shown_in(int frames) {
    const int before = desktop.pictures_shown();
    while (frames-- > 0) desktop.run_frame(game);
    return desktop.pictures_shown() - before;
  }
  SDL_Window* window() const { return SDL_GL_GetCurrentWindow(); }

  Desktop desktop{{"Morvel", design_size}};
  Game game{desktop.platform(), morvel_blueprint()};
};

TEST(RealDesktop, ShowsAPictureOnceUnlessTheWindowHasLostIt) {
  const OwnDisplay display;
  RealGame run;
  EXPECT_GE(run.shown_in(10), 1);
  const struct {
    const char* what;
    std::function<void()> act;
    bool shows;
  } cases[] = {
      {"nothing", [] {}, false},
      {"the pointer over the play button", [&] { SDL_WarpMouseInWindow(run.window(), 683, 500); },
       true},
      {"hidden and shown again",
       [&] {
         SDL_HideWindow(run.window());
         SDL_ShowWindow(run.window());
       },
       true},
      {"resized",
       [&] {
         run.game.platform.window.resize({1000, 600});
       },
       true},
  };
  for (const auto& [what, act, shows] : cases) {
    SCOPED_TRACE(what);
    act();
    EXPECT_EQ(run.shown_in(10) > 0, shows);
    EXPECT_EQ(run.shown_in(10), 0);
  }
}

}  // namespace
}  // namespace morvel
