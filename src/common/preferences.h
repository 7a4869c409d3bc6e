#pragma once

#include <string_view>

#include "engine/files.h"

namespace morvel {

inline constexpr std::string_view preferences_file = "prefs.ini";
inline constexpr std::string_view preferences_section = "PREFS";

/// A switch in the preferences file. The game stores 0 or 1, but a hand may have stored anything,
/// so each reader keeps the number as it stands and acts only on the values that it looks for.
struct Preference {
  std::string_view key;
  double fallback;

  double stored(Files& files) const {
    return files.open(preferences_file)->number(preferences_section, key, fallback);
  }
  void store(Files& files, bool on) const {
    files.open(preferences_file)->set(preferences_section, key, on ? 1 : 0);
  }
};

namespace prefs {

inline constexpr Preference rm{"rm", 0};              // reduced motion
inline constexpr Preference mobile{"mobile", 0};      // touch controls
inline constexpr Preference keyboard{"keyboard", 0};  // a physical keyboard beside them
inline constexpr Preference inve{"inve", 0};          // inverted rotation
inline constexpr Preference music{"music", 1};
inline constexpr Preference sef{"sef", 1};            // sound effects
inline constexpr Preference arr{"arr", 0};            // the arrow pad
inline constexpr Preference ns{"ns", 0};              // no swiping
inline constexpr Preference lighting{"lighting", 1};  // fancy graphics
inline constexpr Preference vsync{"vsync", 0};
inline constexpr Preference full{"full", 0};          // full screen
inline constexpr Preference pixelint{"pixelint", 1};  // texture interpolation

/// The language's code.
inline std::string lang(Files& files) {
  return files.open(preferences_file)->text(preferences_section, "lang", "eng");
}

}  // namespace prefs

}  // namespace morvel
