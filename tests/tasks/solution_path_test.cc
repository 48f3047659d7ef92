#include "tasks/solution_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace varnock {
namespace {

// Points every step units from `from`, n of them, heading along (dx, dy).
std::vector<TaskPoint> Line(TaskPoint from, double dx, double dy, int n,
                            double step) {
  std::vector<TaskPoint> points;
  for (int i = 0; i < n; ++i) {
    points.push_back({from.x + dx * step * i, from.y + dy * step * i});
  }
  return points;
}

std::vector<TaskPoint> Joined(std::vector<TaskPoint> a,
                              const std::vector<TaskPoint>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SolutionPathTest, PathsPartWhereTheCarLeavesTheRouteWheneverThatIs) {
  // Up 5 units, then 5 to the right, at 0.025 units a tick.
  const std::vector<TaskPoint> solution =
      Joined(Line({0, 0}, 0, -1, 200, 0.025), Line({0, -5}, 1, 0, 200, 0.025));
  struct Case {
    const char* name;
    std::vector<TaskPoint> path;
    int64_t parts;
  };
  const Case cases[] = {
      {"the same path", solution, -1},
      {"the same route at half the speed",
       Joined(Line({0, 0}, 0, -1, 400, 0.0125),
              Line({0, -5}, 1, 0, 400, 0.0125)),
       -1},
      {"stopping half way", Line({0, 0}, 0, -1, 100, 0.025), -1},
      // Straight on past the corner: 0.5 units on, at tick 220, it is off.
      {"past the corner", Line({0, 0}, 0, -1, 400, 0.025), 221},
      {"the other way at once", Line({0, 0}, 0, 1, 100, 0.025), 21},
      {"starting elsewhere", Line({3, 3}, 0, -1, 10, 0.025), 0},
      {"no path", {}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WherePathsPart(c.path, solution), c.parts) << c.name;
  }
  EXPECT_EQ(WherePathsPart(solution, {}), -1);
  EXPECT_EQ(WherePathsPart(Line({0, 0.4}, 0, 1, 3, 0.1), {{0, 0}}), 2);
}

}  // namespace
}  // namespace varnock
