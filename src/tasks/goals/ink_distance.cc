// The exact Euclidean distance transform of Felzenszwalb and Huttenlocher:
// a pass down each column, then one along each row, each the lower
// envelope of parabolas.
#include "tasks/goals/ink_distance.h"

#include <limits>

namespace varnock {
namespace {

constexpr double kFar = 1e20;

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
                                     int height) {
  const auto cells = static_cast<std::size_t>(width) * height;
  std::vector<double> out(cells, kFar);
  if (width <= 0 || height <= 0) return out;
  const auto longest =
      static_cast<std::size_t>(width > height ? width : height);
  std::vector<double> f(longest);
  std::vector<double> d(longest);
  std::vector<std::size_t> v(longest);
  std::vector<double> z(longest + 1);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      f[static_cast<std::size_t>(y)] =
          set[static_cast<std::size_t>(y) * width + x] ? 0 : kFar;
    }
    Transform(f, d, height, v, z);
    for (int y = 0; y < height; ++y) {
      out[static_cast<std::size_t>(y) * width + x] =
          d[static_cast<std::size_t>(y)];
    }
  }
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      f[static_cast<std::size_t>(x)] = out[row + x];
    }
    Transform(f, d, width, v, z);
    for (int x = 0; x < width; ++x) {
      out[row + x] = d[static_cast<std::size_t>(x)];
    }
  }
  return out;
}

}  // namespace varnock
