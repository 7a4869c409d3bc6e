#pragma once

#include "common/game.h"

namespace morvel {

/// What the light drifts after: the player cube, or the editor's cursor.
class LightTarget : public Object {
 public:
  using Object::Object;
};

/// Carries the scene's point light.
class obj_lightbulb final : public Object {
 public:
  obj_lightbulb(Game& game, Vec2 start) : Object(game) { position = start; }

  void step() override {
    constexpr double speed = 0.9;
    constexpr double near_enough = 2;

    game.world.light = {position.x, position.y, 30};
    game.world.light_range = 3000;
    const auto* target = game.stage.find<LightTarget>();
    if (!target) return;
    const Vec2 way = target->position - position;
    if (length(way) > near_enough) position += way * (speed / length(way));
  }
};

}  // namespace morvel
