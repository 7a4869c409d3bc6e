#include "world/shapes.h"

namespace morvel::shapes {
namespace {

constexpr std::pair<Side, Direction> walls[] = {{Side::PlusX, Direction::PlusX},
                                                {Side::PlusY, Direction::PlusY},
                                                {Side::MinusX, Direction::MinusX},
                                                {Side::MinusY, Direction::MinusY}};

constexpr Box box_around(Vec2 at, double z, Vec3 half) {
  return {{at.x - half.x, at.y - half.y, z - half.z}, {at.x + half.x, at.y + half.y, z + half.z}};
}

/// A body with a raised panel on each face. All measures are half-sizes.
struct Panelled {
  const Texture& body_texture;
  const Texture& panel_texture;
  double centre_height;
  Vec2 body;   // across, and up
  Vec2 panel;  // across, and up
  double rise;
};

void draw_panelled(Scene& scene, Vec2 at, const Panelled& shape, bool lit) {
  const auto box = [&](const Texture& texture, Vec3 half) {
    scene.box(box_around(at, shape.centre_height, half), {texture, lit});
  };
  const Vec2 raised = shape.body + Vec2{shape.rise, shape.rise};
  box(shape.body_texture, {shape.body.x, shape.body.x, shape.body.y});
  box(shape.panel_texture, {raised.x, shape.panel.x, shape.panel.y});
  box(shape.panel_texture, {shape.panel.x, raised.x, shape.panel.y});
  box(shape.panel_texture, {shape.panel.x, shape.panel.x, raised.y});
}

}  // namespace

void slab(Scene& scene, Vec2 at, const Texture& texture, bool lit,
          const std::function<bool(Vec2)>& same_kind_at) {
  const Box body = column(at, cell_pitch / 2, floor_height - 1, floor_height);
  scene.face(body, Side::Top, {texture, lit});
  if (!lit) return;
  const Vec2 to_camera = Vec2{scene.eye().x, scene.eye().y} - at;
  for (const auto& [side, direction] : walls) {
    const Vec2 outward = unit(direction);
    const bool faces_camera = outward.x * to_camera.x + outward.y * to_camera.y > 0;
    if (faces_camera && !same_kind_at(at + outward * cell_pitch)) {
      scene.face(body, side, {texture, lit});
    }
  }
}

void plate(Scene& scene, Vec2 at, const Texture& top, const Texture& sides, bool pressed,
           bool lit) {
  const Box body = column(at, 4.5, floor_height, pressed ? -11.5 : -11);
  scene.face(body, Side::Top, {top, lit});
  if (!lit) return;
  for (const auto& [side, direction] : walls) scene.face(body, side, {sides, lit});
}

void frame(Scene& scene, Vec2 at, const Texture& bars, bool lit) {
  const Surface surface{bars, lit};
  // A bar's ends lie against the posts and are never seen.
  const auto bar = [&](const Box& body, Side one_flank, Side other_flank) {
    for (const Side side : {Side::Top, one_flank, other_flank}) scene.face(body, side, surface);
  };
  for (const double edge : {-5.5, 5.5}) {
    for (const double height : {-1.5, -11.5}) {
      bar(box_around(at + Vec2{0, edge}, height, {5, 0.5, 0.5}), Side::PlusY, Side::MinusY);
      bar(box_around(at + Vec2{edge, 0}, height, {0.5, 5, 0.5}), Side::PlusX, Side::MinusX);
    }
    for (const double other_edge : {-5.5, 5.5}) {
      scene.box(column(at + Vec2{edge, other_edge}, 0.5, floor_height, -1), surface);
    }
  }
}

void filled_frame(Scene& scene, Vec2 at, const Texture& bars, const Texture& filling, bool lit) {
  frame(scene, at, bars, lit);
  scene.box(column(at, 5, -11, -2), {filling, lit});
}

void solid_block(Scene& scene, Vec2 at, bool lit) {
  using namespace textures;
  draw_panelled(scene, at, {block_frame, block_panel, -6.5, {5, 4.5}, {4, 3.5}, 0.5}, lit);
}

void restart_cube(Scene& scene, Vec2 at, bool lit) {
  using namespace textures;
  draw_panelled(scene, at, {restart_core, restart_panel, -6.5, {5, 4.5}, {4.5, 4}, 0.5}, lit);
}

void portal(Scene& scene, Vec2 at, bool lit) {
  using namespace textures;
  draw_panelled(scene, at, {portal_core, portal_panel, -7, {4.5, 4.5}, {3.5, 3.5}, 1}, lit);
}

void player_cube(Scene& scene, Vec2 at, double sunk) {
  using namespace textures;
  draw_panelled(scene, at, {cube, cube_trim, -7 - sunk, {4, 4}, {2.5, 2.5}, 0.4}, false);
}

void finish_cube(Scene& scene, Vec2 at, double swell) {
  const double half = 3 + swell;
  scene.box(box_around(at, -7, {half, half, half}), {textures::finish});
}

}  // namespace morvel::shapes
