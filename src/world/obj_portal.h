#pragma once

#include "world/tile.h"

namespace morvel {

/// Passes the sliding cube to the other portal of its link, one frame after the touch. The cube
/// bounces back if the cell beyond that one is blocked, or a frame later if there is no partner.
class obj_portal final : public Tile {
 public:
  obj_portal(Game& game, Vec2 centre, LinkId link)
      : Tile(game, centre, contact::portal), portalid(link) {}

  void begin_step() override;
  void step() override;
  void touched_by(obj_playercube& cube) override;
  void draw(Scene& scene) const override;
  shapes::Standing standing() const override { return shapes::Standing::Portal; }

 private:
  bool has_partner() const;
  void bounce_cube_back();

  const LinkId portalid;
  int wait = 0;  // steps for which it is neither entry nor exit
  int pigw = 0;  // begin steps until it looks for its partner after an entry; 0 when idle
};

}  // namespace morvel
