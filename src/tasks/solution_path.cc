#include "tasks/solution_path.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace varnock {
namespace {

// The longest step between two points of a path, in units: across the
// floor's diagonal.
constexpr double kLongestStep = 60;

// The solution's segments filed by the squares of side kPathsPartDistance
// their bounding boxes cover, so that a point is compared only with the
// segments of the nine squares around it: a run of 6,000 ticks against
// another costs a few milliseconds, not the 36 million comparisons of all
// pairs.
class SegmentGrid {
 public:
  explicit SegmentGrid(const std::vector<TaskPoint>& points) : points_(points) {
    // A path of one point is one segment of no length.
    const std::size_t segments = std::max<std::size_t>(points.size(), 2) - 1;
    for (std::size_t i = 0; i < segments && !points.empty(); ++i) {
      const TaskPoint a = points[i];
      const TaskPoint b = points[std::min(i + 1, points.size() - 1)];
      // A car moves a fraction of a unit a tick; only SETXY jumps, and
      // within the floor. A longer step is no path to keep to.
      if (std::hypot(b.x - a.x, b.y - a.y) > kLongestStep) continue;
      for (int64_t x = Cell(std::min(a.x, b.x)); x <= Cell(std::max(a.x, b.x));
           ++x) {
        for (int64_t y = Cell(std::min(a.y, b.y));
             y <= Cell(std::max(a.y, b.y)); ++y) {
          cells_[Key(x, y)].push_back(i);
        }
      }
    }
  }

  bool Near(TaskPoint p) const {
    const int64_t cx = Cell(p.x);
    const int64_t cy = Cell(p.y);
    for (int64_t x = cx - 1; x <= cx + 1; ++x) {
      for (int64_t y = cy - 1; y <= cy + 1; ++y) {
        const auto cell = cells_.find(Key(x, y));
        if (cell == cells_.end()) continue;
        for (const std::size_t i : cell->second) {
          if (Distance(p, i) <= kPathsPartDistance) return true;
        }
      }
    }
    return false;
  }

 private:
  static int64_t Cell(double units) {
    return static_cast<int64_t>(std::floor(units / kPathsPartDistance));
  }
  static int64_t Key(int64_t x, int64_t y) { return x * 1'000'003 + y; }

  // From p to the segment that starts at point i.
  double Distance(TaskPoint p, std::size_t i) const {
    const TaskPoint a = points_[i];
    const TaskPoint b = points_[std::min(i + 1, points_.size() - 1)];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t =
        length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
  }

  const std::vector<TaskPoint>& points_;
  std::unordered_map<int64_t, std::vector<std::size_t>> cells_;
};

}  // namespace

int64_t WherePathsPart(const std::vector<TaskPoint>& path,
                       const std::vector<TaskPoint>& solution) {
  if (solution.empty()) return -1;
  const SegmentGrid grid(solution);
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!grid.Near(path[i])) return static_cast<int64_t>(i);
  }
  return -1;
}

}  // namespace varnock
