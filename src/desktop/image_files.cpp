#include "desktop/image_files.h"

#include <SDL_image.h>

#include <array>
#include <fstream>
#include <iostream>
#include <utility>

#include "desktop/file_rows.h"

namespace morvel {
namespace {

void add_alpha(const std::uint8_t* from, std::uint8_t* to, int pixels) {
  for (; pixels > 0; --pixels, from += 3, to += Image::channels) {
    for (int c = 0; c < 3; ++c) to[c] = from[c];
    to[3] = 255;
  }
}

void premultiply(const std::uint8_t* from, std::uint8_t* to, int pixels) {
  for (; pixels > 0; --pixels, from += Image::channels, to += Image::channels) {
    for (int c = 0; c < 3; ++c) to[c] = static_cast<std::uint8_t>((from[c] * from[3] + 127) / 255);
    to[3] = from[3];
  }
}

/// Converts one row at a time, which spares a large picture a second copy.
class ImageFile final : public Image {
 public:
  explicit ImageFile(OwnedSurface decoded)
      : surface(std::move(decoded)), bytes(static_cast<std::size_t>(surface->w * channels)) {}

  glm::ivec2 size() const override { return {surface->w, surface->h}; }

  const std::uint8_t* row(int y) override {
    if (std::exchange(converted, y) == y) return bytes.data();
    const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    (surface->format->Amask ? premultiply : add_alpha)(from, bytes.data(), surface->w);
    return bytes.data();
  }

 private:
  OwnedSurface surface;  // RGB24 or RGBA32
  std::vector<std::uint8_t> bytes;
  int converted = -1;  // the row that they hold
};

/// Decodes and converts one row at a time as they are asked for, so that a large picture never lies
/// whole in memory on its way to a texture. A row before the last one starts it again from the top.
class StreamedFile final : public Image {
 public:
  StreamedFile(std::filesystem::path path, std::unique_ptr<FileRows> rows)
      : path(std::move(path)),
        rows(std::move(rows)),
        pixels(this->rows->size()),
        decoded(static_cast<std::size_t>(pixels.x * this->rows->channels())),
        bytes(static_cast<std::size_t>(pixels.x * channels)) {}

  glm::ivec2 size() const override { return pixels; }

  const std::uint8_t* row(int y) override {
    if (y == next - 1) return bytes.data();
    if (y < next) start_again();
    const bool has_alpha = decoded.size() == bytes.size();
    for (; next <= y; ++next) {
      if (rows && !rows->next(decoded.data())) {
        std::cerr << "morvel: cannot load all of " << path << '\n';
        rows.reset();
      }
      if (!rows) std::ranges::fill(decoded, 255);  // white stands in for what cannot be read
    }
    (has_alpha ? premultiply : add_alpha)(decoded.data(), bytes.data(), pixels.x);
    return bytes.data();
  }

 private:
  void start_again() {
    rows = FileRows::open(path);
    if (rows && rows->size() != pixels) rows.reset();
    next = 0;
  }

  const std::filesystem::path path;
  std::unique_ptr<FileRows> rows;  // empty after a fault
  const glm::ivec2 pixels;
  std::vector<std::uint8_t> decoded;
  std::vector<std::uint8_t> bytes;
  int next = 0;  // the row that is to be decoded next
};

int big_endian(std::istream& in, int bytes) {
  int value = 0;
  while (bytes-- > 0) value = value << 8 | (in.get() & 0xff);
  return value;
}

std::optional<glm::ivec2> png_size(std::istream& in) {
  // The signature's last four bytes, then the first chunk, which is always the header.
  std::array<char, 12> start{};
  in.read(start.data(), start.size());
  if (std::string_view{start.data() + 8, 4} != "IHDR") return {};
  const int width = big_endian(in, 4);
  const int height = big_endian(in, 4);
  if (!in) return {};
  return glm::ivec2{width, height};
}

/// The frame header follows markers of other kinds, each of which gives its own length.
std::optional<glm::ivec2> jpeg_size(std::istream& in) {
  while (in) {
    if (in.get() != 0xff) return {};
    int marker = in.get();
    while (marker == 0xff) marker = in.get();  // padding
    const int length = big_endian(in, 2);
    const bool is_frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (is_frame) {
      in.ignore(1);  // the precision
      const int height = big_endian(in, 2);
      const int width = big_endian(in, 2);
      if (!in) return {};
      return glm::ivec2{width, height};
    }
    in.ignore(length - 2);
  }
  return {};
}

}  // namespace

std::optional<glm::ivec2> image_size(const std::filesystem::path& path) {
  std::ifstream in{path, std::ios::binary};
  const int first = in.get();
  const int second = in.get();
  if (first == 0x89 && second == 'P') return png_size(in.ignore(2));
  if (first == 0xff && second == 0xd8) return jpeg_size(in);
  return {};
}

std::filesystem::path smallest_copy(std::span<const std::filesystem::path> copies,
                                    glm::ivec2 pixels) {
  const std::filesystem::path* largest = nullptr;
  for (const std::filesystem::path& copy : copies) {
    const std::optional<glm::ivec2> size = image_size(copy);
    if (!size) continue;
    if (glm::all(glm::greaterThanEqual(*size, pixels))) return copy;
    largest = &copy;
  }
  return largest ? *largest : copies.back();
}

std::unique_ptr<Image> open_image(const std::filesystem::path& path) {
  if (auto rows = FileRows::open(path))
    return std::make_unique<StreamedFile>(path, std::move(rows));
  return open_image_whole(path);
}

std::unique_ptr<Image> open_image_whole(const std::filesystem::path& path) {
  OwnedSurface surface{IMG_Load(path.c_str())};
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGB24 &&
      surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (surface) return std::make_unique<ImageFile>(std::move(surface));
  std::cerr << "morvel: cannot load " << path << '\n';
  return {};
}

OwnedSurface surface_over(Bitmap& image) {
  const glm::ivec2 size = image.size();
  return OwnedSurface{SDL_CreateRGBSurfaceWithFormatFrom(
      image.writable_row(0), size.x, size.y, 32, size.x * Image::channels, SDL_PIXELFORMAT_RGBA32)};
}

std::string encode_png(Bitmap& image) {
  const OwnedSurface opaque{
      SDL_ConvertSurfaceFormat(surface_over(image).get(), SDL_PIXELFORMAT_RGB24, 0)};
  if (!opaque) return {};
  // Room for a picture that does not compress at all.
  const int capacity = opaque->w * opaque->h * Image::channels + 4096;
  std::string bytes(static_cast<std::size_t>(capacity), '\0');
  const Owned<SDL_RWops, SDL_RWclose> stream{SDL_RWFromMem(bytes.data(), capacity)};
  if (!stream || IMG_SavePNG_RW(opaque.get(), stream.get(), 0) != 0) return {};
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

}  // namespace morvel
