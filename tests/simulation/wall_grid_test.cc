#include "simulation/wall_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace varnock {
namespace {

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(WallGridTest, FindsEachWallNearAnAreaOnce) {
  WallGrid grid;
  grid.Add(0, {-1, 1, -0.05, 0.05});      // in one cell at the centre
  grid.Add(1, {-10, 10, 2.95, 3.05});     // across several cells
  grid.Add(2, {100, 103, 100, 100.1});    // far away
  grid.Add(3, {-900, 900, -0.05, 0.05});  // too long for the cells
  grid.Add(4, {5, 6, 5, 6});              // in a cell the area reaches
  const struct {
    FloorArea area;
    std::vector<int> near;
  } cases[] = {
      {{-1.5, 1.5, -1.5, 1.5}, {0, 3}},
      {{-1.5, 1.5, -1.5, 3.5}, {0, 1, 3}},
      {{4.5, 4.9, 4.5, 4.9}, {}},
      {{99, 101, 99, 101}, {2}},
      {{-2000, 2000, -2000, 2000}, {0, 1, 2, 3, 4}},
      {{NAN, 1, 0, 1}, {}},
      {{0, INFINITY, 0, 1}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sorted(grid.Near(c.area)), c.near)
        << c.area.min_x << " " << c.area.max_x << " " << c.area.min_z << " "
        << c.area.max_z;
  }
  grid.Clear();
  EXPECT_TRUE(grid.Near({-2000, 2000, -2000, 2000}).empty());
}

}  // namespace
}  // namespace varnock
