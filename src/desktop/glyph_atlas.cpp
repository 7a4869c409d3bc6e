/*
 * Packs glyphs into a one-channel texture and remembers where each one went. `glyph` draws a
 * character the first time it is asked for; once one finds no room, the caller learns of it from
 * `make_room` and has to ask for its glyphs again.
 */
#include "desktop/glyph_atlas.h"

#include <algorithm>

namespace morvel {

const GlyphAtlas::Glyph& GlyphAtlas::glyph(Font font, char16_t character) {
  const auto [entry, is_new] = glyphs.try_emplace({font.face, font.size, character});
  // A blank for want of room is remembered too, and stays blank until the atlas starts over.
  if (is_new) entry->second = add(typefaces.draw(font, character));
  return entry->second;
}

bool GlyphAtlas::make_room(bool grow) {
  constexpr int largest_side = 2048;
  if (!full) return false;
  start_over(grow ? std::min(side * 2, largest_side) : side);
  return true;
}

void GlyphAtlas::start_over(int new_side) {
  glyphs.clear();
  side = new_side;
  next = {};
  shelf_height = 0;
  full = false;

  page.bind(false);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  // The one channel stands for white, multiplied by its alpha.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

GlyphAtlas::Glyph GlyphAtlas::add(const GlyphImage& image) {
  if (image.coverage.empty()) return {};
  // The row is full, so a new shelf starts below the tallest glyph of this one.
  if (next.x + image.width > side) {
    next = {0, next.y + shelf_height};
    shelf_height = 0;
  }
  if (image.width > side || next.y + image.height > side) {
    full = true;
    return {};
  }
  page.bind(false);
  // Rows are one byte per pixel and tightly packed, while OpenGL by default expects each to start
  // at a multiple of four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, next.x, next.y, image.width, image.height, GL_RED,
                  GL_UNSIGNED_BYTE, image.coverage.data());

  const Vec2 size = vector_of(image.width, image.height);
  const Glyph added{Rect::from(vector_of(image.left, image.top), size),
                    Rect::from(vector_of(next.x, next.y) / side, size / side)};
  next.x += image.width;
  shelf_height = std::max(shelf_height, image.height);
  return added;
}

}  // namespace morvel
