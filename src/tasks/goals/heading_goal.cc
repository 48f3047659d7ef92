// The compass within a tolerance of a heading.
#include <cmath>

#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/goals/state_watcher.h"
#include "tasks/task_fields.h"
#include "tasks/verdict_words.h"

namespace varnock {
namespace {

GoalSpec Read(const TaskFields& fields) {
  HeadingGoal spec;
  spec.hold_ticks = fields.Whole("hold", 1, 1, 10'000'000);
  // The upper bound keeps out 360, which is the same direction as 0.
  spec.heading_degrees = fields.Number("heading", 0, 0, 359.999);
  // Two headings are never more than 180 degrees apart, so a tolerance of 180 or more accepts
  // every heading.
  spec.tolerance_degrees = fields.Number("tolerance", 5, 0, 1000);
  // A missing heading reads as 0, itself a real heading, so the value cannot show that the key was
  // left out.
  NeedGoalKey(fields, "heading", "heading = DEGREES");
  return spec;
}

// Compass degrees between two headings, 0 to 180.
double HeadingDifference(double a, double b) {
  // Going the short way round matters across north: 350 and 10 differ by 340, which becomes 20.
  const double d = std::fmod(std::abs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

std::unique_ptr<GoalWatcher> Watch(const Goal& goal, const WatchContext&) {
  // The functions below capture this reference, so the goal must outlive the watcher.
  const HeadingGoal& spec = SpecOf<HeadingGoal>(goal);
  return std::make_unique<StateWatcher>(
      StateRule{goal.when, false, spec.hold_ticks},
      [&spec](const TickView& view) {
        // The value is how far the car is outside the tolerance: for heading 90 with tolerance 5,
        // facing 97 gives 7 - 5 = 2, and facing 92 gives -3. Zero is the edge.
        return HeadingDifference(view.heading, spec.heading_degrees) -
               spec.tolerance_degrees;
      },
      [&spec](double value, const TickView&) {
        // The tolerance was taken off the value, so it is added back to show the real angle: 2 + 5
        // reads as 7 degrees off.
        return FillTemplate(
            Translate("Tasks", "heading {0} off {1} (at most {2})"),
            {DegreesWords(value + spec.tolerance_degrees),
             NumberWords(spec.heading_degrees),
             NumberWords(spec.tolerance_degrees)});
      },
      [&spec](double closest) {
        // The closest value has the tolerance taken off as well, and needs the same correction.
        return FillTemplate(Translate("Tasks", "{0} off at its closest"),
                            {DegreesWords(closest + spec.tolerance_degrees)});
      });
}

std::string Words(const Goal& goal) {
  return FillTemplate(
      Translate("Tasks", "face {0} degrees"),
      {NumberWords(SpecOf<HeadingGoal>(goal).heading_degrees, 3)});
}

double Room(const Goal& goal, const TaskSetting&) {
  // Facing the heading exactly gives a value of minus the tolerance, so the tolerance is the most
  // room a run can have.
  return SpecOf<HeadingGoal>(goal).tolerance_degrees;
}

// Facing a heading all the time asks the car not to turn, if anything.
bool NeedsMoving(const Goal& goal) { return goal.when != WhenJudged::kAlways; }

}  // namespace

const GoalKind& HeadingGoal::Kind() {
  static const GoalKind kind{.name = "heading",
                             .when = WhenJudged::kEnd,
                             .any_when = true,
                             .keys = {"heading", "tolerance", "hold"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words,
                             .needs_margin = true,
                             .room = Room,
                             .needs_moving = NeedsMoving};
  return kind;
}

}  // namespace varnock
