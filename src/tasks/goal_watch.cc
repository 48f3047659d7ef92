/*
 * Gives goal watchers their common helpers: it makes one through the row of the goal's kind,
 * stamps a verdict with a view's tick and program line, and looks up zones by name.
 */
#include "tasks/goal_watch.h"

namespace varnock {

std::unique_ptr<GoalWatcher> MakeGoalWatcher(const Goal& goal,
                                             const WatchContext& context) {
  return KindOf(goal).watch(goal, context);
}

GoalResult VerdictAt(bool passed, std::string measured, double margin,
                     const TickView& view) {
  return {passed, std::move(measured), margin, view.tick, view.program_line};
}

const Zone* FindZone(const TaskSetting& setting, const std::string& name) {
  for (const Zone& zone : setting.zones) {
    // Points into the setting, so it holds only while the setting's zones stay in place.
    if (zone.name == name) return &zone;
  }
  return nullptr;
}

}  // namespace varnock
