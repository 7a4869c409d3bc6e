#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace morvel {

/// Rows of red, green, blue and alpha bytes, with the colour multiplied by the alpha. They are made
/// as they are asked for, so a large picture is not copied on its way to a texture.
class Image {
 public:
  static constexpr int channels = 4;

  virtual ~Image() = default;

  virtual glm::ivec2 size() const = 0;
  /// Good until the next call.
  virtual const std::uint8_t* row(int y) = 0;
};

/// An image in memory, which may be read again and again.
class Bitmap final : public Image {
 public:
  /// All white.
  explicit Bitmap(glm::ivec2 size);
  static Bitmap copy_of(Image&& image);

  glm::ivec2 size() const override { return pixels; }
  const std::uint8_t* row(int y) override { return writable_row(y); }
  std::uint8_t* writable_row(int y) { return bytes.data() + y * pixels.x * channels; }
  bool is_one_color() const;

 private:
  glm::ivec2 pixels;
  std::vector<std::uint8_t> bytes;
};

/// Each new pixel is the mean of the area that it covers, which keeps edges sharp and smooth.
class ReducedImage final : public Image {
 public:
  /// The original is never enlarged.
  ReducedImage(Image& original, glm::ivec2 largest);

  glm::ivec2 size() const override { return {columns.size(), rows.size()}; }
  const std::uint8_t* row(int y) override;

 private:
  /// The old pixels that one new pixel covers along an axis, and the share of each.
  struct Cover {
    int first;
    std::vector<float> shares;
  };

  static std::vector<Cover> covers(int old_size, int new_size);

  Image& original;
  const std::vector<Cover> columns;
  const std::vector<Cover> rows;
  // One row on its way: reduced in height, then in width, then rounded.
  std::vector<float> wide;
  std::vector<float> narrow;
  std::vector<std::uint8_t> bytes;
};

}  // namespace morvel
