/*
 * Edits the goals of the chosen task directly in its TOML tree, along with the path points and
 * checkpoints inside them. Callers count goals from 0, while a variant's change names a goal by
 * its place from 1 or by its name, so removing or moving a goal also rewrites those references.
 * Checkpoints are zones of the task listed by name in a goal, so adding or removing one touches
 * both lists. Edits finish with Changed(), which rebuilds the sketch from the tree.
 */
#include <algorithm>
#include <utility>

#include "tasks/goal_kind.h"
#include "tasks/task_editor_model.h"
#include "tasks/task_editor_tables.h"

namespace varnock {

// --- Goals ------------------------------------------------------------------

TomlTable* TaskEditorModel::GoalTable(std::size_t goal) {
  TomlArray* list = ListOf(TaskTable(), "goal");
  if (list == nullptr || goal >= list->size()) return nullptr;
  return AsTable((*list)[goal]);
}

const TomlTable* TaskEditorModel::GoalTable(std::size_t goal) const {
  const std::vector<const TomlTable*> goals = TablesOf(FindTaskArray("goal"));
  return goal < goals.size() ? goals[goal] : nullptr;
}

// The zone is written only under a key that the kind knows, as one name or as a list of one. For
// an unknown kind the table holds nothing but the kind.
std::size_t TaskEditorModel::AddGoal(std::string_view kind,
                                     const std::string& zone) {
  TomlTable table;
  table.Set("kind", std::string(kind));
  const GoalKind* row = KindNamed(kind);
  const auto has = [row](std::string_view key) {
    return row != nullptr && std::find(row->keys.begin(), row->keys.end(),
                                       key) != row->keys.end();
  };
  if (!zone.empty() && has("zone")) table.Set("zone", zone);
  if (!zone.empty() && has("zones")) table.Set("zones", TomlArray{zone});
  TomlArray& goals = TaskArray("goal");
  goals.push_back(std::move(table));
  Changed();
  return goals.size() - 1;
}

void TaskEditorModel::RemoveGoal(std::size_t goal) {
  TomlTable* table = GoalTable(goal);
  if (table == nullptr) return;
  // Copied now, because the table is gone after the erase and the variants are searched for this
  // name below.
  const std::string name = TextOf(*table, "name");
  TomlArray& goals = TaskArray("goal");
  goals.erase(goals.begin() + static_cast<std::ptrdiff_t>(goal));
  DropEmptyList(TaskTable(), "goal");
  // A variant's change names a goal by its place from 1, or by its name.
  const auto place = static_cast<int64_t>(goal) + 1;
  ForEachTable(TaskTable(), "variant", [&](TomlTable& variant) {
    TomlArray* changes = ListOf(variant, "goal");
    if (changes == nullptr) return;
    // Changes to the removed goal must go before the later places are lowered. When goal 2 of 4 is
    // removed, its changes are erased, then 3 becomes 2 and 4 becomes 3; the other way round, the
    // changes of the old goal 3 would be erased as well.
    std::erase_if(*changes, [&](const TomlValue& change) {
      const TomlTable* t = AsTable(change);
      const TomlValue* ref = t ? t->Find("goal") : nullptr;
      return ref != nullptr && (*ref == TomlValue(place) ||
                                (!name.empty() && *ref == TomlValue(name)));
    });
    ForEachTable(variant, "goal", [&](TomlTable& change) {
      TomlValue* ref = change.Find("goal");
      if (const int64_t* at = ref ? ref->As<int64_t>() : nullptr;
          at && *at > place) {
        *ref = *at - 1;
      }
    });
    DropEmptyList(variant, "goal");
  });
  Changed();
}

void TaskEditorModel::MoveGoal(std::size_t goal, int delta) {
  // Signed, so that moving the first goal up gives -1 and is refused instead of wrapping to a huge
  // index.
  const std::ptrdiff_t to = static_cast<std::ptrdiff_t>(goal) + delta;
  TomlArray& goals = TaskArray("goal");
  if (goal >= goals.size() || to < 0 ||
      to >= static_cast<std::ptrdiff_t>(goals.size())) {
    return;
  }
  std::swap(goals[goal], goals[static_cast<std::size_t>(to)]);
  const TomlValue from_place(static_cast<int64_t>(goal) + 1);
  const TomlValue to_place(static_cast<int64_t>(to) + 1);
  // The two goals trade places, and so do the numbers that point at them: moving goal 0 down by
  // one turns 1 into 2 and 2 into 1. References by name still hold and are left alone.
  ForEachTable(TaskTable(), "variant", [&](TomlTable& variant) {
    ForEachTable(variant, "goal", [&](TomlTable& change) {
      TomlValue* ref = change.Find("goal");
      if (ref == nullptr) return;
      // One chain of tests, since a second separate test would turn a number just changed back
      // again.
      if (*ref == from_place) {
        *ref = to_place;
      } else if (*ref == to_place) {
        *ref = from_place;
      }
    });
  });
  Changed();
}

const TomlValue* TaskEditorModel::GoalValue(std::size_t goal,
                                            std::string_view key) const {
  const TomlTable* table = GoalTable(goal);
  return table ? table->Find(key) : nullptr;
}

void TaskEditorModel::SetGoalValue(std::size_t goal, std::string_view key,
                                   std::optional<TomlValue> value) {
  TomlTable* table = GoalTable(goal);
  // The kind decides which other keys make sense, so it is not changed through here.
  if (table == nullptr || key == "kind") return;
  if (!value) {
    table->Remove(key);
    Changed();
    return;
  }
  // The place of a new key in the file: the common keys first, then those of the kind, then the
  // ones about grading and hints. An unknown kind simply adds none in the middle.
  std::vector<std::string_view> order = {"kind", "name", "text"};
  if (const GoalKind* kind = KindNamed(TextOf(*table, "kind"))) {
    order.insert(order.end(), kind->keys.begin(), kind->keys.end());
  }
  order.insert(order.end(), {"when", "points", "hidden", "hints"});
  table->SetInOrder(key, std::move(*value), order);
  Changed();
}

// The goal must exist, as its table is used without a test; callers check that first. A missing
// value, or one that is not a list, is replaced by an empty list.
TomlArray& TaskEditorModel::GoalList(std::size_t goal, std::string_view key) {
  TomlValue* value = GoalTable(goal)->Find(key);
  if (value == nullptr || value->As<TomlArray>() == nullptr) {
    SetGoalValue(goal, key, TomlArray{});
    // Looked up again because the value now lives in the table, not where the old pointer led.
    value = GoalTable(goal)->Find(key);
  }
  return *value->As<TomlArray>();
}

void TaskEditorModel::AddPathPoint(std::size_t goal, TaskPoint point) {
  if (GoalTable(goal) == nullptr) return;
  TomlArray pair = {TomlNumber(point.x), TomlNumber(point.y)};
  // The point goes in as one nested pair, not as two numbers in the path itself.
  GoalList(goal, "path").emplace_back(std::move(pair));
  Changed();
}

void TaskEditorModel::SetPathPoint(std::size_t goal, std::size_t index,
                                   TaskPoint point) {
  if (GoalTable(goal) == nullptr) return;
  TomlArray& path = GoalList(goal, "path");
  if (index >= path.size()) return;
  path[index] = TomlArray{TomlNumber(point.x), TomlNumber(point.y)};
  Changed();
}

void TaskEditorModel::RemovePathPoint(std::size_t goal, std::size_t index) {
  if (GoalTable(goal) == nullptr) return;
  TomlArray& path = GoalList(goal, "path");
  if (index >= path.size()) return;
  path.erase(path.begin() + static_cast<std::ptrdiff_t>(index));
  Changed();
}

// Returns the index of the new zone in the task, not its position among the goal's checkpoints.
std::size_t TaskEditorModel::AddCheckpoint(std::size_t goal, TaskPoint point) {
  if (GoalTable(goal) == nullptr) return 0;
  Zone zone;
  zone.circle = true;
  zone.first = point;
  zone.radius = kCheckpointRadius;
  // The number comes from the goal's list, so a goal with two zones asks for a name built on
  // "checkpoint 3".
  zone.name = FreeZoneName("checkpoint " +
                           std::to_string(GoalList(goal, "zones").size() + 1));
  const std::size_t index = AddZone(zone);
  // The list is fetched afresh after AddZone has changed the tree, rather than kept from before.
  GoalList(goal, "zones").push_back(zone.name);
  Changed();
  return index;
}

void TaskEditorModel::MoveCheckpoint(std::size_t goal, std::size_t index,
                                     int delta) {
  if (GoalTable(goal) == nullptr) return;
  TomlArray& zones = GoalList(goal, "zones");
  const std::ptrdiff_t to = static_cast<std::ptrdiff_t>(index) + delta;
  if (index >= zones.size() || to < 0 ||
      to >= static_cast<std::ptrdiff_t>(zones.size())) {
    return;
  }
  // Only the order of the names changes; the zones stay where they are.
  std::swap(zones[index], zones[static_cast<std::size_t>(to)]);
  Changed();
}

void TaskEditorModel::RemoveCheckpoint(std::size_t goal, std::size_t index) {
  if (GoalTable(goal) == nullptr) return;
  TomlArray& zones = GoalList(goal, "zones");
  if (index >= zones.size()) return;
  // Copied before the erase destroys it. An entry that is not a text gives an empty name.
  const std::string name = zones[index].As<std::string>()
                               ? *zones[index].As<std::string>()
                               : std::string();
  zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(index));
  // Asked after the erase and over every goal, this one included, because it may list the same
  // zone twice or another goal may share it.
  const std::vector<const TomlTable*> goals = TablesOf(FindTaskArray("goal"));
  const bool named =
      std::any_of(goals.begin(), goals.end(),
                  [&](const TomlTable* g) { return GoalNames(*g, name); });
  // A zone that is still named by a goal stays in the task, and only its entry in this list is
  // gone.
  if (!named) {
    const std::vector<const TomlTable*> tables =
        TablesOf(FindTaskArray("zone"));
    for (std::size_t z = 0; z < tables.size(); ++z) {
      if (TextOf(*tables[z], "name") == name) {
        RemoveZone(z);
        return;
      }
    }
  }
  Changed();
}

}  // namespace varnock
