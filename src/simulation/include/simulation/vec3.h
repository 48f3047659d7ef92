#pragma once

#include <cmath>

namespace varnock {

/// A point or direction in world units.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend Vec3 operator*(double s, Vec3 a) {
    return {s * a.x, s * a.y, s * a.z};
  }
  friend bool operator==(Vec3 a, Vec3 b) = default;
};

inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }

inline bool IsFinite(Vec3 a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

/// Position and orientation of a body: its local X, Y (up) and Z (direction)
/// axes in world coordinates.
struct Pose {
  Vec3 position;
  Vec3 axis_x{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 direction{0, 0, 1};

  /// The world point of a point given in the body's own axes.
  Vec3 ToWorld(Vec3 local) const {
    return position + local.x * axis_x + local.y * up + local.z * direction;
  }
};

}  // namespace varnock
