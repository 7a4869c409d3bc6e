/*
 * Draws sprites, text and shapes in window pixels. `collect` turns the drawings into polygons and
 * gathers them in batches of one texture and one mixing, which `draw` then issues in order, later
 * ones on top. A polygon joins an older batch only where that leaves the visible order as it was,
 * which saves draw calls. Since glyphs may outgrow their atlas, collecting can be repeated before
 * the first batch is drawn.
 */
#include "desktop/flat_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

namespace morvel {
namespace {

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2, so a step of one pixel
// stays one pixel across the window's edge.
Vec2 snapped(Vec2 point) { return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)}; }

std::array<Vertex, 4> quad(const Rect& area, const Rect& uv, Color color) {
  const glm::vec4 tint = premultiplied(color);
  return {{{{area.left, area.top, 0}, {uv.left, uv.top}, tint},
           {{area.right, area.top, 0}, {uv.right, uv.top}, tint},
           {{area.right, area.bottom, 0}, {uv.right, uv.bottom}, tint},
           {{area.left, area.bottom, 0}, {uv.left, uv.bottom}, tint}}};
}

void turn(std::span<Vertex> corners, Vec2 pivot, double angle) {
  for (Vertex& corner : corners) {
    const Vec2 arm = Vec2{corner.position.x, corner.position.y} - pivot;
    const Vec2 turned = pivot + heading(angle) * arm.x + heading(angle - 90) * arm.y;
    corner.position = {turned.x, turned.y, 0};
  }
}

Rect bounds_of(std::span<const Vertex> corners) {
  const auto point = [](const Vertex& v) { return Rect::from({v.position.x, v.position.y}, {}); };
  // The first corner starts the box, so the span must not be empty.
  Rect bounds = point(corners.front());
  for (const Vertex& corner : corners) bounds = bounds.joined(point(corner));
  return bounds;
}

}  // namespace

void FlatRenderer::draw(std::span<const FlatDrawing> drawings, Vec2 window, bool interpolate) {
  visible = Rect::from({}, window);
  // Fills the atlas as a side effect. Each time `make_room` returns true the batches are built
  // anew, because their vertices hold places in the atlas.
  collect(drawings);
  // The atlas grows only when this picture alone is too much for it.
  for (int tries = 0; tries < 3 && atlas.make_room(tries > 0); ++tries) collect(drawings);

  // The top is 0 and the bottom the window's height, so y grows downwards.
  pipeline.set_transform(glm::ortho(0.0, window.x, window.y, 0.0));
  for (const Batch& batch : batches) {
    if (batch.mixing == Mixing::Copy) {
      pipeline.copy_to_window(*batch.texture);
      continue;
    }
    if (batch.mixing == Mixing::Opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // The colours are premultiplied by their alpha, so the source is taken as it is.
      if (batch.mixing == Mixing::Normal) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // White turns a 0.2 beneath it into 0.8, and black gives 0.
      if (batch.mixing == Mixing::Inverse) glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    }
    // Glyphs lie pixel on pixel, with their neighbours in the atlas close by.
    batch.texture->bind(interpolate && batch.texture != &atlas.texture());
    pipeline.draw(batch.triangles);
  }
}

void FlatRenderer::collect(std::span<const FlatDrawing> drawings) {
  batches.clear();
  for (const FlatDrawing& drawing : drawings) {
    std::visit([this](const auto& drawn) { add(drawn); }, drawing);
  }
}

FlatRenderer::Mixing FlatRenderer::mixing_of(const DrawnSprite& drawn, const Rect& area,
                                             const GlTexture& texture) const {
  if (drawn.sprite->kind != Sprite::Kind::Backdrop || drawn.tint.alpha < 1) return Mixing::Normal;
  // A plain copy needs one texel for each pixel: a 1280 by 720 image at the corner of a window of
  // that size. Any other solid backdrop is drawn as triangles without blending.
  const bool fits = area.corner() == Vec2{} && area.size() == visible.size() &&
                    texture.size() == glm::ivec2{visible.right, visible.bottom};
  return fits && drawn.tint == white && drawn.angle == 0 ? Mixing::Copy : Mixing::Opaque;
}

void FlatRenderer::add(const DrawnSprite& drawn) {
  const Rect exact = drawn.sprite->bounds(drawn.at, drawn.scale);
  const Vec2 size = snapped(exact.size());
  // A width of 0.4 rounds to 0 and drops the sprite, while 0.5 rounds to 1 and keeps it.
  if (size.x < 1 || size.y < 1) return;
  // Corner and size are rounded apart, so a moving sprite does not change its size from pixel to
  // pixel.
  const Rect area = Rect::from(snapped(exact.corner()), size);
  const auto [texture, uv] = textures.sprite(*drawn.sprite, drawn.frame, {size.x, size.y});
  auto corners = quad(area, uv, drawn.tint);
  if (drawn.angle != 0) turn(corners, drawn.at, drawn.angle);
  add(texture, mixing_of(drawn, area, texture), corners);
}

void FlatRenderer::add(const DrawnText& drawn) {
  if (!drawn.bounds.overlaps(visible)) return;
  const Vec2 start = snapped(drawn.bounds.corner() + Vec2{0, drawn.font.size * Typefaces::ascent});
  typefaces.set_line(drawn.font, drawn.text, [&](char16_t character, double distance) {
    // The distance is rounded apart from the start, so the gaps between letters are the same
    // wherever the line stands.
    const Vec2 pen = start + snapped({distance, 0});
    // Leaves this character only. Returning before the lookup also spares the atlas a glyph that
    // nobody sees.
    if (pen.x > visible.right) return;
    const GlyphAtlas::Glyph& glyph = atlas.glyph(drawn.font, character);
    if (glyph.from_pen.size().x == 0) return;
    const Rect area = Rect::from(pen + glyph.from_pen.corner(), glyph.from_pen.size());
    add(atlas.texture(), Mixing::Normal, quad(area, glyph.uv, drawn.color));
  });
}

void FlatRenderer::add(const DrawnShape& drawn) {
  std::vector<Vertex> corners;
  for (const Vec2 corner : drawn.corners) {
    corners.push_back({{corner.x, corner.y, 0}, {}, premultiplied(drawn.color)});
  }
  add(textures.plain(), drawn.blend == Blend::Inverse ? Mixing::Inverse : Mixing::Normal, corners);
}

void FlatRenderer::add(const GlTexture& texture, Mixing mixing, std::span<const Vertex> corners) {
  const Rect bounds = bounds_of(corners);
  const auto lies_under = [&](const Rect& other) { return other.overlaps(bounds); };
  // A polygon may join an earlier batch as long as nothing in between lies under it.
  for (Batch& batch : batches | std::views::reverse) {
    // An overlap within the same batch does no harm, since the new polygon is appended and so
    // drawn after the others.
    if (batch.texture == &texture && batch.mixing == mixing) {
      // Kept for each polygon and not as one joined box: two sprites in opposite corners leave the
      // middle free for others to pass.
      batch.bounds.push_back(bounds);
      return add_polygon(batch.triangles, corners);
    }
    // Going further back would put the polygon beneath something that it has to cover.
    if (std::ranges::any_of(batch.bounds, lies_under)) break;
  }
  add_polygon(batches.emplace_back(Batch{&texture, mixing, {bounds}}).triangles, corners);
}

}  // namespace morvel
