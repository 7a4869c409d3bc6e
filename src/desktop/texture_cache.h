#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include "desktop/gl_objects.h"
#include "engine/assets.h"

namespace morvel {

/// Loads images when they are first drawn, and lets go of sprites that have left the screen.
class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path folder);

  struct Cutout {
    const GlTexture& texture;
    Rect uv;
  };

  /// Good until the next `end_frame`.
  Cutout sprite(const Sprite& sprite, int frame, glm::ivec2 pixels);
  const GlTexture& board(const Texture& texture, double window_height);
  const GlTexture& plain() const { return white_pixel; }

  void end_frame();

 private:
  struct Entry {
    GlTexture texture;
    int frames_unused = 0;
  };
  using SpriteKey = std::tuple<const Sprite*, int, int, int>;  // with its frame, width and height

  /// Many images have a smaller copy, which reads much faster where it is large enough, and the
  /// backdrops have larger ones, which need no enlarging in a large window.
  std::unique_ptr<Image> open_frame(const Sprite& sprite, int frame, glm::ivec2 pixels) const;
  void load_sheet(GlTexture& texture, const Sprite& sprite, glm::ivec2 pixels) const;
  /// Those that have not been drawn for more than so many frames.
  void drop_idle_sprites(int frames);

  std::filesystem::path folder;
  std::map<SpriteKey, Entry> sprites;
  std::map<const Texture*, GlTexture> boards;
  int board_side = 0;  // their largest side, in pixels
  GlTexture white_pixel;
};

}  // namespace morvel
