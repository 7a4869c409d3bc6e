#include "desktop/image_files.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <iostream>

// It relies on <cstdio> coming first.
#include <jpeglib.h>

#include "desktop/sdl_support.h"

// Both libraries leave a fault by a jump, so nothing with a destructor may live in the functions
// that set one up.

namespace morvel {
namespace {

class ImageFile : public Image {
 public:
  ImageFile() = default;
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;

  bool open(const std::filesystem::path& path) {
    file.reset(std::fopen(path.c_str(), "rb"));
    if (!file || !read_header(file.get())) return false;
    bytes.resize(static_cast<std::size_t>(size().x * channels));
    return true;
  }

  const std::uint8_t* row(int y) final {
    for (; sound && rows_read <= y; ++rows_read) sound = read_row(bytes.data());
    return bytes.data();
  }

 private:
  virtual bool read_header(std::FILE* from) = 0;
  virtual bool read_row(std::uint8_t* into) = 0;

  Owned<std::FILE, std::fclose> file;
  std::vector<std::uint8_t> bytes;
  int rows_read = 0;
  bool sound = true;
};

class JpegFile final : public ImageFile {
 public:
  ~JpegFile() override { jpeg_destroy_decompress(&decoder); }

  glm::ivec2 size() const override { return {decoder.output_width, decoder.output_height}; }

 private:
  struct Faults : jpeg_error_mgr {
    std::jmp_buf way_out;
  };

  bool read_header(std::FILE* from) override {
    decoder.err = jpeg_std_error(&faults);
    faults.error_exit = [](j_common_ptr failed) {
      std::longjmp(static_cast<Faults*>(failed->err)->way_out, 1);
    };
    if (setjmp(faults.way_out)) return false;
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, from);
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_EXT_RGBA;
    return jpeg_start_decompress(&decoder);
  }

  bool read_row(std::uint8_t* into) override {
    if (setjmp(faults.way_out)) return false;
    return jpeg_read_scanlines(&decoder, &into, 1) == 1;
  }

  Faults faults{};
  jpeg_decompress_struct decoder{};
};

void premultiply(std::uint8_t* pixel, int count) {
  for (; count > 0; --count, pixel += Image::channels) {
    for (int c = 0; c < 3; ++c) {
      pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
  }
}

class PngFile final : public ImageFile {
 public:
  ~PngFile() override { png_destroy_read_struct(&decoder, &info, nullptr); }

  glm::ivec2 size() const override {
    return {png_get_image_width(decoder, info), png_get_image_height(decoder, info)};
  }

 private:
  bool read_header(std::FILE* from) override {
    if (!info) return false;
    if (setjmp(png_jmpbuf(decoder))) return false;
    png_init_io(decoder, from);
    png_read_info(decoder, info);
    png_set_expand(decoder);
    png_set_scale_16(decoder);
    png_set_gray_to_rgb(decoder);
    png_set_add_alpha(decoder, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(decoder, info);
    return png_get_interlace_type(decoder, info) == PNG_INTERLACE_NONE;
  }

  bool read_row(std::uint8_t* into) override {
    if (!decode_row(into)) return false;
    premultiply(into, size().x);
    return true;
  }

  bool decode_row(std::uint8_t* into) {
    if (setjmp(png_jmpbuf(decoder))) return false;
    png_read_row(decoder, into, nullptr);
    return true;
  }

  png_structp decoder = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(decoder);
};

}  // namespace

std::unique_ptr<Image> open_image(const std::filesystem::path& path) {
  std::unique_ptr<ImageFile> image;
  if (path.extension() == ".jpg") {
    image = std::make_unique<JpegFile>();
  } else {
    image = std::make_unique<PngFile>();
  }
  if (image->open(path)) return image;
  std::cerr << "morvel: cannot load " << path << '\n';
  return {};
}

std::string encode_png(Image& image) {
  const glm::ivec2 size = image.size();
  std::vector<std::uint8_t> colors;
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* pixel = image.row(y);
    for (int x = 0; x < size.x; ++x, pixel += Image::channels) {
      colors.insert(colors.end(), pixel, pixel + 3);
    }
  }
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(size.x),
                .height = static_cast<png_uint_32>(size.y),
                .format = PNG_FORMAT_RGB};
  std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(png), '\0');
  png_alloc_size_t length = bytes.size();
  if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, colors.data(), 0, nullptr))
    return {};
  bytes.resize(length);
  return bytes;
}

}  // namespace morvel
