#include "desktop/typefaces.h"

#include <algorithm>
#include <cmath>

namespace morvel {
namespace {

constexpr int ruler_size = 1000;

/// The width in ems of some characters between two bars. The bars keep out the overhang of the
/// first and the last one, which SDL counts into a text's width.
double width_between_bars(TTF_Font* ruler, std::initializer_list<char16_t> characters) {
  std::vector<Uint16> text{'|'};
  for (const char16_t character : characters) text.push_back(character);
  text.push_back('|');
  text.push_back(0);
  int width = 0;
  TTF_SizeUNICODE(ruler, text.data(), &width, nullptr);
  return static_cast<double>(width) / ruler_size;
}

}  // namespace

Typefaces::Library::Library() {
  if (TTF_Init() != 0) throw PlatformError{"cannot start the font library"};
}

Typefaces::Typefaces(const std::filesystem::path& folder)
    : faces{load(folder / "friendly.ttf"), load(folder / "fixed_width.ttf")} {}

Typefaces::Loaded Typefaces::load(const std::filesystem::path& file) {
  const auto open = [&] {
    Owned<TTF_Font, TTF_CloseFont> font{TTF_OpenFont(file.c_str(), ruler_size)};
    if (!font) throw PlatformError{"cannot load a font"};
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
  };
  return {open(), open()};
}

Typefaces::Spacing Typefaces::spacing_of(Typeface face, char16_t previous,
                                         char16_t character) const {
  const Loaded& loaded = faces[static_cast<std::size_t>(face)];
  const auto [entry, is_new] =
      loaded.spacings.try_emplace(std::uint32_t{previous} << 16 | character);
  if (is_new) {
    TTF_Font* ruler = loaded.ruler.get();
    const double advance = width_between_bars(ruler, {character}) - width_between_bars(ruler, {});
    // Kerning across a blank would run words into numbers.
    const bool apart = previous == 0 || previous == u' ' || character == u' ';
    const double kerning = apart ? 0
                                 : width_between_bars(ruler, {previous, character}) -
                                       width_between_bars(ruler, {previous}) - advance;
    entry->second = {kerning, advance};
  }
  return entry->second;
}

GlyphImage Typefaces::draw(Font font, char16_t character) const {
  // SDL takes whole points; at 9 dots an inch a point is an eighth of a pixel.
  TTF_Font* brush = faces[static_cast<std::size_t>(font.face)].brush.get();
  TTF_SetFontSizeDPI(brush, std::max(8, static_cast<int>(std::lround(font.size * 8))), 9, 9);

  int left = 0, right = 0, bottom = 0, top = 0;
  TTF_GlyphMetrics32(brush, character, &left, &right, &bottom, &top, nullptr);
  const OwnedSurface cell{TTF_RenderGlyph32_Blended(brush, character, {255, 255, 255, 255})};
  if (!cell) return {};

  // The surface is as high as a line; only the part with ink is worth keeping.
  const int ink_x = std::max(left, 0);
  const int ink_y = std::max(TTF_FontAscent(brush) - top, 0);
  GlyphImage image{left, -top, std::min(right - left, cell->w - ink_x),
                   std::min(top - bottom, cell->h - ink_y)};
  if (image.width <= 0 || image.height <= 0) return {};
  for (int y = 0; y < image.height; ++y) {
    const auto* row = static_cast<const Uint32*>(cell->pixels) + (ink_y + y) * cell->pitch / 4;
    for (int x = 0; x < image.width; ++x) {
      image.coverage.push_back(static_cast<std::uint8_t>(row[ink_x + x] >> 24));
    }
  }
  return image;
}

}  // namespace morvel
