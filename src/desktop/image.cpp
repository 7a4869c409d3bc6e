#include "desktop/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

namespace morvel {
namespace {

constexpr int channels = 4;

/// Calls `add` with each old pixel that new pixel `index` covers, and its share.
template <class Add>
void for_covered(int index, int old_size, int new_size, Add add) {
  // Counted in units of which an old pixel has `new_size` and a new one `old_size`.
  const int from = index * old_size;
  const int to = from + old_size;
  for (int old = from / new_size; old * new_size < to; ++old) {
    const int overlap = std::min(to, (old + 1) * new_size) - std::max(from, old * new_size);
    add(old, static_cast<float>(overlap) / static_cast<float>(old_size));
  }
}

}  // namespace

OwnedSurface load_image(const std::filesystem::path& file) {
  OwnedSurface image{IMG_Load(file.c_str())};
  if (!image) return {};
  if (file.extension() == ".jpg" && image->format->format == SDL_PIXELFORMAT_RGB24) return image;

  if (image->format->format != SDL_PIXELFORMAT_RGBA32) {
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image) return {};
  }
  auto* pixel = static_cast<Uint8*>(image->pixels);
  for (int left = image->w * image->h; left > 0; --left, pixel += channels) {
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<Uint8>((pixel[c] * pixel[3] + 127) / 255);
  }
  return image;
}

OwnedSurface reduced(const SDL_Surface& image, int width, int height) {
  OwnedSurface result{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
  if (!result) return {};
  std::vector<float> row(static_cast<std::size_t>(image.w * channels));
  for (int y = 0; y < height; ++y) {
    std::ranges::fill(row, 0.0f);
    for_covered(y, image.h, height, [&](int old_y, float share) {
      const auto* old = static_cast<const Uint8*>(image.pixels) + old_y * image.pitch;
      for (float& sum : row) sum += share * *old++;
    });
    auto* pixel = static_cast<Uint8*>(result->pixels) + y * result->pitch;
    for (int x = 0; x < width; ++x) {
      float sums[channels] = {};
      for_covered(x, image.w, width, [&](int old_x, float share) {
        const float* old = row.data() + old_x * channels;
        for (float& sum : sums) sum += share * *old++;
      });
      for (const float sum : sums) *pixel++ = static_cast<Uint8>(std::min(sum + 0.5f, 255.0f));
    }
  }
  return result;
}

std::string encode_png(SDL_Surface& image) {
  // Room for a picture that does not compress at all.
  const int capacity = image.w * image.h * channels + 4096;
  std::string bytes(static_cast<std::size_t>(capacity), '\0');
  const Owned<SDL_RWops, SDL_RWclose> stream{SDL_RWFromMem(bytes.data(), capacity)};
  if (!stream || IMG_SavePNG_RW(&image, stream.get(), 0) != 0) return {};
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

}  // namespace morvel
