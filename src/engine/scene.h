#pragma once

#include "engine/canvas.h"
#include "engine/draw_list.h"

namespace morvel {

/// The faces of a box, by the way they look.
enum class Side { PlusX, PlusY, MinusX, MinusY, Top, Bottom };

struct Surface {
  const Texture& texture;  // spread once over each face
  bool lit = false;
  double alpha = 1;
};

/// Records what stands in the room: flat pictures at the back, and the 3D scene over them.
class Scene {
 public:
  Scene(DrawList& list, Canvas backdrop) : flat(backdrop), list(list) {}

  /// Nothing in 3D is drawn until there is a projection.
  void look(const Projection& projection, const Lighting& lighting, bool depth_writes);
  Vec3 eye() const { return list.projection.eye; }

  /// Whether the face of the box on that side looks towards the eye.
  bool faces_eye(const Box& box, Side side) const;
  /// A face that looks away from the eye is left out.
  void face(const Box& box, Side side, const Surface& surface);
  /// The face less the part that lies within the hole, which something covers. What is left is
  /// drawn in four pieces, each from one of the face's edges to the hole's, so that every edge
  /// meets the same edge of what lies beside it.
  void face_around(const Box& box, Side side, const Box& hole, const Surface& surface);
  /// Only the part of the face that lies within the other box.
  void face_within(const Box& box, Side side, const Box& part, const Surface& surface);
  void box(const Box& box, const Surface& surface);
  /// A box whose faces are all drawn, or hidden by what stands on them, so that it hides all that
  /// lies behind it.
  void solid(const Box& box);

  Canvas flat;
  Color tint = white;  // multiplies every face drawn from now on

 private:
  void add(const Surface& surface, Vec3 normal, const std::array<Vec3, 4>& corners,
           const std::array<Vec3, 4>& shown);

  DrawList& list;
  bool projected = false;
};

}  // namespace morvel
