#pragma once

#include <filesystem>
#include <string>

#include "desktop/sdl_support.h"

namespace morvel {

/// Three bytes a pixel for an opaque JPEG, otherwise four, with the colour multiplied by the alpha.
/// Null when the file cannot be read.
OwnedSurface load_image(const std::filesystem::path& file);

/// Each new pixel is the mean of the area that it covers, which keeps edges sharp and smooth.
/// The image has four bytes a pixel and is no smaller than the new size.
OwnedSurface reduced(const SDL_Surface& image, int width, int height);

/// Empty on failure.
std::string encode_png(SDL_Surface& image);

}  // namespace morvel
