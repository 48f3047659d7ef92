// The car in a zone: at the end, at some tick for hold ticks in a row, or
// at every tick.
#include "tasks/goal_kind.h"
#include "tasks/goals/state_watcher.h"
#include "tasks/task_fields.h"
#include "tasks/verdict_words.h"
#include "tasks/zone_geometry.h"

namespace varnock {
namespace {

GoalSpec Read(const TaskFields& fields) {
  ReachGoal spec;
  spec.zone = fields.Text("zone");
  spec.stopped = fields.Flag("stopped");
  spec.hold_ticks = fields.Whole("hold", 1, 1, 10'000'000);
  NeedZoneName(fields, spec.zone);
  return spec;
}

std::string ZoneWords(double distance, const std::string& name) {
  if (distance <= 0) {
    return "inside zone '" + name + "' (" + UnitsWords(-distance) +
           " from its edge)";
  }
  return UnitsWords(distance) + " from zone '" + name + "'";
}

std::unique_ptr<GoalWatcher> Watch(const Goal& goal,
                                   const WatchContext& context) {
  const ReachGoal& spec = SpecOf<ReachGoal>(goal);
  const Zone& zone = *FindZone(context.setting, spec.zone);
  return std::make_unique<StateWatcher>(
      StateRule{goal.when, spec.stopped, spec.hold_ticks},
      [&zone](const TickView& view) {
        return SignedZoneDistance(zone, view.car);
      },
      [name = zone.name](double value) { return ZoneWords(value, name); });
}

std::string Words(const Goal& goal) {
  const ReachGoal& spec = SpecOf<ReachGoal>(goal);
  return (spec.stopped ? "stop in zone '" : "reach zone '") + spec.zone + "'";
}

std::vector<ZoneUse> Zones(const Goal& goal) {
  return ZoneInRole(SpecOf<ReachGoal>(goal).zone, ZoneRole::kTarget);
}

}  // namespace

const GoalKind& ReachGoal::Kind() {
  static const GoalKind kind{.name = "reach",
                             .when = WhenJudged::kEnd,
                             .any_when = true,
                             .keys = {"zone", "stopped", "hold"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words,
                             .needs_margin = true,
                             .zones = Zones};
  return kind;
}

}  // namespace varnock
