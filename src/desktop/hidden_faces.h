#pragma once

#include <span>

#include "engine/draw_list.h"

namespace morvel {

/// Whether what is drawn of the face lies wholly behind one of the solids, as seen from the eye.
/// Since all that a box hides from a point makes one convex body, so does what it hides of a face
/// once it hides its corners.
bool is_hidden(const Face& face, std::span<const Box> solids, Vec3 eye);

}  // namespace morvel
