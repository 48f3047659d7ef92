// Zones visited in order.
#include <limits>

#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/goal_watch.h"
#include "tasks/task_fields.h"
#include "tasks/verdict_words.h"
#include "tasks/zone_geometry.h"

namespace varnock {
namespace {

GoalSpec Read(const TaskFields& fields) {
  CheckpointsGoal spec;
  spec.zones = fields.Texts("zones");
  // Tested before the empty list, so that a missing key is reported at the goal's kind with an
  // example.
  NeedGoalKey(fields, "zones", "zones = [\"A\", \"B\"]");
  // An empty list would be passed by any run.
  if (spec.zones.empty()) {
    fields.Fail(
        "zones",
        Translate("Tasks", "zones must name the zones to pass, in order"));
  }
  return spec;
}

// Follows the car through the zones with next_, which is both the number passed and the index of
// the one awaited. Only that zone is measured, so entering a later one early counts for nothing.
// The zones are not owned and must outlive the watcher.
class CheckpointWatcher : public GoalWatcher {
 public:
  explicit CheckpointWatcher(std::vector<const Zone*> zones)
      : zones_(std::move(zones)) {}
  void Observe(const TickView& view) override {
    if (next_ >= zones_.size()) return;
    const double distance = SignedZoneDistance(*zones_[next_], view.car);
    // The edge counts as reached. One tick passes at most one checkpoint: where two zones overlap,
    // the second is counted at the next tick if the car is still inside.
    if (distance <= 0) {
      ++next_;
      reached_tick_ = view.tick;
      reached_line_ = view.program_line;
      // Starts afresh for the next zone, or an approach to the last one would pass for closeness
      // to this one. The line needs no reset, as it is read only once closest_tick_ is set again
      // with it.
      closest_ = std::numeric_limits<double>::infinity();
      closest_tick_ = 0;
      return;
    }
    // The moment the car came closest to the next one is where a missed
    // checkpoint was missed.
    if (distance < closest_ - kCloser) {
      // After a closest of 5.0, a distance of 4.9995 changes nothing and 4.998 is kept. The first
      // distance is always kept, being measured against infinity.
      closest_ = distance;
      closest_tick_ = view.tick;
      closest_line_ = view.program_line;
    }
  }
  GoalStatus Status(const TickView&, const FloorBytes&) const override {
    // Stays pending until the last zone is reached, since the car may still get there on a later
    // tick.
    GoalStatus status{
        next_ == zones_.size() ? GoalState::kMet : GoalState::kPending,
        FillTemplate(Translate("Tasks", "checkpoints {0} of {1}"),
                     {std::to_string(next_), std::to_string(zones_.size())})};
    status.reached = static_cast<int>(next_);
    return status;
  }
  GoalResult Finish(const TickView& last, const FloorBytes&) override {
    const bool passed = next_ == zones_.size();
    std::string words =
        FillTemplate(Translate("Tasks", "{0} of {1} checkpoints in order"),
                     {std::to_string(next_), std::to_string(zones_.size())});
    // Here next_ is below the number of zones, so it is a valid index. With one of three passed,
    // the margin is 1 - 3 = -2.
    if (!passed) {
      TickView at = last;
      std::string missed = FillTemplate(Translate("Tasks", "{0}, next '{1}'"),
                                        {words, zones_[next_]->name});
      // Still 0 when no tick was observed after the last checkpoint reached; the verdict then
      // keeps the run's last tick and line.
      if (closest_tick_ > 0) {
        at.tick = closest_tick_;
        at.program_line = closest_line_;
        missed =
            FillTemplate(Translate("Tasks", "{0}, {1} from it at the closest"),
                         {missed, UnitsWords(closest_)});
      }
      // The margin counts the checkpoints missed, 0 or less.
      GoalResult result = VerdictAt(
          false, missed,
          static_cast<double>(next_) - static_cast<double>(zones_.size()), at);
      result.reached = static_cast<int>(next_);
      return result;
    }
    TickView at = last;
    // A pass is placed at the tick the last zone was reached, not at the end of the run.
    at.tick = reached_tick_;
    at.program_line = reached_line_;
    // Every checkpoint passed leaves one to spare, so that a pass has a
    // margin above 0 as task check asks of a count.
    GoalResult result = VerdictAt(true, words, 1, at);
    result.reached = static_cast<int>(next_);
    return result;
  }

 private:
  std::vector<const Zone*> zones_;
  std::size_t next_ = 0;
  int64_t reached_tick_ = 0;
  int reached_line_ = -1;
  // The closest the car came to the next checkpoint since the last, and
  // when; 0 for not yet.
  double closest_ = std::numeric_limits<double>::infinity();
  int64_t closest_tick_ = 0;
  int closest_line_ = -1;
};

std::unique_ptr<GoalWatcher> Watch(const Goal& goal,
                                   const WatchContext& context) {
  std::vector<const Zone*> zones;
  for (const std::string& name : SpecOf<CheckpointsGoal>(goal).zones) {
    // FindZone gives null for an unknown name and the watcher follows the pointer untested, so
    // each name must exist in the setting.
    zones.push_back(FindZone(context.setting, name));
  }
  return std::make_unique<CheckpointWatcher>(std::move(zones));
}

std::string Words(const Goal& goal) {
  std::string names;
  for (const std::string& name : SpecOf<CheckpointsGoal>(goal).zones) {
    // The names A and B become 'A', 'B'.
    names += (names.empty() ? "'" : ", '") + name + "'";
  }
  return FillTemplate(Translate("Tasks", "pass {0} in order"), {names});
}

std::vector<ZoneUse> Zones(const Goal& goal) {
  std::vector<ZoneUse> uses;
  for (const std::string& name : SpecOf<CheckpointsGoal>(goal).zones) {
    // The size is read before the zone is added, so the first gets number 1 and the second 2.
    // ZoneRolesOf fills in the goal.
    uses.push_back(
        {name, ZoneRole::kCheckpoint, static_cast<int>(uses.size()) + 1});
  }
  return uses;
}

bool NeedsMoving(const Goal&) { return true; }

}  // namespace

const GoalKind& CheckpointsGoal::Kind() {
  // With any_when left false, a goal of this kind cannot choose another time to be judged.
  static const GoalKind kind{.name = "checkpoints",
                             .when = WhenJudged::kEver,
                             .keys = {"zones"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words,
                             .needs_moving = NeedsMoving,
                             .zones = Zones};
  return kind;
}

}  // namespace varnock
