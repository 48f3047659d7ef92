#include "simulation/ground_sensors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varnock {
namespace {

// A car at (x, z) whose front points at the clockwise bearing (degrees).
Pose CarFacing(double bearing_degrees, double x = 0, double z = 0) {
  const double a = bearing_degrees * M_PI / 180.0;
  Pose pose;
  pose.position = {x, 0.25, z};
  const Vec3 front{std::sin(a), 0, -std::cos(a)};
  pose.direction = -1.0 * front;
  pose.up = {0, 1, 0};
  pose.axis_x = Cross(pose.up, pose.direction);
  return pose;
}

TEST(CompassTest, BearingOfTheFront) {
  const std::pair<double, int> cases[] = {
      {0, 0},
      {45, 45},
      {90, 90},
      {135, 135},
      {180, 180},
      {225, 225},
      {270, 270},
      {315, 315},
      {359.4, 359},
      {359.6, 360},
      {0.4, 0},
      {89.4, 89},
      {90.6, 91},
      // Drift of 0.001 degrees is no turn; 0.02 degrees to the left is.
      {359.999, 0},
      {359.98, 360},
      {180.001, 180}};
  for (const auto& [bearing, heading] : cases) {
    EXPECT_EQ(CompassHeading(CarFacing(bearing)), heading) << bearing;
  }
}

TEST(GroundSensorTest, SamplesAheadOfTheCarWithBilinearFilter) {
  FloorCanvas floor;
  // A black square whose edge runs half way between the sample points.
  for (int y = 0; y < kFloorPixels; ++y) {
    for (int x = 0; x < 256; ++x) floor.SetPixel(x, y, {0, 0, 0});
  }
  const auto colors = SampleGround(floor, CarFacing(0));
  EXPECT_EQ(colors[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(colors[2], (Rgb{255, 255, 255}));
  // The middle point lies 0.128 pixels right of the edge, so the filter
  // blends both sides.
  EXPECT_GT(colors[1].r, 0);
  EXPECT_LT(colors[1].r, 255);
  // Turned round, left and right swap sides.
  const auto turned = SampleGround(floor, CarFacing(180));
  EXPECT_EQ(turned[0], (Rgb{255, 255, 255}));
  EXPECT_EQ(turned[2], (Rgb{0, 0, 0}));
}

TEST(GroundSensorTest, BeyondTheFloorTheBackgroundShows) {
  FloorCanvas floor;
  floor.Fill({0, 0, 0});
  for (const auto& c : SampleGround(floor, CarFacing(0, 30, 0))) {
    EXPECT_EQ(c, kBackgroundColor);
  }
  EXPECT_EQ(FloorColorAt(floor, 20.5, 0), kBackgroundColor);
  EXPECT_EQ(FloorColorAt(floor, 19.99, -19.99), (Rgb{0, 0, 0}));
  EXPECT_EQ(FloorColorAt(floor, NAN, 0), kBackgroundColor);
}

}  // namespace
}  // namespace varnock
