// The LEDs in a state, anywhere or in a zone.
#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/goals/state_watcher.h"
#include "tasks/task_fields.h"
#include "tasks/zone_geometry.h"

namespace varnock {
namespace {

GoalSpec Read(const TaskFields& fields) {
  LedGoal spec;
  spec.zone = fields.Text("zone");
  spec.hold_ticks = fields.Whole("hold", 1, 1, 10'000'000);
  if (fields.Has("leds")) {
    const toml::array& leds = fields.Array("leds");
    // The loop below reads three entries and dereferences each, so the length has to be settled
    // first.
    if (leds.size() != 3)
      fields.Fail(
          "leds",
          Translate(
              "Tasks",
              "leds lists LED0, LED1 and LED2: 1 lit, 0 dark, -1 either"));
    for (std::size_t i = 0; i < 3; ++i) {
      // Minus one leaves that LED out of the judging; 1 wants it lit and 0 wants it dark.
      spec.leds[i] =
          static_cast<int>(fields.WholeOf(*leds.get(i), "an LED", -1, 1));
    }
  }
  NeedGoalKey(fields, "leds", "leds = [1, 0, -1]");
  return spec;
}

// LED0 comes first, so LED0 and LED2 lit with LED1 dark reads as 101.
std::string LedWords(const std::array<bool, 3>& leds) {
  std::string bits;
  for (const bool lit : leds) bits += lit ? '1' : '0';
  return FillTemplate(Translate("Tasks", "LEDs {0}"), {bits});
}

std::unique_ptr<GoalWatcher> Watch(const Goal& goal,
                                   const WatchContext& context) {
  const LedGoal& spec = SpecOf<LedGoal>(goal);
  // A null zone means the LEDs count anywhere. Both functions below keep this pointer, so the zone
  // it points to must outlive the watcher.
  const Zone* zone =
      spec.zone.empty() ? nullptr : FindZone(context.setting, spec.zone);
  return std::make_unique<StateWatcher>(
      // The LED statement that set what the LEDs ended as is the one to
      // change.
      StateRule{goal.when, false, spec.hold_ticks, MissedAt::kLastChange},
      [&spec, zone](const TickView& view) {
        // The value counts failed conditions, 0 when all hold. With leds = [1, 0, -1] and the LEDs
        // at 1, 1, 0, only LED1 misses, giving 1; a car outside the zone makes it 2.
        double misses = 0;
        for (std::size_t i = 0; i < 3; ++i) {
          // The test for -1 has to come first: compared as a wanted state it would act like 0, and
          // a lit LED would count as a miss.
          if (spec.leds[i] >= 0 && view.leds[i] != (spec.leds[i] == 1)) {
            ++misses;
          }
        }
        // Only a distance above zero is outside, so a car exactly on the edge counts as in the
        // zone.
        if (zone && SignedZoneDistance(*zone, view.car) > 0) ++misses;
        return misses;
      },
      // The value says only how many conditions failed: the words tell the
      // LEDs as they were.
      [zone](double, const TickView& view) {
        std::string words = LedWords(view.leds);
        // This is the same test as in the count, so the words name the zone exactly when it added
        // a miss; change the two together.
        if (zone && SignedZoneDistance(*zone, view.car) > 0) {
          words = FillTemplate(Translate("Tasks", "{0} outside zone '{1}'"),
                               {words, zone->name});
        }
        return words;
      });
}

std::string Words(const Goal&) { return Translate("Tasks", "set the LEDs"); }

// The name is passed on even when the goal gives no zone, so ZoneInRole has to cope with an empty
// one.
std::vector<ZoneUse> Zones(const Goal& goal) {
  return ZoneInRole(SpecOf<LedGoal>(goal).zone, ZoneRole::kTarget);
}

}  // namespace

// No margin or room is set here: the watched value is a whole number of misses, with no degrees of
// nearly right.
const GoalKind& LedGoal::Kind() {
  static const GoalKind kind{.name = "led",
                             .when = WhenJudged::kEnd,
                             .any_when = true,
                             .keys = {"leds", "zone", "hold"},
                             .read = Read,
                             .watch = Watch,
                             .words = Words,
                             .zones = Zones};
  return kind;
}

}  // namespace varnock
