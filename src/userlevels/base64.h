#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvel {

std::string base64_encode(std::string_view bytes);

/// Takes only the standard alphabet, padded and on one line.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace morvel
