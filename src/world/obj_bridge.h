#pragma once

#include "world/tile.h"

namespace morvel {

/// A floor that each signal of its link shows or hides.
class obj_bridge final : public Tile {
 public:
  obj_bridge(Game& game, Vec2 centre, LinkId link)
      : Tile(game, centre, contact::floor), bridgeid(link), disabled(!starts_on(link)) {}

  void step() override;
  void touched_by(obj_playercube& cube) override;
  void draw(Scene& scene) const override;

 private:
  const LinkId bridgeid;
  bool disabled;  // hidden
};

}  // namespace morvel
