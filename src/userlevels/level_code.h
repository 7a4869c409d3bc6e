#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/board.h"

namespace morvel {

inline constexpr std::size_t longest_name = 24;
inline constexpr std::size_t longest_description = 50;
inline constexpr int highest_move_target = 999;

/// All that a level code carries.
struct SharedLevel {
  Board board;
  int moves = 0;
  int theme = 1;  // as the info screen shows it, 1 to 9
  std::string name;
  std::string description;

  friend bool operator==(const SharedLevel&, const SharedLevel&) = default;
};

/// One line of base64. Whatever the format has no room for is left out, so that it always decodes.
std::string encode_level(const SharedLevel& level);

/// Empty for a text that is no level code. White space around it does not matter.
std::optional<SharedLevel> decode_level(std::string_view code);

}  // namespace morvel
