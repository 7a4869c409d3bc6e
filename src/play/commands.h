#pragma once

#include <string_view>

#include "common/game.h"

namespace morvel {

/// Runs one line of the console and adds the answers to its history.
void run_command(Game& game, std::string_view line);

}  // namespace morvel
