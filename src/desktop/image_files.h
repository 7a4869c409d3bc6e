#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/image.h"

namespace morvel {

/// A JPEG, or a PNG that is not interlaced, decoded row by row as it is read. Null, with a line on
/// the error output, when it cannot be opened. After a later fault the last good row repeats.
std::unique_ptr<Image> open_image(const std::filesystem::path& path);

/// Without the alpha. Empty on failure.
std::string encode_png(Image& image);

}  // namespace morvel
