#pragma once

#include "world/tile.h"

namespace morvel {

/// What tells a bridge activator from a door activator.
struct ActivatorKind {
  std::string_view name;
  LinkId WorldState::*signal;
  const Texture& top;
  const Texture& sides;
};

inline constexpr ActivatorKind obj_bridgetrigger{"Bridge", &WorldState::togglebridgeon,
                                                 textures::bridge_activator_top,
                                                 textures::bridge_activator_side};
inline constexpr ActivatorKind obj_doortrigger{
    "Door", &WorldState::toggledoor, textures::door_closed, textures::door_activator_side};

/// A plate that fires once for each visit of the cube. Its signal stays up until the end of the
/// next frame, so that every bridge or door of its link reads it in exactly one step.
class Activator final : public Tile {
 public:
  Activator(Game& game, Vec2 centre, const ActivatorKind& kind, LinkId link)
      : Tile(game, centre, contact::trigger), kind(kind), link(link) {}

  void step() override;
  void touched_by(obj_playercube& cube) override;
  void end_step() override;
  void draw(Scene& scene) const override;
  shapes::Standing standing() const override { return shapes::Standing::Plate; }

 private:
  bool switches_bridges() const { return &kind == &obj_bridgetrigger; }
  void fire();

  const ActivatorKind& kind;
  const LinkId link;
  ActivatorState state;
  bool nope = false;  // the signal was raised in this frame and is not to be lowered yet
};

/// Whether a signal is meant for a link. The signals rest at 0, which links nothing.
constexpr bool is_signalled(LinkId signal, LinkId link) {
  return link != no_link && signal == link;
}

}  // namespace morvel
