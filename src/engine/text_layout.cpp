/*
 * Splits a text by asking first_break again and again for the end of its first line, then places
 * the lines as one block. Vertical anchoring acts on the whole block, so it has to wait until the
 * lines are counted. Horizontal anchoring uses each line's own width.
 */
#include "engine/text_layout.h"

#include <cmath>

namespace morvel {
namespace {

constexpr auto none = std::string_view::npos;

/// Where the first line of a text ends: at the character that the break swallows, or `none`.
std::size_t first_break(const Typesetter& typesetter, std::string_view text,
                        const TextStyle& style) {
  const std::size_t forced = text.find('#');
  if (std::isinf(style.wrap_width)) return forced;

  const std::string_view paragraph = text.substr(0, forced);
  const auto fits = [&](std::size_t end) {
    return typesetter.width(style.font, paragraph.substr(0, end)) <= style.wrap_width;
  };
  if (fits(none)) return forced;

  // The first word stays on the line even when it is too wide.
  std::size_t blank = paragraph.find(' ', paragraph.find_first_not_of(' '));
  // There is no blank after the first word, or nothing but blanks, so only the forced break is
  // left.
  if (blank == none) return forced;
  // Moves on while the text before the next blank still fits.
  for (std::size_t next; (next = paragraph.find(' ', blank + 1)) != none && fits(next);) {
    blank = next;
  }
  return blank;
}

}  // namespace

std::vector<DrawnText> lay_out_text(const Typesetter& typesetter, std::string_view text, Vec2 at,
                                    const TextStyle& style) {
  std::vector<DrawnText> lines;
  // After the last line, none + 1 wraps to 0 and nothing is removed. "a#" gives "a" and an empty
  // line.
  for (std::size_t end = 0; end != none; text.remove_prefix(end + 1)) {
    end = first_break(typesetter, text, style);
    lines.push_back({std::string{text.substr(0, end)}, style.font, {}, style.color});
  }

  const double line_height = style.font.line_height();
  const double spacing = style.line_spacing.value_or(line_height);
  // Three lines of height 16, spaced 20 apart, take 2 * 20 + 16 = 56.
  const double height = spacing * static_cast<double>(lines.size() - 1) + line_height;
  double top = at.y - height * style.anchor.y;
  for (DrawnText& line : lines) {
    const double width = typesetter.width(style.font, line.text);
    line.bounds = Rect::from({at.x - width * style.anchor.x, top}, {width, line_height});
    top += spacing;
  }
  return lines;
}

}  // namespace morvel
