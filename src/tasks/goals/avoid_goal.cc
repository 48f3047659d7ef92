// The car never in a zone.
#include <cstddef>

#include "base/translation.h"
#include "simulation/car_layout.h"
#include "tasks/goal_kind.h"
#include "tasks/goals/state_watcher.h"
#include "tasks/task_fields.h"
#include "tasks/verdict_words.h"
#include "tasks/zone_geometry.h"

namespace varnock {
namespace {

GoalSpec Read(const TaskFields& fields) {
  AvoidGoal spec;
  spec.zone = fields.Text("zone");
  NeedZoneName(fields, spec.zone);
  return spec;
}

std::unique_ptr<GoalWatcher> Watch(const Goal& goal,
                                   const WatchContext& context) {
  const Zone& zone = *FindZone(context.setting, SpecOf<AvoidGoal>(goal).zone);
  // Measured as the depth inside, so that the car's closest approach is
  // the worst value; the 1 makes the zone's very edge count as inside.
  return std::make_unique<StateWatcher>(
      StateRule{goal.when},
      [&zone](const TickView& view) {
        const double d = SignedZoneDistance(zone, view.car);
        return d <= 0 ? 1 - d : -d;
      },
      [name = zone.name](double value, const TickView&) {
        if (value > 0)
          return FillTemplate(Translate("Tasks", "entered zone '{0}'"), {name});
        return FillTemplate(Translate("Tasks", "kept {0} from zone '{1}'"),
                            {UnitsWords(-value), name});
      });
}

std::string Words(const Goal& goal) {
  return FillTemplate(Translate("Tasks", "keep out of zone '{0}'"),
                      {SpecOf<AvoidGoal>(goal).zone});
}

std::vector<ZoneUse> Zones(const Goal& goal) {
  return ZoneInRole(SpecOf<AvoidGoal>(goal).zone, ZoneRole::kAvoid);
}

// A car that passes a zone by less than a tenth of its own radius has
// nearly touched it.
double Room(const Goal&, const TaskSetting&) {
  return kCarLayout[static_cast<std::size_t>(CarPart::kCarBody)].size.x;
}

}  // namespace

const GoalKind& AvoidGoal::Kind() {
  static const GoalKind kind{.name = "avoid",
                             .when = WhenJudged::kAlways,
                             .any_when = true,
                             .keys = {"zone"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words,
                             .needs_margin = true,
                             .room = Room,
                             .zones = Zones};
  return kind;
}

}  // namespace varnock
