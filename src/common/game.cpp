/*
 * Starts the engine in the menu room and, on a reset, gives the shared state its defaults again.
 */
#include "common/game.h"

namespace morvel {

Game::Game(const Platform& platform, const Blueprint& blueprint)
    : Engine(platform, blueprint.kind_order, design_size, static_cast<int>(Room::menuroom)),
      furnish(blueprint.furnish) {}

void Game::play_effect(const Sound& effect, int priority) const {
  // Any number but exactly 1 is silence.
  if (shell.sfx == 1) platform.audio.play_effect(effect, priority);
}

void Game::reset_state() {
  shell = {};
  world = {};
  play = {};
  console = {};
  menus = {};
  editor = {};
  userlevels = {};
}

}  // namespace morvel
