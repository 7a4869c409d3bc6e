#pragma once

#include <filesystem>

#include "desktop/flat_renderer.h"
#include "desktop/scene_renderer.h"

namespace morvel {

/// Turns a draw list into pixels in the current OpenGL context.
class Renderer {
 public:
  Renderer(const std::filesystem::path& images, ImagesAhead& ahead, const Typefaces& typefaces)
      : textures(images, ahead), flat(pipeline, textures, typefaces), scene(pipeline, textures) {}

  void draw(const DrawList& picture, Vec2 window);
  /// The pixels just drawn.
  static Bitmap read_back(Vec2 window);

  /// Of the last picture.
  int draw_calls() const { return pipeline.draw_calls; }

  bool interpolate = true;

 private:
  GlPipeline pipeline;
  TextureCache textures;
  FlatRenderer flat;
  SceneRenderer scene;
};

}  // namespace morvel
