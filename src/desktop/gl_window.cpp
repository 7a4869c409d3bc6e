/*
 * Starts SDL's video system and opens a window with an OpenGL context. The desktop core profile is
 * tried first, then OpenGL ES, and an exception is thrown when neither works.
 */
#include "desktop/gl_window.h"

namespace morvel {

SdlVideo::SdlVideo() {
  // SDL reads its hints while it starts, so they are set before `SDL_Init`.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#ifdef __linux__
  // Left to itself, SDL falls back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw PlatformError{"cannot open a display"};
}

GlWindow::GlWindow(const char* title, int width, int height) {
  if (!open(title, width, height, SDL_GL_CONTEXT_PROFILE_CORE) &&
      !open(title, width, height, SDL_GL_CONTEXT_PROFILE_ES)) {
    throw PlatformError{"cannot use OpenGL 3.3 or OpenGL ES 3.0"};
  }
  // Swapping buffers does not wait for the display. This acts on the current context, so it
  // follows `open`.
  SDL_GL_SetSwapInterval(0);
}

bool GlWindow::open(const char* title, int width, int height, SDL_GLprofile profile) {
  // SDL applies these attributes when it creates the window and context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile == SDL_GL_CONTEXT_PROFILE_ES ? 0 : 3);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window.reset(
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  return context != nullptr;
}

}  // namespace morvel
