/*
 * Feeds images into textures and draws triangles through one shader. Pixels reach a texture in two
 * steps: `make_room` sets aside the storage of a level and `paste` fills it, which the two
 * `assign` functions join for whole images. `GlPipeline` binds its program, vertex layout and
 * buffer when it is built, and `draw` relies on them staying bound. `draw` also samples whichever
 * texture was bound last, so `GlTexture::bind` comes before it.
 */
#include "desktop/gl_objects.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "desktop/sdl_support.h"

namespace morvel {
namespace {

constexpr const char* vertex_shader = R"(
uniform mat4 transform;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_color;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = transform * vec4(position, 1.0);
  uv = corner_uv;
  color = corner_color;
})";

// Both factors are already multiplied by their alpha, so the product is too, and blending must not
// multiply by alpha again.
constexpr const char* fragment_shader = R"(
uniform sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(image, uv) * color; })";

// The version line has to come first in a shader, so it goes in as a string of its own ahead of
// the shared source. A compile error is not looked for here; it shows up when the program fails to
// link.
void attach(GLuint program, GLenum stage, const char* source) {
  const char* parts[] = {
      epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n",
      source};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader, which lives on for as long as it is attached to the program.
  glDeleteShader(shader);
}

// The layout records the buffer that is bound at this moment, so both must be bound before the
// call. The locations match those in the vertex shader, and the offset counts bytes from the start
// of a `Vertex`.
void describe_attribute(GLuint location, GLint floats, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GlTexture::GlTexture() {
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Without this, a driver sets memory aside for mipmaps that may never come.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void GlTexture::assign(Image&& image) {
  make_room(image.size());
  paste(std::move(image), {});
}

void GlTexture::assign_with_mipmaps(Bitmap image) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);  // room for all
  // Made here, since a driver without a graphics card takes many times as long over them.
  for (int level = 0;; ++level) {
    const glm::ivec2 size = image.size();
    // The next level is made before this one is handed over, because `paste` gets the old bitmap
    // and `image` becomes the half. An image of 5 by 3 gives levels of 5 by 3, 2 by 1 and 1 by 1.
    Bitmap half = Bitmap::copy_of(ReducedImage{image, glm::max(size / 2, 1)});
    make_room(size, level);
    paste(std::exchange(image, std::move(half)), {}, level);
    // Halving stops changing the size at 1 by 1, the last level. An image that starts at that size
    // returns at once and counts as having no mipmaps.
    if (size == image.size()) return;
    mipmapped = true;
  }
}

void GlTexture::make_room(glm::ivec2 size, int level) {
  // Smaller levels must not change what `size` reports.
  if (level == 0) pixels = size;
  // With the channels stored in a window's order, a copy to the window moves plain memory.
  const GLenum order = epoxy_is_desktop_gl() ? GL_BGRA : GL_RGBA;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size.x, size.y, 0, order, GL_UNSIGNED_BYTE, nullptr);
}

void GlTexture::paste(Image&& image, glm::ivec2 corner, int level) {
  constexpr int rows_at_a_time = 16;
  const glm::ivec2 size = image.size();
  glBindTexture(GL_TEXTURE_2D, name);
  // A row is good only until the next is asked for, so up to 16 are gathered here for one upload.
  // An image of 40 rows goes up as 16, 16 and 8.
  std::vector<std::uint8_t> band;
  for (int top = 0; top < size.y; top += rows_at_a_time) {
    const int rows = std::min(rows_at_a_time, size.y - top);
    band.clear();
    for (int y = top; y < top + rows; ++y) {
      const std::uint8_t* row = image.row(y);
      band.insert(band.end(), row, row + size.x * Image::channels);
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y + top, size.x, rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, band.data());
  }
}

void GlTexture::bind(bool interpolate) const {
  const GLint enlarging = interpolate ? GL_LINEAR : GL_NEAREST;
  const GLint through_mipmaps = interpolate ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
  // A filter that reads mipmaps would leave a texture without them incomplete, and it could not be
  // sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? through_mipmaps : enlarging);
}

// Makes a fan around the first corner: four corners give triangles 0, 1, 2 and 0, 2, 3. Fewer than
// three add nothing. The corners must not lie in `triangles` itself, whose memory may move as it
// grows.
void add_polygon(std::vector<Vertex>& triangles, std::span<const Vertex> corners) {
  for (std::size_t i = 2; i < corners.size(); ++i) {
    triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
  }
}

GlPipeline::GlPipeline() : program(glCreateProgram()) {
  attach(program, GL_VERTEX_SHADER, vertex_shader);
  attach(program, GL_FRAGMENT_SHADER, fragment_shader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    SDL_SetError("the shader does not compile");
    throw PlatformError{"cannot use OpenGL"};
  }
  glUseProgram(program);
  transform_location = glGetUniformLocation(program, "transform");

  glGenVertexArrays(1, &layout);
  glBindVertexArray(layout);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  describe_attribute(0, 3, offsetof(Vertex, position));
  describe_attribute(1, 2, offsetof(Vertex, uv));
  describe_attribute(2, 4, offsetof(Vertex, color));
  glGenFramebuffers(1, &copy_source);
}

GlPipeline::~GlPipeline() {
  glDeleteFramebuffers(1, &copy_source);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &layout);
  glDeleteProgram(program);
}

void GlPipeline::set_transform(const glm::mat4& transform) const {
  // GLM stores matrices by column as OpenGL expects, so nothing is transposed.
  glUniformMatrix4fv(transform_location, 1, GL_FALSE, glm::value_ptr(transform));
}

void GlPipeline::draw(std::span<const Vertex> triangles) {
  // Replaces the whole contents of the buffer, so nothing carries over from one call to the next.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
  ++draw_calls;
}

void GlPipeline::copy_to_window(const GlTexture& texture) {
  const auto hold = [](GLuint name) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  };
  const glm::ivec2 size = texture.size();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy_source);
  hold(texture.name);
  // OpenGL counts a window's rows from the bottom.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  hold(0);  // or the texture's memory would outlive it
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  ++draw_calls;
}

}  // namespace morvel
