#pragma once

#include <string_view>

/// Every web page that the game opens. The credits show the last three, so those stay short.
namespace morvel::links {

inline constexpr std::string_view about = "https://example.org/quillane/morvel";
inline constexpr std::string_view maker = "https://example.org/quillane";
inline constexpr std::string_view artist = "https://example.org/quillane/skarnel";
inline constexpr std::string_view store = "https://example.org/store/morvel";
inline constexpr std::string_view contact = "https://example.org/quillane/contact";
inline constexpr std::string_view soundtrack = "https://example.org/soundtrack";
inline constexpr std::string_view soundtrack_game = "https://example.org/tarnwick";
inline constexpr std::string_view composer = "https://example.org/lorvain";

}  // namespace morvel::links
