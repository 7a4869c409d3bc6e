#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "desktop/image.h"
#include "engine/color.h"

// Owners of OpenGL objects. They use only what OpenGL 3.3 core and OpenGL ES 3.0 have in common.

namespace morvel {

class GlTexture {
 public:
  /// Bound, and without an image yet.
  GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() { glDeleteTextures(1, &name); }

  void assign(Image&& image);
  void assign_with_mipmaps(Bitmap image);
  /// For an image that comes in parts.
  void make_room(glm::ivec2 size, int level = 0);
  void paste(Image&& image, glm::ivec2 corner, int level = 0);

  void bind(bool interpolate) const;
  glm::ivec2 size() const { return pixels; }

 private:
  friend class GlPipeline;

  GLuint name = 0;
  glm::ivec2 pixels{1, 1};
  bool mipmapped = false;
};

struct Vertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;  // multiplied by its alpha
};

inline glm::vec4 premultiplied(Color c) {
  return {c.red * c.alpha, c.green * c.alpha, c.blue * c.alpha, c.alpha};
}

/// Adds the triangles of a convex polygon.
void add_polygon(std::vector<Vertex>& triangles, std::span<const Vertex> corners);

/// The game's one shader, a texture times a colour, with the buffer that feeds it.
class GlPipeline {
 public:
  GlPipeline();
  GlPipeline(const GlPipeline&) = delete;
  GlPipeline& operator=(const GlPipeline&) = delete;
  ~GlPipeline();

  void set_transform(const glm::mat4& transform) const;
  void draw(std::span<const Vertex> triangles);
  /// Puts a texture of the window's size into the window as it is, which needs no shader.
  void copy_to_window(const GlTexture& texture);

  int draw_calls = 0;

 private:
  GLuint program = 0;
  GLuint layout = 0;
  GLuint buffer = 0;
  GLuint copy_source = 0;
  GLint transform_location = 0;
};

}  // namespace morvel
