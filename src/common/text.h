#pragma once

#include <string_view>

namespace morvel {

enum class Language { English = 0, Spanish = 1, French = 2 };

/// A text in every language of the game. A '#' in it is a line break.
class Text {
 public:
  constexpr Text(std::string_view english, std::string_view spanish, std::string_view french)
      : variants{english, spanish, french} {}

  constexpr std::string_view in(Language language) const {
    return variants[static_cast<int>(language)];
  }

 private:
  std::string_view variants[3];
};

/// How the preferences file names each language.
inline constexpr Text language_code{"eng", "span", "fr"};
inline constexpr Language all_languages[] = {Language::English, Language::Spanish,
                                             Language::French};

// The words that name a shipped level.
inline constexpr Text world_word{"World", "Mundo", "Monde"};
inline constexpr Text level_word{"Level", "Nivel", "Niveau"};

}  // namespace morvel
