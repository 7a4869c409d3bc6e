#pragma once

#include <vector>

#include "desktop/texture_cache.h"
#include "engine/draw_list.h"

namespace morvel {

/// Draws the faces of the 3D scene, with one call for each texture. What is likely to hide
/// something goes first, so that the depth test spares the hidden pixels their texturing.
class SceneRenderer {
 public:
  SceneRenderer(GlPipeline& pipeline, TextureCache& textures)
      : pipeline(pipeline), textures(textures) {}

  void draw(const DrawList& picture, Vec2 window, bool interpolate);

 private:
  struct Batch {
    const Texture* texture;
    bool translucent;
    double top;  // the height of its highest face
    std::vector<const Face*> faces;
  };

  static std::vector<Batch> batches_of(const DrawList& picture);
  void add(const Face& face, const Lighting& lighting);

  GlPipeline& pipeline;
  TextureCache& textures;
  std::vector<Vertex> triangles;  // kept from frame to frame for its memory
};

}  // namespace morvel
