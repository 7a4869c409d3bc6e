#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <span>
#include <vector>

#include "desktop/image.h"
#include "engine/assets.h"

namespace morvel {

/// The images of the first screen and the window's icon, read and reduced on another thread while
/// the window opens, so that only their upload is left for the first picture. An image comes out
/// as it would have come from its file, so the first picture is the same either way.
class ImagesAhead {
 public:
  /// From the folder of the images, and the frames that are to be shown at their own size.
  ImagesAhead(const std::filesystem::path& folder, std::span<const SpriteFrame> frames);
  ImagesAhead(const ImagesAhead&) = delete;

  /// The frame, if it has been read at this size. Each is given once.
  std::optional<Bitmap> take(const Sprite& sprite, int frame, glm::ivec2 pixels);
  std::optional<Bitmap> take_icon();
  /// Lets go of whatever has not been taken.
  void forget();

 private:
  struct Read {
    const Sprite* sprite;
    int frame;
    glm::ivec2 pixels;
    std::optional<Bitmap> image;
  };
  struct All {
    std::optional<Bitmap> icon;
    std::vector<Read> frames;
  };

  /// Waits for them the first time.
  All& all();

  std::future<All> reading;  // one thread does them all, which keeps its memory small
  std::optional<All> read;
};

}  // namespace morvel
