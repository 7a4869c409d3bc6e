#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace morvel {

// Flat drawing, in window pixels.

struct DrawnSprite {
  const Sprite* sprite;
  int frame;
  Vec2 at;
  Vec2 scale;
  double angle;
  Color tint;

  friend bool operator==(const DrawnSprite&, const DrawnSprite&) = default;
};

/// One line of text.
struct DrawnText {
  std::string text;
  Font font;
  Rect bounds;
  Color color;

  friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

enum class Blend {
  Normal,
  Inverse,  // the colour times the inverse of what lies beneath
};

/// A filled convex polygon.
struct DrawnShape {
  std::vector<Vec2> corners;
  Color color;
  Blend blend;

  friend bool operator==(const DrawnShape&, const DrawnShape&) = default;
};

using FlatDrawing = std::variant<DrawnSprite, DrawnText, DrawnShape>;

// The 3D scene, in world units. The axes are left-handed, with z up.

struct Box {
  Vec3 low;
  Vec3 high;

  friend bool operator==(const Box&, const Box&) = default;
};

struct Projection {
  Vec3 eye;
  Vec3 target;
  double field_of_view = 40;  // vertical, in degrees
  double aspect = 1;
  double near_plane = 1;
  double far_plane = 1;

  friend bool operator==(const Projection&, const Projection&) = default;
};

struct Lighting {
  Vec3 position;  // of the one white point light
  double range = 0;
  double ambient = 0;

  friend bool operator==(const Lighting&, const Lighting&) = default;
};

/// A textured rectangle that faces along one axis, or the part of it that is not hidden.
struct Face {
  const Texture* texture;
  std::array<Vec3, 4> corners;  // the texture's top left, top right, bottom right, bottom left
  Vec3 normal;
  Color tint;
  bool lit;
  /// What is drawn of it: a convex quadrilateral in its plane, in the same turn as the corners. It
  /// wears its part of the texture, and takes the light as it would as part of the whole.
  std::array<Vec3, 4> shown;

  friend bool operator==(const Face&, const Face&) = default;
};

/// One picture, from back to front.
struct DrawList {
  std::vector<FlatDrawing> room;

  Projection projection;
  Lighting lighting;
  bool depth_writes = true;
  std::vector<Face> faces;
  /// What lies wholly behind one of these, as seen from the eye, need not be drawn.
  std::vector<Box> solids;

  std::vector<FlatDrawing> gui;

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace morvel
