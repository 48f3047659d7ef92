/*
 * Places a wall's ends half its width either side of its centre; width 4 at 90 degrees gives y -
 * 2, then y + 2.
 */
#include "walls/wall_geometry.h"

#include <cmath>
#include <numbers>

namespace varnock {

WallEnds WallEndPoints(const WallBox& box) {
  const double radians = box.angle * std::numbers::pi / 180.0;
  const double half = box.width / 2.0;
  const double dx = half * std::cos(radians);
  const double dy = -half * std::sin(radians);
  return {{box.x + dx, box.y + dy}, {box.x - dx, box.y - dy}};
}

}  // namespace varnock
