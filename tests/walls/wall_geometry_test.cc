/*
 * Checks that WallEndPoints turns a box, given as centre, width and angle in degrees, into its two
 * end points, half a width to each side of the centre.
 */
#include "walls/wall_geometry.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

struct EndsCase {
  WallBox box;
  FloorPoint first;
  FloorPoint second;
};

TEST(WallEndPointsTest, TurnsCounterClockwiseSeenFromAbove) {
  const EndsCase cases[] = {
      {{0, 0, 3, 0}, {1.5, 0}, {-1.5, 0}},
      // Y grows down the top view, so a positive turn lifts the first end.
      {{2, 5, 4, 90}, {2, 3}, {2, 7}},
      {{0, 0, 2, 180}, {-1, 0}, {1, 0}},
      {{0, 0, 2, -90}, {0, 1}, {0, -1}},
      {{0, 0, 2, 270}, {0, 1}, {0, -1}},
      {{1, 1, 0, 45}, {1, 1}, {1, 1}},
  };
  for (const EndsCase& c : cases) {
    const WallEnds ends = WallEndPoints(c.box);
    // The tolerance is needed because the cosine of 90 degrees does not come out as exactly 0 in
    // floating point.
    EXPECT_NEAR(ends.first.x, c.first.x, 1e-12) << c.box.angle;
    EXPECT_NEAR(ends.first.y, c.first.y, 1e-12) << c.box.angle;
    EXPECT_NEAR(ends.second.x, c.second.x, 1e-12) << c.box.angle;
    EXPECT_NEAR(ends.second.y, c.second.y, 1e-12) << c.box.angle;
  }
}

}  // namespace
}  // namespace varnock
