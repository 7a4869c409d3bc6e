#pragma once

#include "world/tile.h"

namespace morvel {

class obj_solidfloor final : public Tile {
 public:
  obj_solidfloor(Game& game, Vec2 centre) : Tile(game, centre, contact::floor) {}

  void touched_by(obj_playercube& cube) override;
  void draw(Scene& scene) const override;
};

/// A floor that falls away once the cube has left it.
class obj_unstablefloor final : public Tile {
 public:
  obj_unstablefloor(Game& game, Vec2 centre) : Tile(game, centre, contact::floor) {}

  void step() override;
  void touched_by(obj_playercube& cube) override;
  void draw(Scene& scene) const override;

 private:
  Departure departure;
};

/// Marks the place of an unstable floor, which a restart lays again.
class obj_unstablefloorspawn final : public Tile {
 public:
  obj_unstablefloorspawn(Game& game, Vec2 centre) : Tile(game, centre, 0) {}

  void create() override { lay_floor(); }
  void lay_floor() { game.create<obj_unstablefloor>(position); }
};

/// What is left of an unstable floor: it sinks out of sight, unless motion is reduced.
class obj_unstablefloorfalling final : public Tile {
 public:
  obj_unstablefloorfalling(Game& game, Vec2 centre) : Tile(game, centre, 0) {}

  void create() override;
  void step() override;
  void draw(Scene& scene) const override;

 private:
  double falling = 13;  // how deep its top lies
  int sde = 0;          // steps until its sound
};

}  // namespace morvel
