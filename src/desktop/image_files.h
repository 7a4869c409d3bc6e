#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "desktop/image.h"
#include "desktop/sdl_support.h"

namespace morvel {

/// Null, with a line on the error output, when the file cannot be read. Rows are best asked for in
/// order: a PNG or JPEG file is decoded a row at a time.
std::unique_ptr<Image> open_image(const std::filesystem::path& path);
/// The same, decoded whole by SDL_image, which reads every kind of image file.
std::unique_ptr<Image> open_image_whole(const std::filesystem::path& path);

/// The width and height that a PNG or JPEG file gives in its header, read without decoding it.
/// Nothing when the file cannot be read or is neither.
std::optional<glm::ivec2> image_size(const std::filesystem::path& path);

/// Of copies of one image, listed from the smallest: the first that is at least as large as the
/// pixels in both directions, or else the largest that can be read, or else the last.
std::filesystem::path smallest_copy(std::span<const std::filesystem::path> copies,
                                    glm::ivec2 pixels);

/// SDL's view of the bitmap's own pixels.
OwnedSurface surface_over(Bitmap& image);

/// Without the alpha. Empty on failure.
std::string encode_png(Bitmap& image);

}  // namespace morvel
