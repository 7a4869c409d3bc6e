#pragma once

#include "desktop/sdl_support.h"

namespace morvel {

/// SDL's video system, for as long as it lives. Starting it may start another program, which is
/// best done before this one has threads.
struct SdlVideo {
  SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  ~SdlVideo() { SDL_Quit(); }
};

/// A window with an OpenGL 3.3 or OpenGL ES 3.0 context made current in it. It needs `SdlVideo`.
class GlWindow {
 public:
  GlWindow(const char* title, int width, int height);

  SDL_Window* handle() const { return window.get(); }

 private:
  bool open(const char* title, int width, int height, SDL_GLprofile profile);

  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

}  // namespace morvel
