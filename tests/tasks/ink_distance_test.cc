#include "tasks/goals/ink_distance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace varnock {
namespace {

// Against the distance to every set cell, on grids of several shapes and
// densities, with a lone cell, a full row and an empty grid among them.
TEST(InkDistanceTest, EachCellGetsTheSquaredDistanceToTheNearestSetCell) {
  struct Case {
    int width;
    int height;
    double density;
  } cases[] = {{1, 1, 1},     {7, 1, 0.3},   {1, 9, 0.3}, {23, 17, 0.02},
               {40, 31, 0.2}, {16, 16, 0.9}, {12, 12, 0}};
  std::mt19937 random(7);
  for (const Case& c : cases) {
    std::bernoulli_distribution coin(c.density);
    std::vector<bool> set(static_cast<std::size_t>(c.width) * c.height);
    for (std::size_t i = 0; i < set.size(); ++i) set[i] = coin(random);
    // Every cell asked for, so that each row is transformed whole, and
    // one cell a row, so that each is looked up along its row.
    std::vector<GridCell> every;
    std::vector<GridCell> one_a_row;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) every.push_back({x, y});
      one_a_row.push_back({(y * 7) % c.width, y});
    }
    const std::vector<double> d =
        SquaredDistances(set, c.width, c.height, every);
    const std::vector<double> few =
        SquaredDistances(set, c.width, c.height, one_a_row);
    ASSERT_EQ(d.size(), set.size());
    const bool any = std::find(set.begin(), set.end(), true) != set.end();
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        double best = 1e30;
        for (int j = 0; j < c.height; ++j) {
          for (int i = 0; i < c.width; ++i) {
            if (!set[static_cast<std::size_t>(j) * c.width + i]) continue;
            best = std::min(best,
                            double(x - i) * (x - i) + double(y - j) * (y - j));
          }
        }
        const double got = d[static_cast<std::size_t>(y) * c.width + x];
        if (any) {
          ASSERT_EQ(got, best)
              << c.width << "x" << c.height << " at " << x << "," << y;
        } else {
          ASSERT_GT(got, 1e15) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace varnock
