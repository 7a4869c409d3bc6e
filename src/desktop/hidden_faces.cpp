#include "desktop/hidden_faces.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvel {
namespace {

/// Whether the sight line from the point to the eye passes through the inside of the box. Its
/// surface does not count, so that a box does not hide its own faces or what touches them.
bool hides(const Box& box, Vec3 point, Vec3 eye) {
  constexpr double inset = 0.01;
  const double from[] = {point.x, point.y, point.z};
  const double to[] = {eye.x, eye.y, eye.z};
  const double low[] = {box.low.x + inset, box.low.y + inset, box.low.z + inset};
  const double high[] = {box.high.x - inset, box.high.y - inset, box.high.z - inset};
  double enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const double way = to[axis] - from[axis];
    if (way == 0) {
      if (from[axis] <= low[axis] || from[axis] >= high[axis]) return false;
      continue;
    }
    auto [near, far] = std::pair{(low[axis] - from[axis]) / way, (high[axis] - from[axis]) / way};
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter >= leave) return false;
  }
  return true;
}

}  // namespace

bool is_hidden(const Face& face, std::span<const Box> solids, Vec3 eye) {
  // The eye looks down from afar, so that only a solid near a face stands in front of it.
  constexpr double reach = 24;
  const Vec3 corner = face.shown[0];
  return std::ranges::any_of(solids, [&](const Box& solid) {
    const double x = (solid.low.x + solid.high.x) / 2, y = (solid.low.y + solid.high.y) / 2;
    if (std::abs(x - corner.x) > reach || std::abs(y - corner.y) > reach) return false;
    return std::ranges::all_of(face.shown, [&](Vec3 point) { return hides(solid, point, eye); });
  });
}

}  // namespace morvel
