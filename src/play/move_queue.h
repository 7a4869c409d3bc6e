#pragma once

#include <vector>

#include "world/obj_playercube.h"

namespace morvel {

/// Sends the move keys of touch input. Up to three wait while the cube is busy.
class MoveQueue {
 public:
  explicit MoveQueue(Game& game) : game(game) {}

  void send(Key key) {
    constexpr std::size_t longest = 3;
    if (!cube_is_busy() && waiting.empty()) return game.input.simulate(key);
    if (waiting.size() < longest) waiting.push_back(key);
  }

  void end_step() {
    if (!waiting.empty() && !cube_is_busy()) {
      game.input.simulate(waiting.front());
      waiting.erase(waiting.begin());
    }
    if (game.play.paused == Pause::Screen) waiting.clear();
  }

 private:
  /// The cube takes no key while it slides or bumps, so a key sent then would be lost.
  bool cube_is_busy() const {
    const auto* cube = game.stage.find<obj_playercube>();
    return cube && (cube->is_moving() || game.world.bump != 0);
  }

  Game& game;
  std::vector<Key> waiting;
};

}  // namespace morvel
