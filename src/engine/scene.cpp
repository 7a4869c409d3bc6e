/*
 * Collects the visible faces of axis-aligned boxes into a draw list. `look` has to come first,
 * because it decides whether faces and solids are accepted at all. Each face call then drops sides
 * turned away from the eye, works out the corners and ends in `add`, which records the outline of
 * the whole face along with the part of it to show.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>

namespace morvel {
namespace {

struct Outline {
  Vec3 normal;
  std::array<Vec3, 4> corners;  // as a face has them
};

// A wall's corners run along its top edge and back along the bottom one. Both level sides share
// one corner order, so the normal, not the order, tells which way they look. Callers rely on the
// same side giving the same order for any box.
Outline outline(const Box& box, Side side) {
  const Vec3 a = box.low;
  const Vec3 b = box.high;
  const auto wall = [&](Vec3 normal, Vec2 from, Vec2 to) {
    return Outline{
        normal,
        {{{from.x, from.y, b.z}, {to.x, to.y, b.z}, {to.x, to.y, a.z}, {from.x, from.y, a.z}}}};
  };
  const auto level = [&](Vec3 normal, double z) {
    return Outline{normal, {{{b.x, b.y, z}, {a.x, b.y, z}, {a.x, a.y, z}, {b.x, a.y, z}}}};
  };
  switch (side) {
    case Side::PlusX: return wall({1, 0, 0}, {b.x, b.y}, {b.x, a.y});
    case Side::PlusY: return wall({0, 1, 0}, {a.x, b.y}, {b.x, b.y});
    case Side::MinusX: return wall({-1, 0, 0}, {a.x, a.y}, {a.x, b.y});
    case Side::MinusY: return wall({0, -1, 0}, {b.x, a.y}, {a.x, a.y});
    case Side::Top: return level({0, 0, 1}, b.z);
    case Side::Bottom: return level({0, 0, -1}, a.z);
  }
  return {};
}

// The comparisons are strict, so an eye in the plane of a side, or inside the box, does not see
// that side.
bool looks_at(const Box& box, Side side, Vec3 eye) {
  switch (side) {
    case Side::PlusX: return eye.x > box.high.x;
    case Side::PlusY: return eye.y > box.high.y;
    case Side::MinusX: return eye.x < box.low.x;
    case Side::MinusY: return eye.y < box.low.y;
    case Side::Top: return eye.z > box.high.z;
    case Side::Bottom: return eye.z < box.low.z;
  }
  return false;
}

/// The hole brought into the plane of the face on that side of the box, and within its edges.
Box flattened(Box hole, const Box& box, Side side) {
  hole.low = {std::clamp(hole.low.x, box.low.x, box.high.x),
              std::clamp(hole.low.y, box.low.y, box.high.y),
              std::clamp(hole.low.z, box.low.z, box.high.z)};
  hole.high = {std::clamp(hole.high.x, box.low.x, box.high.x),
               std::clamp(hole.high.y, box.low.y, box.high.y),
               std::clamp(hole.high.z, box.low.z, box.high.z)};
  // Clamping alone could leave the hole behind the face. Only the coordinate that `outline` reads
  // for this side is moved: on PlusX, with the box ending at 10 and the hole at 8, `high.x`
  // becomes 10.
  switch (side) {
    case Side::PlusX: hole.high.x = box.high.x; break;
    case Side::PlusY: hole.high.y = box.high.y; break;
    case Side::MinusX: hole.low.x = box.low.x; break;
    case Side::MinusY: hole.low.y = box.low.y; break;
    case Side::Top: hole.high.z = box.high.z; break;
    case Side::Bottom: hole.low.z = box.low.z; break;
  }
  return hole;
}

constexpr double least_area = 1e-9;

// Half the length of the cross product of two edges; points on one line give 0.
double area(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z};
  const Vec3 v{c.x - a.x, c.y - a.y, c.z - a.z};
  return std::hypot(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x) / 2;
}

}  // namespace

void Scene::look(const Projection& projection, const Lighting& lighting, bool depth_writes) {
  list.projection = projection;
  list.lighting = lighting;
  list.depth_writes = depth_writes;
  // Without a depth range or a positive aspect there is no usable view, and later calls add
  // nothing.
  projected = projection.far_plane > projection.near_plane && projection.aspect > 0;
}

bool Scene::faces_eye(const Box& box, Side side) const {
  return projected && looks_at(box, side, eye());
}

void Scene::face(const Box& box, Side side, const Surface& surface) {
  if (!projected || !looks_at(box, side, eye())) return;
  const auto [normal, corners] = outline(box, side);
  add(surface, normal, corners, corners);
}

void Scene::face_around(const Box& box, Side side, const Box& hole, const Surface& surface) {
  if (!projected || !looks_at(box, side, eye())) return;
  const auto [normal, outer] = outline(box, side);
  const std::array<Vec3, 4> inner = outline(flattened(hole, box, side), side).corners;
  // A hole that lies beside the face is clamped to a line or a point on its edge, so the face is
  // drawn whole.
  if (area(inner[0], inner[1], inner[2]) < least_area) return add(surface, normal, outer, outer);
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t next = (i + 1) % outer.size();
    // Inner and outer corners match by index, so each piece fills the strip between one outer edge
    // and the hole's edge facing it.
    const std::array<Vec3, 4> piece{outer[i], outer[next], inner[next], inner[i]};
    // A strip vanishes where the hole touches the edge: a doorway down to the floor leaves three
    // pieces. Each piece is measured as two triangles.
    if (area(piece[0], piece[1], piece[2]) + area(piece[0], piece[2], piece[3]) > least_area) {
      add(surface, normal, outer, piece);
    }
  }
}

// The counterpart of `face_around`: it shows just the part, and nothing if the part misses the
// face.
void Scene::face_within(const Box& box, Side side, const Box& part, const Surface& surface) {
  if (!projected || !looks_at(box, side, eye())) return;
  const auto [normal, corners] = outline(box, side);
  const std::array<Vec3, 4> shown = outline(flattened(part, box, side), side).corners;
  if (area(shown[0], shown[1], shown[2]) > least_area) add(surface, normal, corners, shown);
}

void Scene::solid(const Box& box) {
  if (projected) list.solids.push_back(box);
}

void Scene::box(const Box& box, const Surface& surface) {
  using enum Side;
  for (const Side side : {Top, PlusX, PlusY, MinusX, MinusY, Bottom}) face(box, side, surface);
}

void Scene::add(const Surface& surface, Vec3 normal, const std::array<Vec3, 4>& corners,
                const std::array<Vec3, 4>& shown) {
  // The address of the texture is taken, so the texture must outlive the use of the list. The
  // colour comes from `tint`, the alpha from the surface.
  list.faces.push_back(
      {&surface.texture, corners, normal, tint.with_alpha(surface.alpha), surface.lit, shown});
}

}  // namespace morvel
