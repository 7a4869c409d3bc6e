#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform.h"

namespace morvel {

/// Which point of a text stands at its position, as fractions of its width and height.
namespace anchor {
inline constexpr Vec2 top_left{0, 0};
inline constexpr Vec2 top_centre{0.5, 0};
inline constexpr Vec2 middle{0.5, 0.5};
inline constexpr Vec2 bottom_centre{0.5, 1};
inline constexpr Vec2 bottom_right{1, 1};
}  // namespace anchor

struct TextStyle {
  Font font;
  Vec2 anchor = anchor::top_left;
  Color color = white;
  double wrap_width = std::numeric_limits<double>::infinity();
  std::optional<double> line_spacing;  // the font's own when empty
};

/// Breaks a text into lines at each '#', and at blanks where it is wider than the wrap width.
/// There is always at least one line.
std::vector<DrawnText> lay_out_text(const Typesetter& typesetter, std::string_view text, Vec2 at,
                                    const TextStyle& style);

}  // namespace morvel
