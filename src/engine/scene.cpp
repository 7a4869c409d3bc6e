#include "engine/scene.h"

namespace morvel {

void Scene::look(const Projection& projection, const Lighting& lighting, bool depth_writes) {
  list.projection = projection;
  list.lighting = lighting;
  list.depth_writes = depth_writes;
  projected = projection.far_plane > projection.near_plane && projection.aspect > 0;
}

void Scene::face(const Box& box, Side side, const Surface& surface) {
  if (!projected) return;
  const auto add = [&](Vec3 normal, const std::array<Vec3, 4>& corners) {
    list.faces.push_back(
        {&surface.texture, corners, normal, tint.with_alpha(surface.alpha), surface.lit});
  };
  const Vec3 a = box.low;
  const Vec3 b = box.high;
  const auto wall = [&](Vec3 normal, Vec2 from, Vec2 to) {
    add(normal,
        {{{from.x, from.y, b.z}, {to.x, to.y, b.z}, {to.x, to.y, a.z}, {from.x, from.y, a.z}}});
  };
  const auto level = [&](Vec3 normal, double z) {
    add(normal, {{{b.x, b.y, z}, {a.x, b.y, z}, {a.x, a.y, z}, {b.x, a.y, z}}});
  };

  const Vec3 from = eye();
  switch (side) {
    case Side::PlusX:
      if (from.x > b.x) wall({1, 0, 0}, {b.x, b.y}, {b.x, a.y});
      break;
    case Side::PlusY:
      if (from.y > b.y) wall({0, 1, 0}, {a.x, b.y}, {b.x, b.y});
      break;
    case Side::MinusX:
      if (from.x < a.x) wall({-1, 0, 0}, {a.x, a.y}, {a.x, b.y});
      break;
    case Side::MinusY:
      if (from.y < a.y) wall({0, -1, 0}, {b.x, a.y}, {a.x, a.y});
      break;
    case Side::Top:
      if (from.z > b.z) level({0, 0, 1}, b.z);
      break;
    case Side::Bottom:
      if (from.z < a.z) level({0, 0, -1}, a.z);
      break;
  }
}

void Scene::box(const Box& box, const Surface& surface) {
  using enum Side;
  for (const Side side : {Top, PlusX, PlusY, MinusX, MinusY, Bottom}) face(box, side, surface);
}

}  // namespace morvel
