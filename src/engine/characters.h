#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// All text is UTF-8. A character is a code point; a stray byte counts as one character.

namespace morvel {

/// Takes the first character off a text that is not empty. A stray byte gives U+FFFD.
char32_t pop_character(std::string_view& text);

std::size_t character_count(std::string_view text);

/// What follows the first `count` characters; empty when the text is shorter.
std::string_view after_characters(std::string_view text, std::size_t count);

void erase_last_character(std::string& text);

/// Without blanks, tabs and line ends at either end.
std::string_view trimmed(std::string_view text);

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string digits_in(std::string_view text);

}  // namespace morvel
