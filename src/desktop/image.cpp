/*
 * Keeps images in memory and shrinks others row by row. `ReducedImage` works out once which old
 * pixels each new column and row covers, then uses those shares to average every row it is asked
 * for.
 */
#include "desktop/image.h"

#include <algorithm>
#include <cstring>

namespace morvel {

Bitmap::Bitmap(glm::ivec2 size)
    : pixels(size), bytes(static_cast<std::size_t>(size.x * size.y * channels), 255) {}

Bitmap Bitmap::copy_of(Image&& image) {
  const glm::ivec2 size = image.size();
  Bitmap copy{size};
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(image.row(y), size.x * channels, copy.writable_row(y));
  }
  return copy;
}

bool Bitmap::is_one_color() const {
  // Compares each pixel with the one before it, so equality passes along from the first to the
  // last. There must be at least one pixel.
  return std::equal(bytes.begin() + channels, bytes.end(), bytes.begin());
}

// Each axis is limited by itself, so the proportions may change. The original is only referred to
// and must outlive this.
ReducedImage::ReducedImage(Image& original, glm::ivec2 largest)
    : original(original),
      columns(covers(original.size().x, std::min(original.size().x, largest.x))),
      rows(covers(original.size().y, std::min(original.size().y, largest.y))),
      wide(static_cast<std::size_t>(original.size().x * channels)),
      narrow(columns.size() * channels),
      bytes(narrow.size()) {}

const std::uint8_t* ReducedImage::row(int y) {
  if (size() == original.size()) return original.row(y);

  const Cover& old_rows = rows[static_cast<std::size_t>(y)];
  std::ranges::fill(wide, 0.0f);
  // Neighbouring new rows may share an old one, which is then asked for twice.
  for (int old_y = old_rows.first; const float share : old_rows.shares) {
    const std::uint8_t* old = original.row(old_y++);
    for (float& sum : wide) sum += share * *old++;
  }

  using Pixel [[gnu::vector_size(channels * sizeof(float))]] = float;
  for (float* next = narrow.data(); const Cover& column : columns) {
    Pixel sum{}, old;
    for (int old_x = column.first; const float share : column.shares) {
      std::memcpy(&old, wide.data() + old_x++ * channels, sizeof old);
      sum += share * old;
    }
    std::memcpy(next, &sum, sizeof sum);
    next += channels;
  }
  // The shares of a pixel add up to one, so a sum stays within a byte's range, and adding a half
  // rounds it.
  std::ranges::transform(narrow, bytes.begin(),
                         [](float sum) { return static_cast<std::uint8_t>(sum + 0.5f); });
  return bytes.data();
}

// Going from 3 pixels to 2, the first new pixel takes 2/3 of old pixel 0 and 1/3 of pixel 1, and
// the second takes 1/3 of pixel 1 and 2/3 of pixel 2. Whole units keep the edges exact.
std::vector<ReducedImage::Cover> ReducedImage::covers(int old_size, int new_size) {
  std::vector<Cover> all;
  // Counted in units of which an old pixel has `new_size` and a new one `old_size`.
  for (int from = 0; from < old_size * new_size; from += old_size) {
    const int to = from + old_size;
    Cover& cover = all.emplace_back(Cover{from / new_size});
    for (int old = cover.first; old * new_size < to; ++old) {
      const int overlap = std::min(to, (old + 1) * new_size) - std::max(from, old * new_size);
      cover.shares.push_back(static_cast<float>(overlap) / static_cast<float>(old_size));
    }
  }
  return all;
}

}  // namespace morvel
