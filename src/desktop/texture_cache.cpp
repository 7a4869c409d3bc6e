#include "desktop/texture_cache.h"

#include <iostream>

#include "desktop/image.h"

namespace morvel {
namespace {

constexpr int frames_kept = 60;

}  // namespace

const GlTexture& TextureCache::sprite(const Sprite& sprite, int frame, glm::ivec2 pixels) {
  const bool is_backdrop = sprite.kind == Sprite::Kind::Backdrop;
  if (is_backdrop) pixels = {};
  const SpriteKey key{&sprite, frame, pixels.x, pixels.y};

  auto entry = sprites.find(key);
  if (entry == sprites.end()) {
    if (is_backdrop) drop_idle_backdrops();
    OwnedSurface image = load(std::string{sprite.file} + '_' + std::to_string(frame) +
                              (is_backdrop ? ".jpg" : ".png"));
    if (image && !is_backdrop && pixels.x < image->w && pixels.y < image->h) {
      image = reduced(*image, pixels.x, pixels.y);
    }
    entry = sprites.try_emplace(key, image.get()).first;
  }
  entry->second.frames_unused = 0;
  return entry->second.texture;
}

const GlTexture& TextureCache::board(const Texture& texture) {
  auto entry = boards.find(&texture);
  if (entry == boards.end()) {
    const OwnedSurface image = load("board/" + std::string{texture.name} + ".png");
    entry = boards.try_emplace(&texture, image.get()).first;
    entry->second.make_mipmaps();
  }
  return entry->second;
}

void TextureCache::end_frame() {
  for (auto& [key, entry] : sprites) ++entry.frames_unused;
  std::erase_if(sprites, [](const auto& item) { return item.second.frames_unused > frames_kept; });
}

void TextureCache::drop_idle_backdrops() {
  std::erase_if(sprites, [](const auto& item) {
    return std::get<0>(item.first)->kind == Sprite::Kind::Backdrop && item.second.frames_unused > 0;
  });
}

OwnedSurface TextureCache::load(const std::string& file) const {
  OwnedSurface image = load_image(folder / file);
  if (!image) std::cerr << "morvel: cannot load an image: " << SDL_GetError() << '\n';
  return image;
}

}  // namespace morvel
