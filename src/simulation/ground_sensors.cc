#include "simulation/ground_sensors.h"

#include <algorithm>
#include <cmath>

#include "simulation/floor_units.h"

namespace varnock {
namespace {

// The sensor camera sits 4 units above the body's centre on its up axis.
constexpr double kCameraHeight = 4.0;

// A heading off the screen's vertical by less than this many degrees is taken
// as exactly on it. A car that never turned drifts by rounding alone, far
// less than a thousandth of a degree; without the tolerance the least drift
// to the left makes such a car read 360. Fifty times below the half degree
// at which a real bearing rounds, it never changes any other reading.
constexpr double kStraightToleranceDegrees = 0.01;

double Channel(const FloorCanvas& t, int x0, int y0, double fx, double fy,
               int channel) {
  const auto at = [&](int x, int y) {
    x = std::clamp(x, 0, kFloorPixels - 1);
    y = std::clamp(y, 0, kFloorPixels - 1);
    const Rgb c = t.Pixel(x, y);
    return channel == 0 ? c.r : channel == 1 ? c.g : c.b;
  };
  const double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
  const double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

uint8_t ToByte(double v) {
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Rgb FloorColorAt(const FloorCanvas& texture, double x, double z) {
  if (!(std::abs(x) <= kFloorHalfSize && std::abs(z) <= kFloorHalfSize)) {
    return kBackgroundColor;
  }
  // Texel centres sit at half pixels, as a linear texture filter has them.
  const double u = FloorTexelCoordinate(x);
  const double v = FloorTexelCoordinate(z);
  const double fu = std::floor(u), fv = std::floor(v);
  const int x0 = static_cast<int>(fu), y0 = static_cast<int>(fv);
  const double ax = u - fu, ay = v - fv;
  return {ToByte(Channel(texture, x0, y0, ax, ay, 0)),
          ToByte(Channel(texture, x0, y0, ax, ay, 1)),
          ToByte(Channel(texture, x0, y0, ax, ay, 2))};
}

std::array<Rgb, 3> SampleGround(const FloorCanvas& texture, const Pose& car) {
  std::array<Rgb, 3> colors;
  const Vec3 down = -1.0 * car.up;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    Vec3 local = kGroundSamplePoints[i];
    local.y = kCameraHeight;
    const Vec3 eye = car.ToWorld(local);
    // A tipped-over car's camera no longer looks at the floor.
    if (down.y >= -1e-6 || eye.y <= 0) {
      colors[i] = kBackgroundColor;
      continue;
    }
    const double t = eye.y / -down.y;
    colors[i] = FloorColorAt(texture, eye.x + t * down.x, eye.z + t * down.z);
  }
  return colors;
}

int16_t CompassHeading(const Pose& car) {
  double x = car.direction.x;
  double z = car.direction.z;
  const double planar = std::sqrt(x * x + z * z);
  if (!(planar > 0)) return 0;
  x /= planar;
  z /= planar;
  if (std::abs(x) < std::sin(kStraightToleranceDegrees * M_PI / 180.0)) x = 0;
  const double degrees = std::asin(std::min(1.0, std::abs(x))) * 180.0 / M_PI;
  const int a = std::clamp(static_cast<int>(std::nearbyint(degrees)), 0, 90);
  if (x <= 0 && z >= 0) return static_cast<int16_t>(a);
  if (x <= 0) return static_cast<int16_t>(180 - a);
  if (z < 0) return static_cast<int16_t>(180 + a);
  return static_cast<int16_t>(360 - a);
}

}  // namespace varnock
