/*
 * Holds a colour as four float channels and builds it from the usual 0 to 255 scale.
 */
#pragma once

namespace morvel {

/// Each channel runs from 0 to 1.
struct Color {
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;

  static constexpr Color rgb(double r, double g, double b) {
    return {static_cast<float>(r / 255), static_cast<float>(g / 255), static_cast<float>(b / 255)};
  }
  static constexpr Color grey(double value) { return rgb(value, value, value); }

  constexpr Color with_alpha(double opacity) const {
    // Opacity is clamped, so 1.5 becomes 1 and -0.2 becomes 0; rgb() does not clamp its channels.
    return {red, green, blue, static_cast<float>(opacity < 0 ? 0 : opacity > 1 ? 1 : opacity)};
  }

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white = Color::grey(255);
inline constexpr Color black = Color::grey(0);

}  // namespace morvel
