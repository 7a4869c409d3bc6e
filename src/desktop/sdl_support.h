#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"

namespace morvel {

/// Something without which the game cannot start: a display, OpenGL, a font.
struct PlatformError : std::runtime_error {
  explicit PlatformError(const std::string& what)
      : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <auto Free>
struct Freeing {
  void operator()(auto* pointer) const { Free(pointer); }
};

/// Owns what a C library hands out.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

inline Vec2 vector_of(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

}  // namespace morvel
