#pragma once

#include "desktop/sdl_support.h"

namespace morvel {

/// SDL's video system, a window, and an OpenGL 3.3 or OpenGL ES 3.0 context made current in it.
class GlWindow {
 public:
  GlWindow(const char* title, int width, int height);

  SDL_Window* handle() const { return window.get(); }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  bool open(const char* title, int width, int height, SDL_GLprofile profile);

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

}  // namespace morvel
