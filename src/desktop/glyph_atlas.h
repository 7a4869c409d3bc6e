#pragma once

#include <map>
#include <tuple>

#include "desktop/gl_objects.h"
#include "desktop/typefaces.h"

namespace morvel {

/// One texture with every character on the screen, each drawn at the size at which it shows.
class GlyphAtlas {
 public:
  struct Glyph {
    Rect from_pen;  // in pixels; empty for a blank
    Rect uv;
  };

  explicit GlyphAtlas(const Typefaces& typefaces) : typefaces(typefaces) { start_over(512); }

  /// A character for which there is no room comes back blank.
  const Glyph& glyph(Font font, char16_t character);
  const GlTexture& texture() const { return page; }

  /// If a character found no room: empties the atlas, grows it if asked, and returns true.
  /// Every glyph handed out before is then void.
  bool make_room(bool grow);

 private:
  void start_over(int new_side);
  Glyph add(const GlyphImage& image);

  const Typefaces& typefaces;
  GlTexture page;
  std::map<std::tuple<Typeface, double, char16_t>, Glyph> glyphs;
  int side = 0;
  glm::ivec2 next{};  // glyphs fill shelves from left to right
  int shelf_height = 0;
  bool full = false;
};

}  // namespace morvel
