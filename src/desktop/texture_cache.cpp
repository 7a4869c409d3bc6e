#include "desktop/texture_cache.h"

#include <bit>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "desktop/image_files.h"
#include "desktop/images_ahead.h"

namespace morvel {
namespace {

constexpr int frames_kept = 60;
constexpr int sheet_columns = 6;

/// The pages that freed memory has left within the heap go back to the system. Images, and what the
/// graphics driver needs while it first draws a screen, leave many such behind.
void give_back_free_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

/// A white pixel stands in for an image that cannot be read.
std::unique_ptr<Image> open(const std::filesystem::path& file) {
  if (auto image = open_image(file)) return image;
  return std::make_unique<Bitmap>(glm::ivec2{1, 1});
}

/// An icon with very many frames shows many at once. On one sheet they take a single draw call.
bool needs_sheet(const Sprite& sprite) {
  return sprite.kind == Sprite::Kind::Icon && sprite.frames > sheet_columns;
}

// These two count in frames.
glm::ivec2 sheet_size(const Sprite& sprite) {
  return {sheet_columns, (sprite.frames - 1) / sheet_columns + 1};
}
glm::ivec2 place_on_sheet(int frame) { return {frame % sheet_columns, frame / sheet_columns}; }

Rect uv_on_sheet(const Sprite& sprite, int frame) {
  const glm::dvec2 size = 1.0 / glm::dvec2{sheet_size(sprite)};
  const glm::dvec2 corner = glm::dvec2{place_on_sheet(frame)} * size;
  return Rect::from({corner.x, corner.y}, {size.x, size.y});
}

}  // namespace

void keep_memory_compact() {
#ifdef __GLIBC__
  // Left to itself the C library learns to put even images on the heap, where those that come and
  // go leave holes of many megabytes. What a frame needs stays there, since fresh pages are slow.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
  // Each thread would have a heap of its own, which keeps what that thread has freed for itself
  // alone: one that has read images holds on to megabytes.
  mallopt(M_ARENA_MAX, 1);
#endif
}

TextureCache::TextureCache(std::filesystem::path folder, ImagesAhead& ahead)
    : folder(std::move(folder)), ahead(ahead) {
  keep_memory_compact();
  white_pixel.assign(Bitmap{{1, 1}});
}

TextureCache::Cutout TextureCache::sprite(const Sprite& sprite, int frame, glm::ivec2 pixels) {
  const bool on_sheet = needs_sheet(sprite);
  const auto [entry, is_new] =
      sprites.try_emplace({&sprite, on_sheet ? 0 : frame, pixels.x, pixels.y});
  GlTexture& texture = entry->second.texture;
  entry->second.frames_unused = 0;

  if (is_new) {
    if (sprite.kind == Sprite::Kind::Backdrop) {  // it is a new screen
      drop_idle_sprites(0);
      new_screen = true;
    }
    if (on_sheet) {
      load_sheet(texture, sprite, pixels);
    } else if (std::optional<Bitmap> ready = ahead.take(sprite, frame, pixels)) {
      texture.assign(std::move(*ready));
    } else {
      texture.assign(ReducedImage{*open_frame(folder, sprite, frame, pixels), pixels});
    }
  }
  return {texture, on_sheet ? uv_on_sheet(sprite, frame) : Rect{0, 0, 1, 1}};
}

const GlTexture& TextureCache::board(const Texture& texture, double window_height) {
  // No face shows larger than a sixth of the window's height, so finer mipmaps would lie unused.
  const int side = static_cast<int>(std::bit_ceil(static_cast<unsigned>(window_height / 6)));
  if (std::exchange(board_side, side) != side) boards.clear();
  const auto [entry, is_new] = boards.try_emplace(&texture);
  if (is_new) {
    const auto file = open(folder / "board" / (std::string{texture.name} + ".png"));
    Bitmap image = Bitmap::copy_of(ReducedImage{*file, {side, side}});
    if (image.is_one_color()) image = Bitmap::copy_of(ReducedImage{image, {1, 1}});
    entry->second.assign_with_mipmaps(std::move(image));
  }
  return entry->second;
}

void TextureCache::end_frame() {
  ahead.forget();  // what the first picture has not taken is not wanted
  for (auto& [key, entry] : sprites) ++entry.frames_unused;
  drop_idle_sprites(frames_kept);
  if (std::exchange(new_screen, false)) give_back_free_memory();
}

std::unique_ptr<Image> TextureCache::open_frame(const std::filesystem::path& folder,
                                                const Sprite& sprite, int frame,
                                                glm::ivec2 pixels) {
  const bool backdrop = sprite.kind == Sprite::Kind::Backdrop;
  const std::string name =
      std::string{sprite.file} + '_' + std::to_string(frame) + (backdrop ? ".jpg" : ".png");
  // A backdrop fills the window, so that there is a copy for each of the usual sizes of a screen.
  const std::filesystem::path copies[] = {folder / "small" / name, folder / name,
                                          folder / "large" / name, folder / "huge" / name};
  return open(smallest_copy(std::span{copies}.first(backdrop ? 4 : 2), pixels));
}

void TextureCache::load_sheet(GlTexture& texture, const Sprite& sprite, glm::ivec2 pixels) const {
  const glm::ivec2 size = glm::min(pixels, open_frame(folder, sprite, 0, pixels)->size());
  texture.make_room(size * sheet_size(sprite));
  // The spare places are filled too, because an enlarged frame takes in its neighbours' margins.
  for (int place = 0; place < sheet_columns * sheet_size(sprite).y; ++place) {
    const auto image = open_frame(folder, sprite, place % sprite.frames, size);
    texture.paste(ReducedImage{*image, size}, size * place_on_sheet(place));
  }
}

void TextureCache::drop_idle_sprites(int frames) {
  std::erase_if(sprites, [&](const auto& item) { return item.second.frames_unused > frames; });
}

}  // namespace morvel
