#pragma once

namespace varnock {

/// Height of every wall box, in arena units.
inline constexpr double kWallHeight = 3.0;
/// Thickness of every wall box, in arena units.
inline constexpr double kWallThickness = 0.1;
/// Height of a wall box's centre above the floor, in arena units.
inline constexpr double kWallCentreHeight = kWallHeight / 2.0;

/// An RGBA colour, each channel 0..1.
struct WallColor {
  float red = 0.0F;
  float green = 0.0F;
  float blue = 0.0F;
  float alpha = 1.0F;
};

/// The flat colour of a wall (128, 83, 83 on a 0..255 scale).
inline constexpr WallColor kWallColor{0.50196F, 0.32549F, 0.32549F, 1.0F};
/// The colour of the wall selected in the wall editor: pure red.
inline constexpr WallColor kSelectedWallColor{1.0F, 0.0F, 0.0F, 1.0F};

/// Where a wall stands: its centre on the floor (file X = world X, file Y =
/// world Z, arena units), its length and its turn, in degrees
/// counter-clockwise seen from above (0: along +X).
struct WallBox {
  double x = 0.0;
  double y = 0.0;
  double width = 0.0;
  double angle = 0.0;

  friend bool operator==(const WallBox&, const WallBox&) = default;
};

/// A point on the floor in file coordinates (X right, Y down the top view).
struct FloorPoint {
  double x = 0.0;
  double y = 0.0;
};

/// The two end points of a wall's centre line.
struct WallEnds {
  FloorPoint first;
  FloorPoint second;
};

/// The end points of a wall: its centre plus and minus width/2 times
/// (cos angle, -sin angle).
WallEnds WallEndPoints(const WallBox& box);

}  // namespace varnock
