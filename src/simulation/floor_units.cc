#include "simulation/floor_units.h"

#include <algorithm>
#include <cmath>

namespace varnock {
namespace {

int NearestPixel(double units) {
  // Single precision, as the car's position comes from the physics engine.
  const float scaled = static_cast<float>(
      units * (kFloorPixels / 2) / kFloorHalfSize + kFloorPixels / 2);
  if (!std::isfinite(scaled)) return 0;
  // nearbyint rounds halves to even in the default rounding mode.
  const float rounded = std::nearbyint(
      std::clamp(scaled, -1.0f, static_cast<float>(kFloorPixels)));
  return std::clamp(static_cast<int>(rounded), 0, kFloorPixels - 1);
}

}  // namespace

FloorPixel NearestFloorPixel(double x, double z) {
  return {NearestPixel(x), NearestPixel(z)};
}

}  // namespace varnock
