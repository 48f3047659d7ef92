#pragma once

#include <string>

namespace varnock {

/// What one wall of a wall file amounts to once read.
struct WallRecord {
  /// The display name, 8-bit, already decoded by DecodeWallName.
  std::string name;
  /// Centre on the floor, arena units (file Y is the world's Z).
  double x = 0.0;
  double y = 0.0;
  /// Length of the wall, arena units.
  double width = 0.0;
  /// Turn about the vertical axis, degrees counter-clockwise from above.
  double angle = 0.0;

  friend bool operator==(const WallRecord&, const WallRecord&) = default;
};

}  // namespace varnock
