/*
 * Reads UTF-8 text by code points. Counting, skipping and erasing all rest on pop_character, so
 * they agree on how broken text is split up.
 */
#include "engine/characters.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace morvel {

char32_t pop_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  constexpr char32_t replacement = 0xFFFD;
  // The leading ones give the sequence's length: 0xE2 has three, so two bytes follow. A stray
  // continuation byte has one, which gives 0 and is refused.
  const auto followers = static_cast<std::size_t>(std::countl_one(lead) - 1);
  if (followers < 1 || followers > 3 || followers > text.size()) return replacement;
  char32_t code = lead & (0x3F >> followers);
  for (const char byte : text.substr(0, followers)) {
    // Only the lead byte has been removed so far, so the bytes after it are read afresh as
    // characters of their own.
    if ((byte & 0xC0) != 0x80) return replacement;
    code = code << 6 | (byte & 0x3F);
  }
  text.remove_prefix(followers);
  return code;
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) pop_character(text);
  return count;
}

std::string_view after_characters(std::string_view text, std::size_t count) {
  for (; count > 0 && !text.empty(); --count) pop_character(text);
  return text;
}

void erase_last_character(std::string& text) {
  if (text.empty()) return;
  // What follows all characters but the last is the last one, and its size in bytes is what gets
  // cut off.
  text.resize(text.size() - after_characters(text, character_count(text) - 1).size());
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string digits_in(std::string_view text) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), is_digit);
  return digits;
}

}  // namespace morvel
