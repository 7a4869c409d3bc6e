#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "desktop/sdl_support.h"
#include "engine/characters.h"
#include "engine/platform.h"

namespace morvel {

/// How much of each pixel a character covers.
struct GlyphImage {
  int left = 0;  // from the pen
  int top = 0;   // from the baseline
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

/// Measures text in proportion to its size, so that a layout is the same in every window, and
/// draws single characters at any size. It needs no display.
class Typefaces final : public Typesetter {
 public:
  /// The baseline lies this many ems below the top of a line.
  static constexpr double ascent = 1;

  explicit Typefaces(const std::filesystem::path& folder);

  double width(Font font, std::string_view line) const override {
    return set_line(font, line, [](char16_t, double) {});
  }

  /// Tells `place` each character and its distance from the start. Returns the line's width.
  template <class Place>
  double set_line(Font font, std::string_view line, Place place) const {
    double pen = 0;
    for (char16_t previous = 0; !line.empty();) {
      const char16_t character = drawable(pop_character(line));
      const Spacing spacing = spacing_of(font.face, previous, character);
      pen += spacing.kerning * font.size;
      place(character, pen);
      pen += spacing.advance * font.size;
      previous = character;
    }
    return pen;
  }

  GlyphImage draw(Font font, char16_t character) const;

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  /// In ems.
  struct Spacing {
    double kerning;
    double advance;
  };

  struct Loaded {
    Owned<TTF_Font, TTF_CloseFont> ruler;  // stays at one very large size
    Owned<TTF_Font, TTF_CloseFont> brush;
    mutable std::unordered_map<std::uint32_t, Spacing> spacings;  // by pair of characters
  };

  static char16_t drawable(char32_t character) {
    return character == 0 || character > 0xFFFF ? u'\uFFFD' : static_cast<char16_t>(character);
  }
  static Loaded load(const std::filesystem::path& file);
  Spacing spacing_of(Typeface face, char16_t previous, char16_t character) const;

  Library library;
  std::array<Loaded, 2> faces;
};

}  // namespace morvel
