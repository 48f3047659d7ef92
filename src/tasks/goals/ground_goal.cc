// The middle ground sensor on a colour, or on dark, for a share of the
// ticks.
#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/task_fields.h"
#include "tasks/verdict_words.h"

namespace varnock {
namespace {

GoalSpec Read(const TaskFields& fields) {
  GroundGoal spec;
  if (fields.Has("color")) {
    // Code 0 is a valid colour, so the field is set only when the key is present; the checks below
    // ask whether a colour was given, not whether it is nonzero.
    spec.color = static_cast<int>(fields.Whole("color", 0, 0, 73));
  }
  spec.dark = fields.Flag("dark");
  spec.percent_of_ticks = fields.Number("percent", 100, 0, 100);
  // Observe and SurfaceWords look at the colour first and take its absence to mean dark, so a goal
  // with neither would be judged as dark without having asked for it.
  if (!spec.color && !spec.dark) {
    FailGoalNeeds(fields, Translate("Tasks", "color = CODE or dark = true"));
  }
  // Only one of them would be judged.
  if (spec.color && spec.dark) {
    fields.Fail(
        "dark",
        Translate("Tasks", "give dark = true or color = CODE, not both"));
  }
  return spec;
}

std::string SurfaceWords(const GroundGoal& spec) {
  return spec.color ? FillTemplate(Translate("Tasks", "colour {0}"),
                                   {std::to_string(*spec.color)})
                    : Translate("Tasks", "dark");
}

// Observe only counts, ticks in all and ticks on the surface; the share is worked out from the two
// counts whenever Status or Finish asks for it.
class GroundWatcher : public GoalWatcher {
 public:
  explicit GroundWatcher(const GroundGoal& spec) : spec_(spec) {}
  void Observe(const TickView& view) override {
    ++ticks_;
    // With a colour given, only an exact match of its code counts and the dark reading is ignored.
    const bool on =
        spec_.color ? view.middle_color == *spec_.color : view.middle_dark;
    if (on) ++on_;
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    // Before the first tick there is no share to report, so the status stays at its default rather
    // than showing 0%.
    if (ticks_ == 0) return {};
    // Pending whatever the share is now, since later ticks can still raise or lower it; only
    // Finish decides.
    return {GoalState::kPending, Words()};
  }
  // The margin is in percentage points: 95 of 100 ticks against a wanted 90 gives 5, and 85 gives
  // -5 with a fail. Meeting the share exactly passes with a margin of 0.
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    return VerdictAt(Percent() >= spec_.percent_of_ticks, Words(),
                     Percent() - spec_.percent_of_ticks, last);
  }

 private:
  // No ticks counts as 0%, which avoids dividing by zero and fails the goal unless it asks for 0%.
  double Percent() const {
    return ticks_ == 0
               ? 0
               : 100.0 * static_cast<double>(on_) / static_cast<double>(ticks_);
  }
  std::string Words() const {
    return FillTemplate(
        Translate("Tasks", "{0}% of ticks on {1} (at least {2}%)"),
        {NumberWords(Percent()), SurfaceWords(spec_),
         NumberWords(spec_.percent_of_ticks)});
  }

  // Held by reference, so the goal must outlive its watcher.
  const GroundGoal& spec_;
  int64_t ticks_ = 0;
  int64_t on_ = 0;
};

std::unique_ptr<GoalWatcher> Watch(const Goal& goal, const WatchContext&) {
  return std::make_unique<GroundWatcher>(SpecOf<GroundGoal>(goal));
}

std::string Words(const Goal& goal) {
  const GroundGoal& spec = SpecOf<GroundGoal>(goal);
  return FillTemplate(
      Translate("Tasks", "keep the middle sensor on {0} for {1}% of the time"),
      {SurfaceWords(spec), NumberWords(spec.percent_of_ticks, 3)});
}

// The share of the ticks the sensor may see something else.
double Room(const Goal& goal, const TaskSetting&) {
  // A wanted 90% leaves 10 points of room; the default of 100% leaves none.
  return 100 - SpecOf<GroundGoal>(goal).percent_of_ticks;
}

bool NeedsMoving(const Goal&) { return true; }

}  // namespace

const GoalKind& GroundGoal::Kind() {
  static const GoalKind kind{.name = "ground",
                             .when = WhenJudged::kAlways,
                             .keys = {"color", "dark", "percent"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words,
                             .needs_margin = true,
                             .room = Room,
                             .needs_moving = NeedsMoving};
  return kind;
}

}  // namespace varnock
