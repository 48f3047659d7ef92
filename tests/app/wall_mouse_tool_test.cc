#include "windows/wall_editor/wall_mouse_tool.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnock {
namespace {

TEST(WallAtTest, TheNearestWallWithinReachAndOfEqualOnesTheTopmost) {
  const std::vector<EditorWall> walls = {
      {"A", {0, 0, 4, 0}}, {"B", {0, 1, 4, 90}}, {"C", {0, 0, 4, 0}}};
  const struct {
    QPointF at;
    std::optional<std::size_t> found;
  } cases[] = {
      {{1.9, 0.05}, 2},          // on A and C: C is drawn on top
      {{0.05, 2.5}, 1},          // on B, away from the others
      {{0.2, 0.1}, 2},           // nearer to C than to B
      {{0.1, 0.3}, 1},           // nearer to B than to C
      {{2.3, 0}, std::nullopt},  // past the end
      {{1, 0.5}, std::nullopt},  // between them
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WallAt(walls, c.at, 0.25), c.found)
        << c.at.x() << "," << c.at.y();
  }
}

TEST(WallBetweenTest, KeepsTheFixedEndAndTheOrderOfTheEnds) {
  for (const bool first : {true, false}) {
    const WallBox box = WallBetween({1, 1}, {4, -3}, first);
    EXPECT_DOUBLE_EQ(box.x, 2.5);
    EXPECT_DOUBLE_EQ(box.y, -1);
    EXPECT_DOUBLE_EQ(box.width, 5);
    const WallEnds ends = WallEndPoints(box);
    const FloorPoint moved = first ? ends.first : ends.second;
    const FloorPoint fixed = first ? ends.second : ends.first;
    EXPECT_NEAR(moved.x, 4, 1e-9);
    EXPECT_NEAR(moved.y, -3, 1e-9);
    EXPECT_NEAR(fixed.x, 1, 1e-9);
    EXPECT_NEAR(fixed.y, 1, 1e-9);
  }
}

TEST(SnapToGridTest, TheNearestCrossing) {
  EXPECT_EQ(SnapToGrid({1.26, -0.74}, 0.5), QPointF(1.5, -0.5));
  EXPECT_EQ(SnapToGrid({-0.24, 3.0}, 0.5), QPointF(0, 3));
}

}  // namespace
}  // namespace varnock
