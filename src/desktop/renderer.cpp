/*
 * Paints the room, the 3D scene and the interface over one another, leaving out what an opaque
 * backdrop would hide. A backdrop in the interface that covers the window spares the room and the
 * scene altogether.
 */
#include "desktop/renderer.h"

#include <algorithm>
#include <optional>

namespace morvel {
namespace {

/// The drawings from the last one that hides the whole window, if there is one.
std::optional<std::span<const FlatDrawing>> from_last_cover(std::span<const FlatDrawing> drawings,
                                                            Vec2 window) {
  for (std::size_t i = drawings.size(); i-- > 0;) {
    const auto* drawn = std::get_if<DrawnSprite>(&drawings[i]);
    if (!drawn || drawn->sprite->kind != Sprite::Kind::Backdrop || drawn->tint.alpha < 1) continue;
    // Half a unit of slack forgives rounding: a backdrop that ends at 999.6 still covers a window
    // 1000 wide.
    const Rect covered = drawn->sprite->bounds(drawn->at, drawn->scale).grown({0.5, 0.5});
    if (covered.contains({}) && covered.contains(window)) return drawings.subspan(i);
  }
  return {};
}

}  // namespace

void Renderer::draw(const DrawList& picture, Vec2 window) {
  pipeline.draw_calls = 0;
  glViewport(0, 0, static_cast<GLsizei>(window.x), static_cast<GLsizei>(window.y));

  const auto gui = from_last_cover(picture.gui, window);
  if (!gui) {
    const auto room = from_last_cover(picture.room, window);
    // With a cover every pixel is painted over anyway, so clearing would be wasted.
    if (!room) glClear(GL_COLOR_BUFFER_BIT);
    flat.draw(room.value_or(picture.room), window, interpolate);
    scene.draw(picture, window, interpolate);
  }
  flat.draw(gui.value_or(picture.gui), window, interpolate);
  textures.end_frame();
}

Bitmap Renderer::read_back(Vec2 window) {
  Bitmap image{{window.x, window.y}};
  const glm::ivec2 size = image.size();
  // One call fills all rows, which relies on them lying in memory without gaps.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.writable_row(0));
  // OpenGL counts its rows from the bottom.
  for (int y = 0; y < size.y / 2; ++y) {
    // In an image of 5 rows, 0 changes with 4 and 1 with 3, and the middle one stays.
    std::swap_ranges(image.writable_row(y), image.writable_row(y + 1),
                     image.writable_row(size.y - 1 - y));
  }
  return image;
}

}  // namespace morvel
