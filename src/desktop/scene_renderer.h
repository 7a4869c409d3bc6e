#pragma once

#include <vector>

#include "desktop/texture_cache.h"
#include "engine/draw_list.h"

namespace morvel {

/// Draws the faces of the 3D scene, with one call for each texture.
class SceneRenderer {
 public:
  SceneRenderer(GlPipeline& pipeline, TextureCache& textures)
      : pipeline(pipeline), textures(textures) {}

  void draw(const DrawList& picture, bool interpolate);

 private:
  struct Batch {
    const Texture* texture;
    bool translucent;
    std::vector<Vertex> triangles;
  };

  void add(const Face& face, const Lighting& lighting);

  GlPipeline& pipeline;
  TextureCache& textures;
  std::vector<Batch> batches;  // kept from frame to frame for their memory
};

}  // namespace morvel
