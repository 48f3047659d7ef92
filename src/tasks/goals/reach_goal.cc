// The car in a zone: at the end, at some tick for hold ticks in a row, or
// at every tick.
#include <algorithm>
#include <cmath>

#include "base/translation.h"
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

// Which way the zone lies from the car as it stood: ahead, behind or to a
// side, by quarters round its heading.
std::string WayWords(const Zone& zone, const TickView& view) {
  const TaskPoint to = NearestZonePoint(zone, view.car);
  // Compass degrees: 0 up the arena (towards -y), 90 to the right.
  const double bearing =
      std::atan2(to.x - view.car.x, view.car.y - to.y) * 180 / M_PI;
  double turn = std::fmod(bearing - view.heading, 360.0);
  if (turn >= 180) turn -= 360;
  if (turn < -180) turn += 360;
  if (std::abs(turn) <= 45) return Translate("Tasks", "ahead of the car");
  if (std::abs(turn) >= 135) return Translate("Tasks", "behind the car");
  return turn > 0 ? Translate("Tasks", "to the car's right")
                  : Translate("Tasks", "to the car's left");
}

std::string ZoneWords(double distance, const Zone& zone, const TickView& view) {
  if (distance <= 0) {
    return FillTemplate(
        Translate("Tasks", "inside zone '{0}' ({1} from its edge)"),
        {zone.name, UnitsWords(-distance)});
  }
  return FillTemplate(Translate("Tasks", "{0} from zone '{1}', {2}"),
                      {UnitsWords(distance), zone.name, WayWords(zone, view)});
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
      [&zone](double value, const TickView& view) {
        return ZoneWords(value, zone, view);
      },
      [](double closest) {
        return closest <= 0
                   ? Translate("Tasks", "after being inside it")
                   : FillTemplate(Translate("Tasks", "{0} at its closest"),
                                  {UnitsWords(closest)});
      });
}

std::string Words(const Goal& goal) {
  const ReachGoal& spec = SpecOf<ReachGoal>(goal);
  return spec.stopped ? FillTemplate(Translate("Tasks", "stop in zone '{0}'"),
                                     {spec.zone})
                      : FillTemplate(Translate("Tasks", "reach zone '{0}'"),
                                     {spec.zone});
}

std::vector<ZoneUse> Zones(const Goal& goal) {
  return ZoneInRole(SpecOf<ReachGoal>(goal).zone, ZoneRole::kTarget);
}

// As deep as the car can be inside: a circle's radius, half a rectangle's
// shorter side.
double Room(const Goal& goal, const TaskSetting& setting) {
  const Zone* zone = FindZone(setting, SpecOf<ReachGoal>(goal).zone);
  if (zone == nullptr) return 0;
  if (zone->circle) return zone->radius;
  return std::min(zone->second.x - zone->first.x,
                  zone->second.y - zone->first.y) /
         2;
}

// Staying in a zone all the time asks the car to keep still, if anything.
bool NeedsMoving(const Goal& goal) { return goal.when != WhenJudged::kAlways; }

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
                             .room = Room,
                             .needs_moving = NeedsMoving,
                             .zones = Zones};
  return kind;
}

}  // namespace varnock
