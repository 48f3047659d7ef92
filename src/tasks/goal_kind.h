#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tasks/goal_kinds.h"
#include "tasks/task.h"

namespace varnock {

class GoalWatcher;
class TaskFields;

/// What a goal's watcher may look at besides its goal.
struct WatchContext {
  const TaskSetting& setting;
  /// The run stops after this many ticks.
  int64_t tick_limit = 0;
  /// The arena's walls' names, in order.
  const std::vector<std::string>& wall_names;
};

/// What a goal is checked against in one setting it is judged in, when the
/// task file is read.
struct SettingCheck {
  /// The setting, with its zones, walls and goals.
  const TaskSetting& setting;
  /// The goal's fields in the task file, for the place of a fault.
  const TaskFields& fields;
  /// The names of the setting's walls in the wall file's order; null when
  /// it has no wall file, or one that cannot be read yet (its run says
  /// why).
  const std::vector<std::string>* wall_names = nullptr;
};

/// One kind of goal: a row of the table of kinds. Each kind fills its row
/// in its own file under src/tasks/goals, and its spec's Kind() returns it.
struct GoalKind {
  /// Its name in the task file: kind = "reach".
  std::string_view name;
  /// When it is judged unless the goal says when.
  WhenJudged when = WhenJudged::kEnd;
  /// Whether a goal may say when it is judged; else it is judged at its
  /// kind's when alone.
  bool any_when = false;
  /// The keys it reads beyond those every goal has.
  std::vector<std::string_view> keys;
  /// Reads its keys into its spec and fails at what it cannot do without;
  /// the keys were checked against its list.
  GoalSpec (*read)(const TaskFields& fields) = nullptr;
  /// A watcher of the goal for one run; the zones it names are in the
  /// context's setting. goal and context must outlive it.
  std::unique_ptr<GoalWatcher> (*watch)(const Goal& goal,
                                        const WatchContext& context) = nullptr;
  /// Words for the pupil when the goal has no text of its own.
  std::string (*words)(const Goal& goal) = nullptr;
  /// Whether a solution must pass it with a margin (task check).
  bool needs_margin = false;
  /// The room the goal leaves in a setting, in its margin's unit: a
  /// solution that passes by less than a tenth of it, or a wrong program
  /// that fails by less, is near the edge (task check warns). Null for a
  /// goal met or missed with no degree between.
  double (*room)(const Goal& goal, const TaskSetting& setting) = nullptr;
  /// Whether the car must move to meet the goal, so that a car standing
  /// still that meets it shows a fault of the task (task check warns);
  /// null for a goal a car may keep by standing still.
  bool (*needs_moving)(const Goal& goal) = nullptr;
  /// The zones it names and what for (goal left 0); null for none.
  std::vector<ZoneUse> (*zones)(const Goal& goal) = nullptr;
  /// The line it asks the pen for; null for none.
  const std::vector<TaskPoint>* (*line)(const Goal& goal) = nullptr;
  /// Fails at what the goal names that a setting lacks, beyond its zones
  /// (which every kind's are checked); null for nothing more.
  void (*check)(const Goal& goal, const SettingCheck& context) = nullptr;
};

/// The row of a goal's kind.
const GoalKind& KindOf(const Goal& goal);

/// Every kind, in the order of GoalSpec's alternatives.
const std::vector<const GoalKind*>& AllGoalKinds();

/// Fails at the goal's kind unless the key is there: "this goal needs
/// zone = \"NAME\"".
void NeedGoalKey(const TaskFields& fields, std::string_view key,
                 std::string_view example);

/// Fails at the goal's kind: "this goal needs " and what.
[[noreturn]] void FailGoalNeeds(const TaskFields& fields,
                                std::string_view what);

/// Fails unless a goal that must name a zone has a zone key, read as
/// zone, and zone is not empty.
void NeedZoneName(const TaskFields& fields, const std::string& zone);

/// The use of a zone in one role: none when zone is "" (anywhere).
std::vector<ZoneUse> ZoneInRole(const std::string& zone, ZoneRole role);

/// The goal's spec of kind Spec; the goal must be of that kind.
template <typename Spec>
const Spec& SpecOf(const Goal& goal) {
  return std::get<Spec>(goal.spec);
}

}  // namespace varnock
