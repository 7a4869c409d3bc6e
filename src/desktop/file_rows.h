#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>

namespace morvel {

/// The rows of a PNG or JPEG file, decoded one after another as RGB or RGBA bytes just as they are
/// stored, so that a large picture need not lie whole in memory.
class FileRows {
 public:
  virtual ~FileRows() = default;

  /// Null for a file that cannot be read, and for the kinds of PNG and JPEG that are not plain
  /// colours of eight bits, one row after another: the game ships none.
  static std::unique_ptr<FileRows> open(const std::filesystem::path& path);

  glm::ivec2 size() const { return pixels; }
  /// 3 or 4.
  int channels() const { return bytes_a_pixel; }
  /// Fills the row with the next one. False when the file is at fault.
  virtual bool next(std::uint8_t* row) = 0;

 protected:
  glm::ivec2 pixels{};
  int bytes_a_pixel = 3;
};

}  // namespace morvel
