#pragma once

#include <string_view>

#include "engine/geometry.h"

// Descriptions of what a platform loads. Each is a constant, and its address is its identity.

namespace morvel {

/// A flat picture in numbered frames, stored as `images/<file>_<frame>` and reduced to the very
/// size at which it is shown.
struct Sprite {
  enum class Kind {
    Icon,      // a PNG with soft edges
    Backdrop,  // an opaque JPEG, too large to keep many of
  };

  std::string_view file;
  int frames = 1;
  Vec2 size;    // at scale 1, whatever the file's resolution
  Vec2 origin;  // the point that lands where the sprite is drawn, and about which it turns
  Kind kind = Kind::Icon;

  constexpr Rect bounds(Vec2 at, Vec2 scale) const {
    return Rect::from(at - origin * scale, size * scale);
  }
};

/// One frame of a sprite, as a screen shows it at its own size.
struct SpriteFrame {
  const Sprite* sprite;
  int frame = 0;
};

/// The skin of a face in the 3D scene, stored as `images/board/<name>.png`.
struct Texture {
  std::string_view name;
};

/// An effect or a music track, stored as `audio/<name>.ogg`.
struct Sound {
  std::string_view name;
};

enum class Typeface { Friendly, FixedWidth };

struct Font {
  Typeface face = Typeface::Friendly;
  double size = 16;  // the em, in pixels

  constexpr Font scaled(double factor) const { return {face, size * factor}; }
  constexpr double line_height() const { return size * 1.25; }

  friend constexpr bool operator==(Font, Font) = default;
};

/// For diagnostics.
inline constexpr Font default_font{Typeface::FixedWidth, 13};

}  // namespace morvel
