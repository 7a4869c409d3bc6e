#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/image.h"
#include "desktop/sdl_support.h"

namespace morvel {

/// Null, with a line on the error output, when the file cannot be read.
std::unique_ptr<Image> open_image(const std::filesystem::path& path);

/// SDL's view of the bitmap's own pixels.
OwnedSurface surface_over(Bitmap& image);

/// Without the alpha. Empty on failure.
std::string encode_png(Bitmap& image);

}  // namespace morvel
