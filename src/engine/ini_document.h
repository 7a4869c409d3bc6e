#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace morvel {

/// The sections and keys of an INI text. Names are compared exactly, blanks and case included.
class IniDocument {
 public:
  using Section = std::map<std::string, std::string, std::less<>>;
  using Sections = std::map<std::string, Section, std::less<>>;

  /// Never fails: lines that make no sense are skipped.
  static IniDocument parse(std::string_view text);
  std::string serialise() const;

  std::string text(std::string_view section, std::string_view key,
                   std::string_view fallback = "") const;
  /// A value that is no finite number reads as the fallback.
  double number(std::string_view section, std::string_view key, double fallback = 0) const;
  const Sections& sections() const { return content; }

  /// A line end inside a name or a value becomes a blank.
  void set(std::string_view section, std::string_view key, std::string_view value);
  void set(std::string_view section, std::string_view key, double value);
  void erase(std::string_view section, std::string_view key);
  void erase(std::string_view section);

  /// Whether anything differs from what was parsed.
  bool changed() const { return modified; }

 private:
  const std::string* find(std::string_view section, std::string_view key) const;

  Sections content;
  bool modified = false;
};

}  // namespace morvel
