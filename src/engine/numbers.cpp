/*
 * Converts numbers to text and back with the locale-free functions of <charconv>, and narrows
 * doubles to integers.
 */
#include "engine/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace morvel {

std::string number_text(double value) {
  if (value == 0) return "0";    // never "-0"
  std::array<char, 320> digits;  // the largest double has 309
  const int decimals = value == std::floor(value) ? 0 : 2;
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::fixed, decimals);
  return {digits.data(), written.ptr};
}

double leading_number(std::string_view text) {
  // `from_chars` accepts no plus sign. Keeping it in "+-5" makes that read as 0, not -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double value = 0;
  const auto read =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (read.ec == std::errc::result_out_of_range) {
    // Beyond what a double holds, the nearest one that it does: the largest, or 0.
    const std::string_view number{text.data(), read.ptr};
    const std::size_t first_digit = number.find_first_of("123456789");
    // A nonzero digit before the point means too large, otherwise too small. Without a point
    // `find` gives npos, so any such digit counts as before it.
    if (first_digit == std::string_view::npos || first_digit > number.find('.')) return 0;
    return std::copysign(std::numeric_limits<double>::max(), number.starts_with('-') ? -1 : 1);
  }
  return std::isfinite(value) ? value : 0;
}

int whole_within(double value, int lowest, int highest) {
  // The limits apply before the cast, which is undefined for a double outside int's range. NaN
  // becomes `lowest`.
  return static_cast<int>(std::fmin(std::fmax(value, lowest), highest));
}

}  // namespace morvel
