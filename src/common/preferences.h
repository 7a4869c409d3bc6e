#pragma once

#include <string_view>

#include "engine/files.h"

namespace morvel {

inline constexpr std::string_view preferences_file = "prefs.ini";
inline constexpr std::string_view preferences_section = "PREFS";

/// A switch in the preferences file. The game stores 0 or 1, but a hand may have stored anything.
struct Preference {
  std::string_view key;
  bool fallback;

  double stored(Files& files) const {
    return files.open(preferences_file)->number(preferences_section, key, fallback);
  }
  bool is_on(Files& files) const { return stored(files) == 1; }
  void store(Files& files, bool on) const {
    files.open(preferences_file)->set(preferences_section, key, on ? 1 : 0);
  }
};

namespace prefs {

inline constexpr Preference rm{"rm", false};              // reduced motion
inline constexpr Preference mobile{"mobile", false};      // touch controls
inline constexpr Preference keyboard{"keyboard", false};  // a physical keyboard beside them
inline constexpr Preference inve{"inve", false};          // inverted rotation
inline constexpr Preference music{"music", true};
inline constexpr Preference sef{"sef", true};            // sound effects
inline constexpr Preference arr{"arr", false};           // the arrow pad
inline constexpr Preference ns{"ns", false};             // no swiping
inline constexpr Preference lighting{"lighting", true};  // fancy graphics
inline constexpr Preference vsync{"vsync", false};
inline constexpr Preference full{"full", false};         // full screen
inline constexpr Preference pixelint{"pixelint", true};  // texture interpolation

/// The language's code.
inline std::string lang(Files& files) {
  return files.open(preferences_file)->text(preferences_section, "lang", "eng");
}

}  // namespace prefs

}  // namespace morvel
