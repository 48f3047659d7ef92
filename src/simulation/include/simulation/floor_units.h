#pragma once

namespace varnock {

/// Half the side of the floor square, in world units: the floor spans -20
/// to 20 in X and Z (a wall file's X and Y).
inline constexpr double kFloorHalfSize = 20.0;
/// Side of the floor picture in pixels.
inline constexpr int kFloorPixels = 512;
/// Floor pixels a world unit: the picture spans the floor's 40 units.
inline constexpr double kFloorPixelsPerUnit =
    kFloorPixels / (2 * kFloorHalfSize);

/// A floor pixel: column x grows with world X, row y with world Z, row 0
/// at the top of the arena view (Z = -20).
struct FloorPixel {
  int x = 0;
  int y = 0;
  friend bool operator==(FloorPixel, FloorPixel) = default;
};

/// World X (or Z) in floor pixels from the floor's left (or top) edge, not
/// rounded: pixel n spans n to n + 1, so floor() gives the pixel a point
/// lies in and a whole number a pixel's top left corner.
constexpr double UnitsToFloorPixels(double units) {
  return units * kFloorPixelsPerUnit + kFloorPixels / 2;
}

/// A whole number of floor pixels in world units, exactly: pixels * 20 /
/// 256 (for whole numbers this equals pixels / 12.8 to the last bit).
constexpr double FloorPixelsToUnits(int pixels) {
  return pixels * kFloorHalfSize / (kFloorPixels / 2);
}

/// World X (or Z) of the top left corner of floor pixel column (or row) n.
constexpr double FloorPixelToUnits(int pixel) {
  return FloorPixelsToUnits(pixel - kFloorPixels / 2);
}

/// World X (or Z) as a coordinate of bilinear texture sampling, which puts
/// each pixel's value at its centre: pixel n's centre is n, its edges
/// n - 0.5 and n + 0.5. Worked out as (units + 20) * 512 / 40 - 0.5, as the
/// ground sensors always have.
constexpr double FloorTexelCoordinate(double units) {
  return (units + kFloorHalfSize) * kFloorPixels / (2 * kFloorHalfSize) - 0.5;
}

/// The floor pixel under world (x, z) as the pen sees the car: units * 256
/// / 20 + 256 in single precision, rounded to the nearest pixel corner
/// (halves to even), cut to the floor; a point that is not a number gives
/// column or row 0.
FloorPixel NearestFloorPixel(double x, double z);

}  // namespace varnock
