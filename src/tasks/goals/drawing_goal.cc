// The pen's ink covers a polyline, with little ink elsewhere. Ink is every
// floor pixel the run changed.
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/translation.h"
#include "simulation/floor_canvas.h"
#include "simulation/floor_units.h"
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/goals/ink_distance.h"
#include "tasks/task_fields.h"
#include "tasks/verdict_words.h"
#include "tasks/zone_geometry.h"

namespace varnock {
namespace {

constexpr int kFloorSide = kFloorPixels;
// The most points of a line to draw: judging the ink off the line looks at
// every segment for every inked pixel.
constexpr std::size_t kMaxPathPoints = 100;

GoalSpec Read(const TaskFields& fields) {
  DrawingGoal spec;
  spec.tolerance_units = fields.Number("tolerance", 0.5, 0, 1000);
  if (fields.Has("path")) {
    const toml::array& path = fields.Array("path");
    if (path.size() > kMaxPathPoints) {
      fields.Fail(
          "path",
          FillTemplate(Translate("Tasks", "path lists at most {0} points"),
                       {std::to_string(kMaxPathPoints)}));
    }
    for (const toml::node& item : path) {
      const toml::array* point = item.as_array();
      if (!point || point->size() != 2)
        fields.Fail(item.source(),
                    Translate("Tasks", "path lists points [x, y]"));
      // A line to draw lies on the floor, where the pen can ink it.
      spec.path.push_back({fields.NumberOf(*point->get(0), "x", -kFloorHalfSize,
                                           kFloorHalfSize),
                           fields.NumberOf(*point->get(1), "y", -kFloorHalfSize,
                                           kFloorHalfSize)});
    }
  }
  spec.coverage_percent = fields.Number("coverage", 90, 0, 100);
  spec.max_stray_percent = fields.Number("max_stray", 10, 0, 100);
  if (spec.path.size() < 2) {
    FailGoalNeeds(
        fields,
        Translate("Tasks",
                  "path = [[x, y], [x, y], ...] of two points or more"));
  }
  return spec;
}

// Whether the run changed the floor pixel at index i (y * side + x).
bool Inked(const FloorBytes& floor, std::size_t i) {
  const auto at = static_cast<std::ptrdiff_t>(i * 3);
  return !std::equal(floor.start->begin() + at, floor.start->begin() + at + 3,
                     floor.end->begin() + at);
}

// The floor pixel nearest a point, on the floor.
int PixelOf(double units) {
  return std::clamp(static_cast<int>(std::lround(UnitsToFloorPixels(units))), 0,
                    kFloorSide - 1);
}

TaskPoint PixelPoint(int x, int y) {
  return {FloorPixelToUnits(x), FloorPixelToUnits(y)};
}

class DrawingWatcher : public GoalWatcher {
 public:
  explicit DrawingWatcher(const DrawingGoal& spec) : spec_(spec) {
    // The line sampled every half pixel, as the pixels the samples fall in.
    for (std::size_t s = 0; s + 1 < spec.path.size(); ++s) {
      const TaskPoint a = spec.path[s];
      const TaskPoint b = spec.path[s + 1];
      const double length =
          std::hypot(b.x - a.x, b.y - a.y) * kFloorPixelsPerUnit;
      const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
      for (int k = 0; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        samples_.push_back(
            {PixelOf(a.x + t * (b.x - a.x)), PixelOf(a.y + t * (b.y - a.y))});
      }
    }
  }
  // The pen inks the floor at the car's centre: where it does so off the
  // line, or last, is what a failed drawing comes from.
  void Observe(const TickView& view) override {
    if (!view.pen_down) return;
    last_ink_ = Moment(view);
    if (!first_stray_ &&
        PolylineDistance(spec_.path, view.car) > spec_.tolerance_units) {
      first_stray_ = last_ink_;
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes& floor) const override {
    // The ink off the line needs the whole floor: the end of the run judges
    // it, while the checklist follows the cover.
    const double coverage = Coverage(floor);
    return {coverage >= spec_.coverage_percent ? GoalState::kMet
                                               : GoalState::kPending,
            FillTemplate(Translate("Tasks", "ink on the line {0}%"),
                         {NumberWords(coverage)})};
  }
  GoalResult Finish(const TickView& last, const FloorBytes& floor) override {
    int64_t ink_count = 0;
    int64_t stray = 0;
    for (int y = 0; y < kFloorSide; ++y) {
      for (int x = 0; x < kFloorSide; ++x) {
        if (!Inked(floor, static_cast<std::size_t>(y) * kFloorSide + x)) {
          continue;
        }
        ++ink_count;
        if (PolylineDistance(spec_.path, PixelPoint(x, y)) >
            spec_.tolerance_units) {
          ++stray;
        }
      }
    }
    const double coverage = Coverage(floor);
    const double stray_percent = ink_count == 0
                                     ? 0
                                     : 100.0 * static_cast<double>(stray) /
                                           static_cast<double>(ink_count);
    const bool passed = coverage >= spec_.coverage_percent &&
                        stray_percent <= spec_.max_stray_percent;
    // Too much ink off the line comes from where the pen first left it; too
    // little on it, from where the pen stopped drawing. A pen never put
    // down leaves the end to decide.
    TickView at = last;
    const std::optional<TickView>& cause =
        stray_percent > spec_.max_stray_percent && first_stray_ ? first_stray_
                                                                : last_ink_;
    if (!passed && cause) at = *cause;
    return VerdictAt(
        passed,
        FillTemplate(
            Translate("Tasks",
                      "ink covers {0}% of the line (at least {1}%), "
                      "{2}% of the ink lies off it (at most {3}%)"),
            {NumberWords(coverage), NumberWords(spec_.coverage_percent),
             NumberWords(stray_percent), NumberWords(spec_.max_stray_percent)}),
        std::min(coverage - spec_.coverage_percent,
                 spec_.max_stray_percent - stray_percent),
        at);
  }

 private:
  // The share of the samples with ink within the tolerance of their pixel.
  // The distance to the nearest ink is a field over the part of the floor
  // the samples can reach, so that the time depends on neither the
  // tolerance nor how long the line is beyond that part.
  double Coverage(const FloorBytes& floor) const {
    if (samples_.empty()) return 0;
    const double reach_pixels = spec_.tolerance_units * kFloorPixelsPerUnit;
    const int reach = static_cast<int>(std::ceil(reach_pixels));
    GridCell low{kFloorSide, kFloorSide};
    GridCell high{-1, -1};
    for (const GridCell& p : samples_) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    low = {std::max(0, low.x - reach), std::max(0, low.y - reach)};
    high = {std::min(kFloorSide - 1, high.x + reach),
            std::min(kFloorSide - 1, high.y + reach)};
    const int width = high.x - low.x + 1;
    const int height = high.y - low.y + 1;
    std::vector<bool> ink(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ink[static_cast<std::size_t>(y) * width + x] =
            Inked(floor,
                  static_cast<std::size_t>(y + low.y) * kFloorSide + x + low.x);
      }
    }
    std::vector<GridCell> asked;
    asked.reserve(samples_.size());
    for (const GridCell& p : samples_)
      asked.push_back({p.x - low.x, p.y - low.y});
    int64_t covered = 0;
    for (const double distance : SquaredDistances(ink, width, height, asked)) {
      if (distance <= reach_pixels * reach_pixels) ++covered;
    }
    return 100.0 * static_cast<double>(covered) /
           static_cast<double>(samples_.size());
  }

  // The moment of a tick, named by the statement that drove the pen.
  static TickView Moment(const TickView& view) {
    TickView moment;
    moment.tick = view.tick;
    moment.program_line =
        view.driving_line >= 0 ? view.driving_line : view.program_line;
    return moment;
  }

  const DrawingGoal& spec_;
  std::vector<GridCell> samples_;
  std::optional<TickView> first_stray_;
  std::optional<TickView> last_ink_;
};

std::unique_ptr<GoalWatcher> Watch(const Goal& goal, const WatchContext&) {
  return std::make_unique<DrawingWatcher>(SpecOf<DrawingGoal>(goal));
}

std::string Words(const Goal&) { return Translate("Tasks", "draw the line"); }

const std::vector<TaskPoint>* Line(const Goal& goal) {
  return &SpecOf<DrawingGoal>(goal).path;
}

// The share of the line that may stay bare, or of the ink that may stray,
// whichever is less: the margin is the nearer of the two limits.
double Room(const Goal& goal, const TaskSetting&) {
  const DrawingGoal& spec = SpecOf<DrawingGoal>(goal);
  return std::min(100 - spec.coverage_percent, spec.max_stray_percent);
}

bool NeedsMoving(const Goal&) { return true; }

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
      .room = Room,
      .needs_moving = NeedsMoving,
      .line = Line};
  return kind;
}

}  // namespace varnock
