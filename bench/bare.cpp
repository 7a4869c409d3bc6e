// The yardstick: an SDL2 OpenGL window that draws one full-window texture and 1,200 small quads 30
// times a second. It does so as cheaply as a plain program can: the texture comes from no file and
// lies pixel on pixel, and everything is one draw call without blending or a depth test.

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include "meters.h"

namespace {

constexpr int width = 1366;
constexpr int height = 768;
constexpr int small_quads = 1200;
constexpr int small_side = 16;

// The first two numbers of `corner` are a place in the window from 0 to 1, which becomes -1 to 1
// in clip space: 0.5 gives 0, the middle. The last two go on as the texture coordinate.
constexpr const char* vertex_shader = R"(#version 330 core
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() {
  gl_Position = vec4(corner.xy * 2.0 - 1.0, 0.0, 1.0);
  uv = corner.zw;
})";

constexpr const char* fragment_shader = R"(#version 330 core
uniform sampler2D image;
in vec2 uv;
out vec4 pixel;
void main() { pixel = texture(image, uv); })";

// Null means failure, with the reason left in `SDL_GetError`. The context attributes must be set
// before the window is created, and the new context becomes current on this thread, which every
// later GL call needs.
SDL_Window* open_window() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return nullptr;
  // Swapping does not wait for the display, so the sleep in `frame` alone sets the pace.
  SDL_GL_SetSwapInterval(0);
  return window;
}

// Leaves the program, the vertex array and the buffer bound, and `draw` relies on all three.
void set_up_pipeline() {
  const GLuint program = glCreateProgram();
  const auto attach = [&](GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  };
  attach(GL_VERTEX_SHADER, vertex_shader);
  attach(GL_FRAGMENT_SHADER, fragment_shader);
  glLinkProgram(program);
  glUseProgram(program);

  GLuint layout = 0, buffer = 0;
  glGenVertexArrays(1, &layout);
  glBindVertexArray(layout);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  // This ties the attribute to the buffer bound now: four floats a vertex, tightly packed. `draw`
  // refills that same buffer, so the layout stays valid.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void make_texture() {
  std::vector<Uint32> pixels(width * height);
  // Each pixel gets its own number under an opaque alpha byte. The last is 1366 * 768 - 1 =
  // 1,049,087, which fits in the low 24 bits and so leaves the alpha alone.
  for (Uint32 i = 0; Uint32 & pixel : pixels) pixel = 0xFF000000 | i++;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter expects mipmaps; with only level 0 the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
}

/// In pixels. It shows the texture's corner of the same size.
void add_quad(std::vector<float>& corners, int x, int y, int across, int up) {
  // Two triangles that share the diagonal, so six vertices for a quad.
  constexpr int ends[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  for (const auto& [right, top] : ends) {
    const float u = static_cast<float>(right * across) / width;
    const float v = static_cast<float>(top * up) / height;
    corners.insert(corners.end(),
                   {static_cast<float>(x) / width + u, static_cast<float>(y) / height + v, u, v});
  }
}

void draw(int frame) {
  constexpr int columns = 40;
  std::vector<float> corners;
  // The large quad goes in first: without a depth test, later triangles cover earlier ones.
  add_quad(corners, 0, 0, width, height);
  for (int i = 0; i < small_quads; ++i) {
    // Forty to a row makes 30 rows; quad 41 is at x = 33 + `frame % 30`, y = 25. The furthest
    // right edge is 39 * 33 + 29 + 16 = 1332 and the highest 29 * 25 + 16 = 741, so none is
    // clipped.
    add_quad(corners, i % columns * 33 + frame % 30, i / columns * 25, small_side, small_side);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)),
               corners.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 4));
}

}  // namespace

/// The argument is the number of frames to time after the first.
int main(int argc, char** argv) {
  using namespace morvel::bench;
  using namespace std::chrono;

  SDL_Window* window = open_window();
  if (!window) {
    std::fprintf(stderr, "bare: %s\n", SDL_GetError());
    return 1;
  }
  set_up_pipeline();
  make_texture();

  auto due = steady_clock::now();
  int frames_drawn = 0;
  const auto frame = [&] {
    std::this_thread::sleep_until(due);
    // After a late frame the schedule starts again from now, so that missed frames are not made up
    // in a burst.
    due = std::max(due + nanoseconds{1s} / 30, steady_clock::now());
    for (SDL_Event ignored; SDL_PollEvent(&ignored);) {
    }
    draw(frames_drawn++);
    SDL_GL_SwapWindow(window);
  };

  frame();
  // Waits until the picture has really been drawn; the clock would otherwise be read while
  // commands are still queued.
  glFinish();
  report("first picture", clock_ms());
  if (argc > 1) measure_frames(std::atoi(argv[1]), frame);
  // Has to be asked before `SDL_Quit`, while there is still a context. A failing exit code makes
  // `run_trial` throw.
  const bool drew = glGetError() == GL_NO_ERROR;
  SDL_Quit();
  return drew ? 0 : 1;
}
