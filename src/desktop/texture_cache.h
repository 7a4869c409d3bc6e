#pragma once

#include <filesystem>
#include <map>
#include <tuple>

#include "desktop/gl_objects.h"
#include "engine/assets.h"

namespace morvel {

/// Loads images when they are first drawn, and lets go of sprites that have left the screen.
class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// Good until the next `end_frame`.
  const GlTexture& sprite(const Sprite& sprite, int frame, glm::ivec2 pixels);
  const GlTexture& board(const Texture& texture);
  const GlTexture& plain() const { return white_pixel; }

  void end_frame();

 private:
  struct Entry {
    explicit Entry(const SDL_Surface* image) : texture(image) {}

    GlTexture texture;
    int frames_unused = 0;
  };
  using SpriteKey = std::tuple<const Sprite*, int, int, int>;  // with its frame, width and height

  OwnedSurface load(const std::string& file) const;
  void drop_idle_backdrops();

  std::filesystem::path folder;
  std::map<SpriteKey, Entry> sprites;
  std::map<const Texture*, GlTexture> boards;
  GlTexture white_pixel{nullptr};
};

}  // namespace morvel
