/*
 * Edits the starts and zones of a task directly in its TOML tree, calling Changed() once the tree
 * or the chosen start has been altered. A start is an index into the task's "variant" list; while
 * there is no such list, index 0 means the task's own "start". Zones are edited by index in the
 * task's "zone" list but matched by name elsewhere, because variants may hold zones of their own
 * and goals refer to zones by name. Renaming or removing a zone therefore also walks the variants.
 */
#include <set>

#include "tasks/task_editor_model.h"
#include "tasks/task_editor_tables.h"

namespace varnock {

// --- Starts -----------------------------------------------------------------

void TaskEditorModel::ChooseStart(std::size_t start) {
  if (start >= sketch_.starts.size()) return;
  state_.start = start;
  Changed();
}

// Null also means that the task has no variants, which SetStartPose relies on to fall back to the
// task's own start.
TomlTable* TaskEditorModel::VariantTable(std::size_t start) {
  TomlArray* list = ListOf(TaskTable(), "variant");
  if (list == nullptr || start >= list->size()) return nullptr;
  return AsTable((*list)[start]);
}

// The first call on a task without variants adds two: "start 1", which holds nothing but its name,
// and "start 2" with the given pose. The new one is chosen, so the call returns 1.
std::size_t TaskEditorModel::AddStart(const StartPose& pose) {
  TomlArray& variants = TaskArray("variant");
  std::set<std::string> names;
  for (const TomlTable* variant : TablesOf(&variants)) {
    names.insert(TextOf(*variant, "name"));
  }
  const auto free_name = [&names] {
    for (int n = 1;; ++n) {
      const std::string name = "start " + std::to_string(n);
      // The insert both tests and reserves the name, so a second call in the same AddStart cannot
      // hand it out again.
      if (names.insert(name).second) return name;
    }
  };
  if (variants.empty()) {
    // The task's own start becomes the first variant's, which inherits it.
    TomlTable first;
    first.Set("name", free_name());
    variants.push_back(std::move(first));
  }
  TomlTable added;
  added.Set("name", free_name());
  added.Set("start", StartTable(pose));
  variants.push_back(std::move(added));
  state_.start = variants.size() - 1;
  Changed();
  return state_.start;
}

void TaskEditorModel::SetStartPose(std::size_t start, const StartPose& pose) {
  if (TomlTable* variant = VariantTable(start)) {
    variant->SetInOrder("start", StartTable(pose), kVariantOrder);
  } else if (start == 0) {
    // Only index 0 can stand for the task's own start; a higher index without a variant has no
    // table to write to.
    TaskTable().SetInOrder("start", StartTable(pose), kTaskOrder);
  }
  Changed();
}

bool TaskEditorModel::RenameStart(std::size_t start, const std::string& name) {
  TomlTable* variant = VariantTable(start);
  if (variant == nullptr || name.empty()) return false;
  for (const TomlTable* other : TablesOf(FindTaskArray("variant"))) {
    // Compared by address, so a start may be given the name it already has, while a name held by
    // another variant is refused.
    if (other != variant && TextOf(*other, "name") == name) return false;
  }
  variant->Set("name", name);
  Changed();
  return true;
}

void TaskEditorModel::RemoveStart(std::size_t start) {
  // A non-null table proves that the list exists and the index lies in it, which the erase below
  // needs.
  if (VariantTable(start) == nullptr) return;
  TomlArray& variants = TaskArray("variant");
  variants.erase(variants.begin() + static_cast<std::ptrdiff_t>(start));
  DropEmptyList(TaskTable(), "variant");
  // Keeps the choice on the same start when an earlier one goes, and moves it to the one before
  // when the chosen one goes. With start 2 chosen, removing 0 or 2 gives 1, and removing 3 leaves
  // 2.
  if (state_.start > 0 && state_.start >= start) --state_.start;
  Changed();
}

// --- Zones ------------------------------------------------------------------

TomlTable* TaskEditorModel::ZoneTable(std::size_t zone) {
  TomlArray* list = ListOf(TaskTable(), "zone");
  if (list == nullptr || zone >= list->size()) return nullptr;
  return AsTable((*list)[zone]);
}

// A free wanted name comes back unchanged, which RenameZone uses as its test for a taken name. If
// "yard" is taken the result is "yard 1", then "yard 2"; an empty wish gives "zone 1" even when no
// zone exists.
std::string TaskEditorModel::FreeZoneName(const std::string& wanted) const {
  std::set<std::string> names;
  for (const TomlTable* zone : TablesOf(FindTaskArray("zone"))) {
    names.insert(TextOf(*zone, "name"));
  }
  if (!wanted.empty() && !names.count(wanted)) return wanted;
  const std::string stem = wanted.empty() ? "zone" : wanted;
  for (int n = 1;; ++n) {
    const std::string name = stem + " " + std::to_string(n);
    if (!names.count(name)) return name;
  }
}

std::size_t TaskEditorModel::AddZone(const Zone& zone) {
  TomlTable table;
  table.Set("name", FreeZoneName(zone.name));
  table = ZoneShapeTable(std::move(table), zone);
  if (zone.paint) table.SetInOrder("paint", *zone.paint, kZoneOrder);
  TomlArray& zones = TaskArray("zone");
  zones.push_back(std::move(table));
  Changed();
  return zones.size() - 1;
}

void TaskEditorModel::SetZoneShape(std::size_t zone, const Zone& shape) {
  TomlTable* table = ZoneTable(zone);
  if (table == nullptr) return;
  const std::string name = TextOf(*table, "name");
  // When the chosen variant has its own zone of this name, that table takes the shape and the
  // task's zone stays as it was.
  if (TomlTable* variant = VariantTable(state_.start)) {
    ForEachTable(*variant, "zone", [&](TomlTable& own) {
      if (TextOf(own, "name") == name) table = &own;
    });
  }
  *table = ZoneShapeTable(std::move(*table), shape);
  Changed();
}

bool TaskEditorModel::RenameZone(std::size_t zone, const std::string& name) {
  TomlTable* table = ZoneTable(zone);
  // The zone's present name counts as taken too, so renaming it to itself returns false and
  // changes nothing.
  if (table == nullptr || name.empty() || FreeZoneName(name) != name) {
    return false;
  }
  // Copied before the table is overwritten, since the passes over goals and variants still search
  // for the old name.
  const std::string old = TextOf(*table, "name");
  table->Set("name", name);
  const auto rename_goals = [&](TomlTable& holder) {
    ForEachTable(holder, "goal",
                 [&](TomlTable& goal) { RenameInGoal(goal, old, name); });
  };
  rename_goals(TaskTable());
  ForEachTable(TaskTable(), "variant", [&](TomlTable& variant) {
    rename_goals(variant);
    ForEachTable(variant, "zone", [&](TomlTable& own) {
      if (TextOf(own, "name") == old) own.Set("name", name);
    });
  });
  Changed();
  return true;
}

void TaskEditorModel::SetZonePaint(std::size_t zone, std::optional<int> paint) {
  TomlTable* table = ZoneTable(zone);
  if (table == nullptr) return;
  // Having no paint is written as a missing key; a paint of 0 is still a value and is stored.
  if (paint) {
    table->SetInOrder("paint", *paint, kZoneOrder);
  } else {
    table->Remove("paint");
  }
  Changed();
}

void TaskEditorModel::RemoveZone(std::size_t zone) {
  TomlTable* table = ZoneTable(zone);
  if (table == nullptr) return;
  // Copied now because the erase destroys the table it is read from, and the variants are searched
  // for it afterwards.
  const std::string name = TextOf(*table, "name");
  TomlArray& zones = TaskArray("zone");
  zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(zone));
  DropEmptyList(TaskTable(), "zone");
  ForEachTable(TaskTable(), "variant", [&](TomlTable& variant) {
    if (TomlArray* own = ListOf(variant, "zone")) {
      // Entries that are no table are kept. Erasing here alters the variant's inner list, not the
      // list of variants being walked.
      std::erase_if(*own, [&](const TomlValue& z) {
        return AsTable(z) != nullptr && TextOf(*AsTable(z), "name") == name;
      });
      DropEmptyList(variant, "zone");
    }
  });
  Changed();
}

}  // namespace varnock
