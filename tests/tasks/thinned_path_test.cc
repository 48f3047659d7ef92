#include "tasks/thinned_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace varnock {
namespace {

// Paths of runs short and long, still and moving: whatever the ticks, the
// path keeps its first and last point exactly, stays within its bound, and
// keeps no two points closer than the step.
TEST(ThinnedPathTest, KeepsTheEndsWithinTheBound) {
  struct Case {
    const char* what;
    int ticks;
    std::function<TaskPoint(int tick)> at;
    // Points a picture needs to show the path: its length over the step, or
    // half the bound once thinned.
    std::size_t at_least;
  };
  const Case cases[] = {
      {"a car that never moves", 1000,
       [](int) {
         return TaskPoint{3, 4};
       },
       2},
      {"a short drive", 200,
       [](int t) {
         return TaskPoint{0, -0.025 * t};
       },
       50},
      {"a million ticks round and round", 1'000'000,
       [](int t) {
         return TaskPoint{5 * std::cos(t * 0.005), 5 * std::sin(t * 0.005)};
       },
       kMaxPathPoints / 2},
      {"a million ticks straight on", 1'000'000,
       [](int t) {
         return TaskPoint{-20 + 4e-5 * t, 0};
       },
       800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ThinnedPath path;
    for (int t = 0; t <= c.ticks; ++t) path.Add(c.at(t));
    const std::vector<TaskPoint> points = path.Points();
    ASSERT_GE(points.size(), c.at_least);
    EXPECT_LE(points.size(), kMaxPathPoints);
    EXPECT_EQ(points.front(), c.at(0));
    EXPECT_EQ(points.back(), c.at(c.ticks));
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      ASSERT_GE(std::hypot(points[i].x - points[i - 1].x,
                           points[i].y - points[i - 1].y),
                kPathStep)
          << i;
    }
  }
}

}  // namespace
}  // namespace varnock
