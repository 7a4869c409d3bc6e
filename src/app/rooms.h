#pragma once

#include "common/game.h"

namespace morvel {

/// Which instances stand in which room, and the order in which their kinds run.
Blueprint morvel_blueprint();

}  // namespace morvel
