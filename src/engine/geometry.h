#pragma once

#include <cmath>
#include <numbers>

namespace morvel {

struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
  friend constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  friend constexpr bool operator==(Vec3, Vec3) = default;
};

/// An upright rectangle, with y growing downward.
struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect from(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect around(Vec2 centre, Vec2 half) { return from(centre - half, half * 2); }

  constexpr Vec2 corner() const { return {left, top}; }
  constexpr Vec2 size() const { return {right - left, bottom - top}; }
  constexpr Vec2 centre() const { return corner() + size() / 2; }

  /// The edges belong to the rectangle.
  constexpr bool contains(Vec2 p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  /// Rectangles that only touch do not overlap.
  constexpr bool overlaps(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  constexpr Rect grown(Vec2 margin) const {
    return {left - margin.x, top - margin.y, right + margin.x, bottom + margin.y};
  }
  /// The smallest rectangle that holds both.
  Rect joined(const Rect& other) const {
    return {std::fmin(left, other.left), std::fmin(top, other.top), std::fmax(right, other.right),
            std::fmax(bottom, other.bottom)};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline double length(Vec2 v) { return std::hypot(v.x, v.y); }

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// Angles are in degrees and run counterclockwise on the screen: 0 is +x, 90 is -y.
inline Vec2 heading(double degrees) {
  return {std::cos(radians(degrees)), -std::sin(radians(degrees))};
}

/// The inverse of `heading`, from 0 up to 360.
inline double angle_of(Vec2 v) {
  return std::fmod(std::atan2(-v.y, v.x) * 180 / std::numbers::pi + 360, 360);
}

}  // namespace morvel
