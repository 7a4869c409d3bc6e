#pragma once

#include <span>
#include <vector>

#include "desktop/glyph_atlas.h"
#include "desktop/texture_cache.h"
#include "engine/draw_list.h"

namespace morvel {

/// Draws sprites, text and shapes in as few calls as their overlaps allow.
class FlatRenderer {
 public:
  FlatRenderer(GlPipeline& pipeline, TextureCache& textures, const Typefaces& typefaces)
      : pipeline(pipeline), textures(textures), typefaces(typefaces), atlas(typefaces) {}

  void draw(std::span<const FlatDrawing> drawings, Vec2 window, bool interpolate);

 private:
  enum class Mixing {
    Copy,  // a backdrop that lies pixel on pixel over the whole window
    Opaque,
    Normal,
    Inverse,
  };

  struct Batch {
    const GlTexture* texture;
    Mixing mixing;
    std::vector<Rect> bounds;  // of each polygon
    std::vector<Vertex> triangles;
  };

  void collect(std::span<const FlatDrawing> drawings);
  Mixing mixing_of(const DrawnSprite& drawn, const Rect& area, const GlTexture& texture) const;
  void add(const DrawnSprite& drawn);
  void add(const DrawnText& drawn);
  void add(const DrawnShape& drawn);
  void add(const GlTexture& texture, Mixing mixing, std::span<const Vertex> corners);

  GlPipeline& pipeline;
  TextureCache& textures;
  const Typefaces& typefaces;
  GlyphAtlas atlas;
  Rect visible;
  std::vector<Batch> batches;
};

}  // namespace morvel
