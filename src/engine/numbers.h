#pragma once

#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.

namespace morvel {

/// For display: a whole number without decimals, any other with two.
std::string number_text(double value);

/// The number that a text begins with (a sign, digits, a decimal part), or 0.
double leading_number(std::string_view text);

/// Drops the fraction and keeps the result within the limits, however large the value is.
int whole_within(double value, int lowest, int highest);

}  // namespace morvel
