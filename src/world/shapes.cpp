#include "world/shapes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace morvel::shapes {
namespace {

constexpr std::pair<Side, Direction> walls[] = {{Side::PlusX, Direction::PlusX},
                                                {Side::PlusY, Direction::PlusY},
                                                {Side::MinusX, Direction::MinusX},
                                                {Side::MinusY, Direction::MinusY}};

constexpr Side opposite(Side side) {
  switch (side) {
    case Side::PlusX: return Side::MinusX;
    case Side::PlusY: return Side::MinusY;
    case Side::MinusX: return Side::PlusX;
    case Side::MinusY: return Side::PlusY;
    case Side::Top: return Side::Bottom;
    case Side::Bottom: return Side::Top;
  }
  return side;
}

constexpr Side all_sides[] = {Side::Top,    Side::PlusX,  Side::PlusY,
                              Side::MinusX, Side::MinusY, Side::Bottom};

constexpr Box box_around(Vec2 at, double z, Vec3 half) {
  return {{at.x - half.x, at.y - half.y, z - half.z}, {at.x + half.x, at.y + half.y, z + half.z}};
}

/// A body with a raised panel on each face. All measures are half-sizes.
struct Panelled {
  const Texture& body_texture;
  const Texture& panel_texture;
  double centre_height;
  Vec2 body;   // across, and up
  Vec2 panel;  // across, and up; the panels on the top and the bottom are square
  double rise;
};

/// The part of the panels that stands out on that side of the body, as thick as the rise.
Box raised_on(const Box& body, Side side, const Panelled& shape) {
  const Vec2 at{(body.low.x + body.high.x) / 2, (body.low.y + body.high.y) / 2};
  const bool level = side == Side::Top || side == Side::Bottom;
  Box raised = box_around(at, shape.centre_height,
                          {shape.panel.x, shape.panel.x, level ? shape.panel.x : shape.panel.y});
  switch (side) {
    case Side::PlusX: raised.low.x = body.high.x, raised.high.x = body.high.x + shape.rise; break;
    case Side::PlusY: raised.low.y = body.high.y, raised.high.y = body.high.y + shape.rise; break;
    case Side::MinusX: raised.high.x = body.low.x, raised.low.x = body.low.x - shape.rise; break;
    case Side::MinusY: raised.high.y = body.low.y, raised.low.y = body.low.y - shape.rise; break;
    case Side::Top: raised.low.z = body.high.z, raised.high.z = body.high.z + shape.rise; break;
    case Side::Bottom: raised.high.z = body.low.z, raised.low.z = body.low.z - shape.rise; break;
  }
  return raised;
}

/// Two opposite panels are the ends of one box through the body, with the texture spread over each
/// of its faces. Of the body's faces, only the frame around a panel shows, and of the panels only
/// what stands out.
void draw_panelled(Scene& scene, Vec2 at, const Panelled& shape, bool lit) {
  const Surface body_surface{shape.body_texture, lit};
  const Surface panel_surface{shape.panel_texture, lit};
  const Box body = box_around(at, shape.centre_height, {shape.body.x, shape.body.x, shape.body.y});
  scene.solid(body);
  const Vec2 raised = shape.body + Vec2{shape.rise, shape.rise};
  const std::pair<Box, std::array<Side, 2>> panels[] = {
      {box_around(at, shape.centre_height, {raised.x, shape.panel.x, shape.panel.y}),
       {Side::PlusX, Side::MinusX}},
      {box_around(at, shape.centre_height, {shape.panel.x, raised.x, shape.panel.y}),
       {Side::PlusY, Side::MinusY}},
      {box_around(at, shape.centre_height, {shape.panel.x, shape.panel.x, raised.y}),
       {Side::Top, Side::Bottom}},
  };
  for (const auto& [panel, ends] : panels) {
    for (const Side end : ends)
      scene.face_around(body, end, raised_on(body, end, shape), body_surface);
    for (const Side side : all_sides) {
      if (side == ends[0] || side == ends[1]) {
        scene.face(panel, side, panel_surface);
        continue;
      }
      for (const Side end : ends) {
        scene.face_within(panel, side, raised_on(body, end, shape), panel_surface);
      }
    }
  }
}

using namespace textures;
constexpr Panelled solid_look{block_frame, block_panel, -6.5, {5, 4.5}, {4, 3.5}, 0.5};
constexpr Panelled restart_look{restart_core, restart_panel, -6.5, {5, 4.5}, {4.5, 4}, 0.5};
constexpr Panelled portal_look{portal_core, portal_panel, -7, {4.5, 4.5}, {3.5, 3.5}, 1};

constexpr double frame_inside = 5;  // half the width between the bars
constexpr double plate_half_width = 4.5;
constexpr double plate_top = -11;  // or half a unit lower while pressed
constexpr double finish_height = -7;
constexpr double finish_half = 3;
constexpr double least_swell = 0.25;  // of the finish cube, as it breathes

/// What stands on a floor tile, as a box that hides all that lies behind it: a square of this
/// half-width, between these heights.
struct Underside {
  double half_width;
  double bottom;
  double top;
};

/// Of the body, and of the panels on its top and its bottom.
std::vector<Underside> undersides_of(const Panelled& shape) {
  const double bottom = shape.centre_height - shape.body.y;
  const double top = shape.centre_height + shape.body.y;
  return {{shape.body.x, bottom, top}, {shape.panel.x, bottom - shape.rise, top + shape.rise}};
}

std::vector<Underside> undersides_of(Standing standing, bool lit) {
  switch (standing) {
    case Standing::Nothing:
    case Standing::Frame: return {};
    case Standing::SolidBlock: return undersides_of(solid_look);
    case Standing::RestartCube: return undersides_of(restart_look);
    case Standing::Portal: return undersides_of(portal_look);
    // Its lower bars wall in the room between the filling and the floor.
    case Standing::FilledFrame: return {{cell_pitch / 2, floor_height, floor_height + 1}};
    // Without light it has a top and no sides.
    case Standing::Plate: return {{plate_half_width, lit ? floor_height : plate_top, plate_top}};
    case Standing::FinishCube: {
      const double half = finish_half + least_swell;
      return {{half, finish_height - half, finish_height + half}};
    }
  }
  return {};
}

/// The largest part of a floor tile's top, in one rectangle, that what stands on it hides from
/// the eye. It is kept a little smaller, so that the floor reaches a little way under the edge of
/// what stands on it.
std::optional<Rect> hidden_floor(Vec2 at, Standing standing, bool lit, Vec3 eye) {
  constexpr double overlap = 0.25;
  const Rect tile = Rect::around(at, {cell_pitch / 2, cell_pitch / 2});
  std::optional<Rect> largest;
  const auto consider = [&](const Rect& hidden) {
    // Where it reaches the edge of the tile, there is no edge of it to be seen.
    const auto inward = [&](double edge, double tile_edge, double towards) {
      return (tile_edge - edge) * towards >= 0 ? tile_edge : edge + towards * overlap;
    };
    const Rect kept{inward(hidden.left, tile.left, 1), inward(hidden.top, tile.top, 1),
                    inward(hidden.right, tile.right, -1), inward(hidden.bottom, tile.bottom, -1)};
    const Vec2 size = kept.size();
    if (size.x <= 0 || size.y <= 0) return;
    if (!largest || size.x * size.y > largest->size().x * largest->size().y) largest = kept;
  };
  for (const Underside& underside : undersides_of(standing, lit)) {
    const Rect foot = Rect::around(at, {underside.half_width, underside.half_width});
    // The points of the floor whose sight lines to the eye pass through the box at a height.
    const auto seen_through = [&](double height) -> std::optional<Rect> {
      const double along = (std::max(height, floor_height) - floor_height) / (eye.z - floor_height);
      if (along >= 1) return {};
      const auto edge = [&](double foot_edge, double eye_at) {
        return (foot_edge - along * eye_at) / (1 - along);
      };
      return Rect{edge(foot.left, eye.x), edge(foot.top, eye.y), edge(foot.right, eye.x),
                  edge(foot.bottom, eye.y)};
    };
    const auto low = seen_through(underside.bottom);
    if (!low) continue;
    consider(*low);
    const auto high = seen_through(underside.top);
    if (!high) continue;
    // Between the two, the rectangle slides from one to the other, and covers all in between.
    consider({std::min(low->left, high->left), std::max(low->top, high->top),
              std::max(low->right, high->right), std::min(low->bottom, high->bottom)});
    consider({std::max(low->left, high->left), std::min(low->top, high->top),
              std::min(low->right, high->right), std::max(low->bottom, high->bottom)});
  }
  return largest;
}

}  // namespace

void slab(Scene& scene, Vec2 at, const Texture& texture, bool lit,
          const std::function<bool(Vec2)>& same_kind_at, Standing standing) {
  const Box body = column(at, cell_pitch / 2, floor_height - 1, floor_height);
  if (standing == Standing::Frame) {
    // Its lower bars and posts stand on the edge of the top.
    scene.face_within(body, Side::Top, column(at, frame_inside, body.low.z, body.high.z),
                      {texture, lit});
  } else if (const auto hidden = hidden_floor(at, standing, lit, scene.eye())) {
    const Box hole{{hidden->left, hidden->top, body.low.z},
                   {hidden->right, hidden->bottom, body.high.z}};
    scene.face_around(body, Side::Top, hole, {texture, lit});
  } else {
    scene.face(body, Side::Top, {texture, lit});
  }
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
  const Box body = column(at, plate_half_width, floor_height, plate_top - (pressed ? 0.5 : 0));
  scene.face(body, Side::Top, {top, lit});
  if (!lit) return;
  for (const auto& [side, direction] : walls) scene.face(body, side, {sides, lit});
}

void frame(Scene& scene, Vec2 at, const Texture& bars, bool lit,
           const std::function<bool(Vec2)>& framed_at, bool filled) {
  const Surface surface{bars, lit};
  constexpr double edge = 5.5;
  // Beside another frame the bars and posts touch those of the other, which hides their outer
  // sides. A bar's ends lie against the posts and are never seen, and a filling walls in the inner
  // flanks of the lower bars.
  std::array<std::optional<bool>, std::size(walls)> beside;
  const auto framed_beside = [&](std::size_t wall) {
    if (!beside[wall]) beside[wall] = framed_at(at + unit(walls[wall].second) * cell_pitch);
    return *beside[wall];
  };
  for (std::size_t wall = 0; wall < std::size(walls); ++wall) {
    const auto [side, direction] = walls[wall];
    const Vec2 out = unit(direction);
    for (const double height : {-1.5, -11.5}) {
      const Box bar =
          box_around(at + out * edge, height, {out.x == 0 ? 5 : 0.5, out.y == 0 ? 5 : 0.5, 0.5});
      scene.face(bar, Side::Top, surface);
      if (scene.faces_eye(bar, side) && !framed_beside(wall)) scene.face(bar, side, surface);
      if (!filled || height > -6) scene.face(bar, opposite(side), surface);
    }
  }
  for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
    const Box post = column(at + corner * edge, 0.5, floor_height, -1);
    scene.face(post, Side::Top, surface);
    for (std::size_t wall = 0; wall < std::size(walls); ++wall) {
      const auto [side, direction] = walls[wall];
      const Vec2 out = unit(direction);
      const bool outer = out.x * corner.x + out.y * corner.y > 0;
      if (scene.faces_eye(post, side) && (!outer || !framed_beside(wall))) {
        scene.face(post, side, surface);
      }
    }
  }
}

void filled_frame(Scene& scene, Vec2 at, const Texture& bars, const Texture& filling, bool lit,
                  const std::function<bool(Vec2)>& framed_at) {
  frame(scene, at, bars, lit, framed_at, true);
  const Box inside = column(at, 5, -11, -2);
  scene.box(inside, {filling, lit});
  scene.solid(inside);
}

void solid_block(Scene& scene, Vec2 at, bool lit) { draw_panelled(scene, at, solid_look, lit); }

void restart_cube(Scene& scene, Vec2 at, bool lit) { draw_panelled(scene, at, restart_look, lit); }

void portal(Scene& scene, Vec2 at, bool lit) { draw_panelled(scene, at, portal_look, lit); }

void player_cube(Scene& scene, Vec2 at, double sunk) {
  draw_panelled(scene, at, {cube, cube_trim, -7 - sunk, {4, 4}, {2.5, 2.5}, 0.4}, false);
}

void finish_cube(Scene& scene, Vec2 at, double swell) {
  const double half = finish_half + swell;
  const Box body = box_around(at, finish_height, {half, half, half});
  scene.box(body, {textures::finish});
  scene.solid(body);
}

}  // namespace morvel::shapes
