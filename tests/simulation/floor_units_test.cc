#include "simulation/floor_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace varnock {
namespace {

TEST(FloorUnitsTest, WorldPositionsMapToClampedPixels) {
  struct {
    double x, z;
    FloorPixel pixel;
  } cases[] = {{0, 0, {256, 256}},
               {20, -20, {511, 0}},
               {-20, 20, {0, 511}},
               {100, -100, {511, 0}},
               {0.0390625, 0, {256, 256}},  // 256.5 rounds to even
               {0.1171875, 0, {258, 256}},  // 257.5 rounds to even
               {-7.8125, 0, {156, 256}},
               {std::numeric_limits<double>::quiet_NaN(), 0, {0, 256}}};
  for (const auto& c : cases) {
    EXPECT_EQ(NearestFloorPixel(c.x, c.z), c.pixel) << c.x << "," << c.z;
  }
}

// The three ways of reading the floor agree on where each pixel lies: a
// zone painted from its corners, the ink judged at them, and the sensors
// sampling pixel centres all see pixel n at the same place on the floor.
TEST(FloorUnitsTest, EveryPixelLiesWhereEachConversionPutsIt) {
  EXPECT_EQ(UnitsToFloorPixels(-kFloorHalfSize), 0);
  EXPECT_EQ(UnitsToFloorPixels(kFloorHalfSize), kFloorPixels);
  for (int n = 0; n <= kFloorPixels; ++n) {
    const double corner = FloorPixelToUnits(n);
    EXPECT_EQ(UnitsToFloorPixels(corner), n) << n;
    const double centre = corner + 0.5 / kFloorPixelsPerUnit;
    EXPECT_EQ(std::floor(UnitsToFloorPixels(centre)), n) << n;
    EXPECT_EQ(FloorTexelCoordinate(centre), n) << n;
  }
}

// SETXY's pixels and the pixels' corners share one formula because, for
// whole numbers, it gives the division by 12.8 to the last bit.
TEST(FloorUnitsTest, WholePixelsAreUnitsExactly) {
  EXPECT_EQ(FloorPixelsToUnits(128), 10);
  EXPECT_EQ(FloorPixelsToUnits(-256), -kFloorHalfSize);
  for (int pixels = INT16_MIN; pixels <= INT16_MAX + 1; ++pixels) {
    ASSERT_EQ(FloorPixelsToUnits(pixels), pixels / kFloorPixelsPerUnit)
        << pixels;
  }
}

}  // namespace
}  // namespace varnock
