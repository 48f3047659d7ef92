/*
 * Works out from a task's goals what each zone is used for and which lines are to be drawn. Both
 * functions pass over hidden goals unless asked for them. The uses match zones place by place,
 * while the lines are pointers into the task, which must outlive them unchanged.
 */
#include "tasks/goal_places.h"

#include <algorithm>

namespace varnock {

std::vector<ZoneUse> ZoneUsesOf(const Task& task,
                                const std::vector<Zone>& zones,
                                bool hidden_too) {
  std::vector<ZoneUse> uses(zones.size());
  for (std::size_t z = 0; z < zones.size(); ++z) {
    ZoneUse& use = uses[z];
    for (std::size_t g = 0; g < task.goals.size(); ++g) {
      const Goal& goal = task.goals[g];
      if (goal.hidden && !hidden_too) continue;
      if (goal.kind == GoalKind::kCheckpoints) {
        const auto it =
            std::find(goal.zones.begin(), goal.zones.end(), zones[z].name);
        if (it == goal.zones.end()) continue;
        use.role = ZoneRole::kCheckpoint;
        // Counted from 1, and the first match is taken: a zone listed second and fourth gets 2.
        use.checkpoint = static_cast<int>(it - goal.zones.begin()) + 1;
        use.goal = g;
      } else if (goal.zone == zones[z].name) {
        if (goal.kind == GoalKind::kAvoid) {
          use.role = ZoneRole::kAvoid;
        } else if (use.role == ZoneRole::kWatched) {
          // Replaces only kWatched, so an avoid or checkpoint role set by an earlier goal stays.
          use.role = ZoneRole::kTarget;
        }
      }
    }
  }
  return uses;
}

std::vector<const std::vector<TaskPoint>*> LinesToDraw(const Task& task,
                                                       bool hidden_too) {
  std::vector<const std::vector<TaskPoint>*> lines;
  for (const Goal& goal : task.goals) {
    if (goal.kind == GoalKind::kDrawing && (hidden_too || !goal.hidden)) {
      lines.push_back(&goal.path);
    }
  }
  return lines;
}

}  // namespace varnock
