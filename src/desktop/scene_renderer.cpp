/*
 * Sorts the visible faces into batches by texture and translucency, turns each batch into lit
 * triangles and draws it with one call. Opaque batches come before translucent ones, and draw()
 * relies on that order when it switches blending on. The batches point into the draw list, which
 * must outlive them.
 */
#include "desktop/scene_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "desktop/hidden_faces.h"

namespace morvel {
namespace {

glm::vec3 vector_of(Vec3 v) { return {v.x, v.y, v.z}; }
glm::dvec3 exactly(Vec3 v) { return {v.x, v.y, v.z}; }

glm::mat4 transform_of(const Projection& view) {
  const glm::mat4 lens = glm::perspectiveLH_NO(radians(view.field_of_view), view.aspect,
                                               view.near_plane, view.far_plane);
  // Up is the z axis, so the eye must not look straight up or down, where no sideways direction
  // could be derived.
  return lens * glm::lookAtLH(vector_of(view.eye), vector_of(view.target), glm::vec3{0, 0, 1});
}

float brightness(glm::vec3 point, glm::vec3 normal, const Lighting& lighting) {
  const glm::vec3 to_light = vector_of(lighting.position) - point;
  const float distance = glm::length(to_light);
  // At distance 0 the division below would fail. Within the range light does not weaken with
  // distance, only with the angle: for a unit normal, ambient 0.4 and light at 60 degrees give 0.4
  // + 0.5 = 0.9.
  const bool reached = distance > 0 && distance <= lighting.range;
  const float direct = reached ? std::max(glm::dot(normal, to_light) / distance, 0.0f) : 0;
  return std::min(static_cast<float>(lighting.ambient) + direct, 1.0f);
}

}  // namespace

void SceneRenderer::draw(const DrawList& picture, Vec2 window, bool interpolate) {
  if (picture.faces.empty()) return;
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(picture.depth_writes);
  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  pipeline.set_transform(transform_of(picture.projection));
  for (const Batch& batch : batches_of(picture)) {
    triangles.clear();
    for (const Face* face : batch.faces) add(*face, picture.lighting);
    // Stays on for the remaining batches, which are all translucent too.
    if (batch.translucent) glEnable(GL_BLEND);
    textures.board(*batch.texture, window.y).bind(interpolate);
    pipeline.draw(triangles);
  }
  // Clearing the depth buffer obeys this mask, so if it stayed off, the next frame's clear would
  // do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

std::vector<SceneRenderer::Batch> SceneRenderer::batches_of(const DrawList& picture) {
  std::vector<Batch> batches;
  for (const Face& face : picture.faces) {
    // Without depth the order alone decides what shows.
    if (picture.depth_writes && is_hidden(face, picture.solids, picture.projection.eye)) continue;
    const bool translucent = face.tint.alpha < 1;
    const double top = face.corners[0].z;
    auto batch = std::ranges::find_if(batches, [&](const Batch& candidate) {
      return candidate.texture == face.texture && candidate.translucent == translucent;
    });
    // Inserting may move the batches, so the iterator is taken anew.
    if (batch == batches.end()) batch = batches.insert(batch, {face.texture, translucent, top});
    batch->top = std::max(batch->top, top);
    batch->faces.push_back(&face);
  }

  const auto distance = [eye = vector_of(picture.projection.eye)](const Face* face) {
    // Halfway between opposite corners lies the middle of the face. The squared length sorts like
    // the length itself.
    const glm::vec3 way = (vector_of(face->corners[0]) + vector_of(face->corners[2])) / 2.0f - eye;
    return glm::dot(way, way);
  };
  for (Batch& batch : batches) {
    // Blending depends on the order, so translucent faces keep the one they have in the picture.
    if (!batch.translucent) std::ranges::sort(batch.faces, {}, distance);
  }
  // The eye looks from above, so the high hides the low.
  std::ranges::sort(batches, {}, [](const Batch& batch) {
    // False sorts before true: opaque batches with tops 2 and 5 and a translucent one with 9 are
    // drawn as 5, 2, 9.
    return std::pair{batch.translucent, -batch.top};
  });
  return batches;
}

void SceneRenderer::add(const Face& face, const Lighting& lighting) {
  std::array<glm::vec4, 4> colors;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const float light =
        face.lit ? brightness(vector_of(face.corners[i]), vector_of(face.normal), lighting) : 1;
    // Light scales the colour alone and leaves the alpha as it is.
    colors[i] = premultiplied(face.tint) * glm::vec4{light, light, light, 1};
  }
  const glm::dvec3 origin = exactly(face.corners[0]);
  const glm::dvec3 across = exactly(face.corners[1]) - origin;
  const glm::dvec3 down = exactly(face.corners[3]) - origin;

  std::array<Vertex, 4> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const glm::dvec3 point = exactly(face.shown[i]);
    // Places a shown corner along the two edges of the whole face. With edges 10 and 20 long at
    // right angles, a point 5 along each gets u = 50 / 100 = 0.5 and v = 100 / 400 = 0.25. Neither
    // edge may have zero length.
    const glm::vec2 uv{glm::dot(point - origin, across) / glm::dot(across, across),
                       glm::dot(point - origin, down) / glm::dot(down, down)};
    // The whole face is drawn as two triangles, with its light spread evenly over each.
    const float u = uv.x, v = uv.y;
    // For u = 0.5 and v = 0.25 the first case gives half of colour 0 and a quarter each of 1 and
    // 2. Where u equals v both cases agree, so no seam shows along the diagonal.
    const glm::vec4 color =
        v <= u ? colors[0] + u * (colors[1] - colors[0]) + v * (colors[2] - colors[1])
               : colors[0] + u * (colors[2] - colors[3]) + v * (colors[3] - colors[0]);
    corners[i] = {glm::vec3{point}, uv, color};
  }
  add_polygon(triangles, corners);
}

}  // namespace morvel
