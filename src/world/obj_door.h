#pragma once

#include "world/tile.h"

namespace morvel {

/// The block that fills a closed door.
class obj_doorsolid final : public SolidTile {
 public:
  using SolidTile::SolidTile;

  void draw(Scene& scene) const override;
  shapes::Standing standing() const override { return shapes::Standing::FilledFrame; }
};

/// A signal of its link opens it at once, or closes it a few steps later.
class obj_door final : public Tile {
 public:
  obj_door(Game& game, Vec2 centre, LinkId link) : Tile(game, centre, 0), doorid(link) {}

  void create() override { take_start_state(); }
  void step() override;
  void draw(Scene& scene) const override;
  /// While closed, its block is what stands there.
  shapes::Standing standing() const override {
    return block ? shapes::Standing::Nothing : shapes::Standing::Frame;
  }

 private:
  void take_start_state();
  void open();
  void close();

  const LinkId doorid;
  obj_doorsolid* block = nullptr;  // while closed; nobody else destroys it
  int delay = 0;                   // steps into the closing; 0 when idle
};

}  // namespace morvel
