/*
 * Reads INI text into a map of sections, each a map of keys to values, and writes such a map back
 * as text. Parsing goes line by line and skips what it cannot place, so comments and blank lines
 * do not survive a round trip, and the output follows the order of the maps, not that of the
 * source. Setting and erasing share one flag that records whether they altered anything; parsing
 * fills the map directly and leaves it false.
 */
#include "engine/ini_document.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/characters.h"

namespace morvel {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool ends_line(char c) { return c == '\n' || c == '\r'; }

// The line end is removed but not returned, and the minimum covers a last line that has none.
// "\r\n" counts as two ends, so it yields an extra empty line, which parsing passes over.
std::string_view pop_line(std::string_view& text) {
  const std::string_view line{text.begin(), std::ranges::find_if(text, ends_line)};
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

std::string on_one_line(std::string_view text) {
  std::string line{text};
  std::ranges::replace_if(line, ends_line, ' ');
  return line;
}

// Only the outermost pair goes, so quotes inside a value need no escaping: "a"b" in quotes comes
// back as a"b. The size check stops a lone quote from serving as both ends.
std::string_view unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Quotes protect blanks at either end of a value, which parsing would otherwise trim. A number
// such as 1e+20 is quoted too, and still reads as a number because parsing takes the quotes off.
bool needs_quotes(std::string_view value) {
  return value.empty() || value.find_first_not_of("0123456789.-") != std::string_view::npos;
}

}  // namespace

IniDocument IniDocument::parse(std::string_view text) {
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  IniDocument document;
  Section* section = nullptr;
  while (!text.empty()) {
    const std::string_view line = trimmed(pop_line(text));
    if (line.starts_with(';') || line.starts_with('#')) continue;
    if (line.starts_with('[')) {
      // The last bracket closes the heading, so "[a]b]" names the section "a]b". A heading seen
      // again continues the section it opened before.
      const auto close = line.rfind(']');
      // The keys under a broken heading must not land in the section before it.
      section = close == std::string_view::npos
                    ? nullptr
                    : &document.content[std::string{line.substr(1, close - 1)}];
    } else if (const auto equals = line.find('='); section && equals != std::string_view::npos) {
      // The first '=' splits the line, so a value may hold more of them. `emplace` leaves an
      // existing entry alone: of two lines with the same key, the first wins.
      section->emplace(trimmed(line.substr(0, equals)), unquoted(trimmed(line.substr(equals + 1))));
    }
  }
  return document;
}

std::string IniDocument::serialise() const {
  std::string text;
  for (const auto& [name, section] : content) {
    text.append("[").append(name).append("]\n");
    for (const auto& [key, value] : section) {
      const std::string_view quote = needs_quotes(value) ? "\"" : "";
      text.append(key).append("=").append(quote).append(value).append(quote).append("\n");
    }
  }
  return text;
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
  const auto keys = content.find(section);
  if (keys == content.end()) return nullptr;
  const auto entry = keys->second.find(key);
  return entry == keys->second.end() ? nullptr : &entry->second;
}

std::string IniDocument::text(std::string_view section, std::string_view key,
                              std::string_view fallback) const {
  const std::string* value = find(section, key);
  return value ? *value : std::string{fallback};
}

double IniDocument::number(std::string_view section, std::string_view key, double fallback) const {
  const std::string* stored = find(section, key);
  if (!stored) return fallback;
  const std::string_view digits = trimmed(*stored);
  double value = fallback;
  // On failure `from_chars` leaves `value` as it was, which is the fallback. It stops at the first
  // character that does not fit, so "12px" reads as 12.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return std::isfinite(value) ? value : fallback;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string line = on_one_line(value);
  const auto [entry, added] = content[on_one_line(section)].try_emplace(on_one_line(key));
  // This must compare before the next line overwrites the entry. `added` is needed for a new key
  // that is set to an empty value, because the fresh entry is empty as well and would look
  // unchanged.
  modified = modified || added || entry->second != line;
  entry->second = line;
}

void IniDocument::set(std::string_view section, std::string_view key, double value) {
  // Fifteen digits hide the rounding of repeated additions: a hundred times 0.001 is written 0.1.
  std::array<char, 32> digits;
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::general, 15);
  set(section, key, std::string_view{digits.data(), written.ptr});
}

// A section that loses its last key stays in the map, so its heading is still written.
void IniDocument::erase(std::string_view section, std::string_view key) {
  const auto keys = content.find(section);
  if (keys != content.end() && keys->second.erase(std::string{key}) > 0) modified = true;
}

void IniDocument::erase(std::string_view section) {
  if (content.erase(std::string{section}) > 0) modified = true;
}

}  // namespace morvel
