#pragma once

#include "world/tile.h"

namespace morvel {

class obj_defaultcube final : public SolidTile {
 public:
  using SolidTile::SolidTile;

  void draw(Scene& scene) const override;
  shapes::Standing standing() const override { return shapes::Standing::SolidBlock; }
};

/// An open frame that hardens into a solid block once the cube has left it.
class obj_oneuse final : public Tile {
 public:
  obj_oneuse(Game& game, Vec2 centre) : Tile(game, centre, contact::one_use) {}

  void step() override;
  void touched_by(obj_playercube& cube) override;
  void draw(Scene& scene) const override;
  shapes::Standing standing() const override { return shapes::Standing::Frame; }

 private:
  Departure departure;
};

class obj_oneusesolid final : public SolidTile {
 public:
  using SolidTile::SolidTile;

  void draw(Scene& scene) const override;
  shapes::Standing standing() const override { return shapes::Standing::FilledFrame; }
};

/// Touching it restarts the attempt.
class obj_killcube final : public Tile {
 public:
  obj_killcube(Game& game, Vec2 centre) : Tile(game, centre, contact::trigger) {}

  void touched_by(obj_playercube& cube) override;
  void draw(Scene& scene) const override;
  shapes::Standing standing() const override { return shapes::Standing::RestartCube; }
};

/// The goal. It pulses unless motion is reduced.
class obj_finishcube final : public Tile {
 public:
  obj_finishcube(Game& game, Vec2 centre) : Tile(game, centre, contact::trigger) {}

  void create() override;
  void step() override;
  void touched_by(obj_playercube& cube) override;
  void draw(Scene& scene) const override;
  shapes::Standing standing() const override { return shapes::Standing::FinishCube; }

 private:
  static constexpr int period = 40;
  int phase = period / 4;  // smallest at 0, largest halfway
  double rm = 0;           // reduced motion, read as it is made
};

}  // namespace morvel
