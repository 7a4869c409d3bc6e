#include "desktop/file_rows.h"

// clang-format off
#include <cstdio>  // before jpeglib.h, which needs FILE
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <csetjmp>

// Both libraries report a fault by a long jump, which passes over no object of ours with a
// destructor: the jumps land in functions that hold none.

namespace morvel {
namespace {

/// Closes what it opened.
class File {
 public:
  explicit File(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "rb")) {}
  File(const File&) = delete;
  ~File() {
    if (file) std::fclose(file);
  }
  FILE* get() const { return file; }

 private:
  FILE* file;
};

class PngRows final : public FileRows {
 public:
  explicit PngRows(const std::filesystem::path& path) : file(path) {}
  PngRows(const PngRows&) = delete;
  ~PngRows() override { png_destroy_read_struct(&png, &info, nullptr); }

  /// False unless the file is a plain PNG.
  bool start() {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr,
                                 [](png_structp, png_const_charp) {});  // warnings unheard
    if (!file.get() || !png || !(info = png_create_info_struct(png))) return false;
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file.get());
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    const bool plain = png_get_bit_depth(png, info) == 8 &&
                       png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                       (type == PNG_COLOR_TYPE_RGB || type == PNG_COLOR_TYPE_RGBA) &&
                       !png_get_valid(png, info, PNG_INFO_tRNS);
    pixels = {static_cast<int>(png_get_image_width(png, info)),
              static_cast<int>(png_get_image_height(png, info))};
    bytes_a_pixel = type == PNG_COLOR_TYPE_RGBA ? 4 : 3;
    return plain;
  }

  bool next(std::uint8_t* row) override {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
  }

 private:
  File file;
  png_structp png = nullptr;
  png_infop info = nullptr;
};

struct JpegFault {
  jpeg_error_mgr manager;  // first, so that the library's pointer to it points to this too
  std::jmp_buf jump;
};

class JpegRows final : public FileRows {
 public:
  explicit JpegRows(const std::filesystem::path& path) : file(path) {
    info.err = jpeg_std_error(&fault.manager);
    fault.manager.error_exit = [](j_common_ptr common) {
      std::longjmp(reinterpret_cast<JpegFault*>(common->err)->jump, 1);
    };
    fault.manager.output_message = [](j_common_ptr) {};
  }
  JpegRows(const JpegRows&) = delete;
  ~JpegRows() override {
    if (created) jpeg_destroy_decompress(&info);
  }

  /// False unless the file is a JPEG of colours or greys.
  bool start() {
    if (!file.get()) return false;
    if (setjmp(fault.jump)) return false;
    jpeg_create_decompress(&info);
    created = true;
    jpeg_stdio_src(&info, file.get());
    jpeg_read_header(&info, TRUE);
    if (info.num_components != 1 && info.num_components != 3) return false;
    info.out_color_space = JCS_RGB;
    info.quantize_colors = FALSE;
    jpeg_start_decompress(&info);
    pixels = {static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    bytes_a_pixel = 3;
    return true;
  }

  bool next(std::uint8_t* row) override {
    if (setjmp(fault.jump)) return false;
    JSAMPROW rows[] = {row};
    return jpeg_read_scanlines(&info, rows, 1) == 1;
  }

 private:
  File file;
  JpegFault fault{};
  jpeg_decompress_struct info{};
  bool created = false;
};

template <class Rows>
std::unique_ptr<FileRows> started(const std::filesystem::path& path) {
  auto rows = std::make_unique<Rows>(path);
  if (!rows->start()) return nullptr;
  return rows;
}

}  // namespace

std::unique_ptr<FileRows> FileRows::open(const std::filesystem::path& path) {
  File peek{path};
  if (!peek.get()) return nullptr;
  const int first = std::fgetc(peek.get());
  const int second = std::fgetc(peek.get());
  if (first == 0x89 && second == 'P') return started<PngRows>(path);
  if (first == 0xff && second == 0xd8) return started<JpegRows>(path);
  return nullptr;
}

}  // namespace morvel
