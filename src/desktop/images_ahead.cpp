/*
 * Runs the file reading of the first screen on a single asynchronous task and gives each result
 * away by move. The constructor only lists the work and starts it; the first call that needs a
 * result blocks in all() until the whole list is done. From then on the results live in read, and
 * each take empties the slot it served.
 */
#include "desktop/images_ahead.h"

#include <cmath>
#include <utility>

#include "desktop/image_files.h"
#include "desktop/texture_cache.h"

namespace morvel {
namespace {

std::optional<Bitmap> copy_of(std::unique_ptr<Image> image) {
  if (image) return Bitmap::copy_of(std::move(*image));
  return {};
}

}  // namespace

ImagesAhead::ImagesAhead(const std::filesystem::path& folder, std::span<const SpriteFrame> frames) {
  keep_memory_compact();
  std::vector<Read> wanted;
  for (const auto& [sprite, frame] : frames) {
    // Rounded as the renderer rounds a size.
    const glm::ivec2 pixels{std::floor(sprite->size.x + 0.5), std::floor(sprite->size.y + 0.5)};
    wanted.push_back({sprite, frame, pixels, {}});
  }
  // The folder is copied because the task outlives this constructor's arguments. The sprites are
  // held by pointer, so they must stay alive and in place.
  reading = std::async(std::launch::async, [folder, wanted = std::move(wanted)]() mutable {
    All all{copy_of(open_image(folder / "icon.png")), std::move(wanted)};
    for (Read& read : all.frames) {
      const auto image = TextureCache::open_frame(folder, *read.sprite, read.frame, read.pixels);
      read.image = Bitmap::copy_of(ReducedImage{*image, read.pixels});
    }
    return all;
  });
}

std::optional<Bitmap> ImagesAhead::take(const Sprite& sprite, int frame, glm::ivec2 pixels) {
  for (Read& read : all().frames) {
    if (read.sprite == &sprite && read.frame == frame && read.pixels == pixels) {
      // The emptied slot answers a second request with nothing.
      return std::exchange(read.image, std::nullopt);
    }
  }
  return {};
}

std::optional<Bitmap> ImagesAhead::take_icon() { return std::exchange(all().icon, std::nullopt); }

void ImagesAhead::forget() {
  // The emptied read stays engaged, so that later takes find nothing instead of asking the spent
  // future again.
  if (read || reading.valid()) all() = {};
}

ImagesAhead::All& ImagesAhead::all() {
  if (!read) read = reading.get();
  return *read;
}

}  // namespace morvel
