#include "desktop/gl_objects.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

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

constexpr const char* fragment_shader = R"(
uniform sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(image, uv) * color; })";

void attach(GLuint program, GLenum stage, const char* source) {
  const char* parts[] = {
      epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n",
      source};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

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

GlTexture::GlTexture(const SDL_Surface* image) : GlTexture() {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // as SDL pads its rows
  if (!image) {
    constexpr Uint32 pixel = 0xFFFFFFFF;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return;
  }
  const bool opaque = image->format->BytesPerPixel == 3;
  glTexImage2D(GL_TEXTURE_2D, 0, opaque ? GL_RGB8 : GL_RGBA8, image->w, image->h, 0,
               opaque ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, image->pixels);
}

void GlTexture::make_mipmaps() {
  glGenerateMipmap(GL_TEXTURE_2D);
  mipmapped = true;
}

void GlTexture::bind(bool interpolate) const {
  const GLint enlarging = interpolate ? GL_LINEAR : GL_NEAREST;
  const GLint through_mipmaps = interpolate ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? through_mipmaps : enlarging);
}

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
}

GlPipeline::~GlPipeline() {
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &layout);
  glDeleteProgram(program);
}

void GlPipeline::set_transform(const glm::mat4& transform) const {
  glUniformMatrix4fv(transform_location, 1, GL_FALSE, glm::value_ptr(transform));
}

void GlPipeline::draw(std::span<const Vertex> triangles) {
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
  ++draw_calls;
}

}  // namespace morvel
