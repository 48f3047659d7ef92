// The exact Euclidean distance transform of Felzenszwalb and Huttenlocher:
// a pass down each column, then one along each row, each the lower
// envelope of parabolas.
#include "tasks/goals/ink_distance.h"

#include <algorithm>
#include <limits>

namespace varnock {
namespace {

constexpr double kFar = 1e20;
// Up to this many cells asked for in a row, each is looked up along the
// row rather than the row transformed.
constexpr std::size_t kFewCells = 8;

// d[q] = min over p of (q - p)^2 + f[p], for the first n values of f; v
// and z hold the envelope's parabolas and where each begins.
void Transform(const std::vector<double>& f, std::vector<double>& d, int n,
               std::vector<std::size_t>& v, std::vector<double>& z) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const auto crossing = [&f](std::size_t q, std::size_t p) {
    const double dq = static_cast<double>(q);
    const double dp = static_cast<double>(p);
    return ((f[q] + dq * dq) - (f[p] + dp * dp)) / (2 * (dq - dp));
  };
  std::size_t k = 0;
  v[0] = 0;
  z[0] = -kInfinity;
  z[1] = kInfinity;
  for (std::size_t q = 1; q < static_cast<std::size_t>(n); ++q) {
    double s = crossing(q, v[k]);
    // z[0] is minus infinity, so k never falls below 0.
    while (s <= z[k]) s = crossing(q, v[--k]);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kInfinity;
  }
  k = 0;
  for (std::size_t q = 0; q < static_cast<std::size_t>(n); ++q) {
    while (z[k + 1] < static_cast<double>(q)) ++k;
    const double gap = static_cast<double>(q) - static_cast<double>(v[k]);
    d[q] = gap * gap + f[v[k]];
  }
}

}  // namespace

std::vector<double> SquaredDistances(const std::vector<bool>& set, int width,
                                     int height,
                                     const std::vector<GridCell>& asked) {
  std::vector<double> found(asked.size(), kFar);
  if (width <= 0 || height <= 0) return found;
  // Down each column the distance to the nearest set cell is a sweep each
  // way; only the rows need the envelope of parabolas.
  std::vector<double> column(static_cast<std::size_t>(width) * height);
  for (int x = 0; x < width; ++x) {
    double gap = kFar;
    for (int y = 0; y < height; ++y) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      gap = set[i] ? 0 : gap + 1;
      column[i] = gap;
    }
    gap = kFar;
    for (int y = height - 1; y >= 0; --y) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      gap = set[i] ? 0 : std::min(gap + 1, column[i]);
      column[i] = gap >= kFar ? kFar : gap * gap;
    }
  }
  std::vector<std::vector<std::size_t>> by_row(
      static_cast<std::size_t>(height));
  for (std::size_t a = 0; a < asked.size(); ++a) {
    by_row[static_cast<std::size_t>(asked[a].y)].push_back(a);
  }
  const auto longest = static_cast<std::size_t>(width);
  std::vector<double> f(longest);
  std::vector<double> d(longest);
  std::vector<std::size_t> v(longest);
  std::vector<double> z(longest + 1);
  for (int y = 0; y < height; ++y) {
    const std::vector<std::size_t>& cells = by_row[static_cast<std::size_t>(y)];
    if (cells.empty()) continue;
    const double* row = column.data() + static_cast<std::size_t>(y) * width;
    // A row with few cells asked for is cheaper looked along for each than
    // transformed whole.
    if (cells.size() <= kFewCells) {
      for (const std::size_t a : cells) {
        double best = kFar;
        for (int x = 0; x < width; ++x) {
          const double gap = static_cast<double>(x - asked[a].x);
          best = std::min(best, gap * gap + row[x]);
        }
        found[a] = best;
      }
      continue;
    }
    f.assign(row, row + width);
    Transform(f, d, width, v, z);
    for (const std::size_t a : cells) {
      found[a] = d[static_cast<std::size_t>(asked[a].x)];
    }
  }
  return found;
}

}  // namespace varnock
