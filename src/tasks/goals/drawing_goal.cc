// The pen's ink covers a polyline, with little ink elsewhere. Ink is every
// floor pixel the run changed.
#include <algorithm>
#include <cmath>

#include "simulation/floor_canvas.h"
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/task_fields.h"
#include "tasks/verdict_words.h"
#include "tasks/zone_geometry.h"

namespace varnock {
namespace {

constexpr double kFloorCentrePixel = kFloorPixels / 2;
constexpr int kFloorSide = kFloorPixels;

GoalSpec Read(const TaskFields& fields) {
  DrawingGoal spec;
  spec.tolerance_units = fields.Number("tolerance", 0.5, 0, 1000);
  if (fields.Has("path")) {
    for (const toml::node& item : fields.Array("path")) {
      const toml::array* point = item.as_array();
      if (!point || point->size() != 2)
        fields.Fail(item.source(), "path lists points [x, y]");
      spec.path.push_back({fields.NumberOf(*point->get(0), "x", -1000, 1000),
                           fields.NumberOf(*point->get(1), "y", -1000, 1000)});
    }
  }
  spec.coverage_percent = fields.Number("coverage", 90, 0, 100);
  spec.max_stray_percent = fields.Number("max_stray", 10, 0, 100);
  if (spec.path.size() < 2) {
    FailGoalNeeds(fields, "path = [[x, y], [x, y], ...] of two points or more");
  }
  return spec;
}

class DrawingWatcher : public GoalWatcher {
 public:
  explicit DrawingWatcher(const DrawingGoal& spec) : spec_(spec) {}
  void Observe(const TickView&) override {}
  GoalStatus Status(const TickView&, const FloorBytes& floor) const override {
    // The ink off the line needs the whole floor: the end of the run judges
    // it, while the checklist follows the cover, which is quick to count.
    const double coverage = Coverage([&floor](std::size_t i) {
      return !std::equal(
          floor.start->begin() + static_cast<std::ptrdiff_t>(i * 3),
          floor.start->begin() + static_cast<std::ptrdiff_t>(i * 3 + 3),
          floor.end->begin() + static_cast<std::ptrdiff_t>(i * 3));
    });
    return {coverage >= spec_.coverage_percent ? GoalState::kMet
                                               : GoalState::kPending,
            "ink on the line " + NumberWords(coverage) + "%"};
  }
  GoalResult Finish(const TickView& last, const FloorBytes& floor) override {
    std::vector<bool> ink(static_cast<std::size_t>(kFloorSide) * kFloorSide);
    int64_t ink_count = 0;
    int64_t stray = 0;
    for (int y = 0; y < kFloorSide; ++y) {
      for (int x = 0; x < kFloorSide; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * kFloorSide + x;
        if (!std::equal(
                floor.start->begin() + static_cast<std::ptrdiff_t>(i * 3),
                floor.start->begin() + static_cast<std::ptrdiff_t>(i * 3 + 3),
                floor.end->begin() + static_cast<std::ptrdiff_t>(i * 3))) {
          ink[i] = true;
          ++ink_count;
          if (PolylineDistance(spec_.path, PixelPoint(x, y)) >
              spec_.tolerance_units) {
            ++stray;
          }
        }
      }
    }
    const double coverage = Coverage([&ink](std::size_t i) { return ink[i]; });
    const double stray_percent = ink_count == 0
                                     ? 0
                                     : 100.0 * static_cast<double>(stray) /
                                           static_cast<double>(ink_count);
    const bool passed = coverage >= spec_.coverage_percent &&
                        stray_percent <= spec_.max_stray_percent;
    return VerdictAt(
        passed,
        "ink covers " + NumberWords(coverage) + "% of the line (at least " +
            NumberWords(spec_.coverage_percent) + "%), " +
            NumberWords(stray_percent) + "% of the ink lies off it (at most " +
            NumberWords(spec_.max_stray_percent) + "%)",
        std::min(coverage - spec_.coverage_percent,
                 spec_.max_stray_percent - stray_percent),
        last);
  }

 private:
  static TaskPoint PixelPoint(int x, int y) {
    return {(x - kFloorCentrePixel) / kFloorPixelsPerUnit,
            (y - kFloorCentrePixel) / kFloorPixelsPerUnit};
  }
  // The share of the line, sampled every half pixel, with ink within the
  // tolerance.
  template <typename Ink>
  double Coverage(const Ink& ink) const {
    const int reach = static_cast<int>(
        std::ceil(spec_.tolerance_units * kFloorPixelsPerUnit));
    int64_t samples = 0;
    int64_t covered = 0;
    for (std::size_t s = 0; s + 1 < spec_.path.size(); ++s) {
      const TaskPoint a = spec_.path[s];
      const TaskPoint b = spec_.path[s + 1];
      const double length =
          std::hypot(b.x - a.x, b.y - a.y) * kFloorPixelsPerUnit;
      const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
      for (int k = 0; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const TaskPoint p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        ++samples;
        if (InkNear(ink, p, reach)) ++covered;
      }
    }
    return samples == 0 ? 0
                        : 100.0 * static_cast<double>(covered) /
                              static_cast<double>(samples);
  }
  template <typename Ink>
  bool InkNear(const Ink& ink, TaskPoint p, int reach) const {
    const int cx = static_cast<int>(
        std::lround(p.x * kFloorPixelsPerUnit + kFloorCentrePixel));
    const int cy = static_cast<int>(
        std::lround(p.y * kFloorPixelsPerUnit + kFloorCentrePixel));
    for (int y = std::max(0, cy - reach);
         y <= std::min(kFloorSide - 1, cy + reach); ++y) {
      for (int x = std::max(0, cx - reach);
           x <= std::min(kFloorSide - 1, cx + reach); ++x) {
        if (!ink(static_cast<std::size_t>(y) * kFloorSide + x)) continue;
        const TaskPoint q = PixelPoint(x, y);
        if (std::hypot(q.x - p.x, q.y - p.y) <= spec_.tolerance_units)
          return true;
      }
    }
    return false;
  }

  const DrawingGoal& spec_;
};

std::unique_ptr<GoalWatcher> Watch(const Goal& goal, const WatchContext&) {
  return std::make_unique<DrawingWatcher>(SpecOf<DrawingGoal>(goal));
}

std::string Words(const Goal&) { return "draw the line"; }

const std::vector<TaskPoint>* Line(const Goal& goal) {
  return &SpecOf<DrawingGoal>(goal).path;
}

}  // namespace

const GoalKind& DrawingGoal::Kind() {
  static const GoalKind kind{
      .name = "drawing",
      .when = WhenJudged::kEnd,
      .keys = {"path", "tolerance", "coverage", "max_stray"},
      .read = Read,
      .watch = Watch,
      .words = Words,
      .needs_margin = true,
      .line = Line};
  return kind;
}

}  // namespace varnock
