/*
 * Reads and builds the pieces of TOML tree that the task editor works with. The lookups treat a
 * missing key and a value of the wrong type alike, returning null or something empty instead of
 * failing, so callers can probe half-written lessons. The pointers they return lead into the
 * caller's tree and hold only until that part of it is changed. The builders return new tables by
 * value, and the key orders decide where SetInOrder puts a key.
 */
#include "tasks/task_editor_tables.h"

#include <algorithm>

namespace varnock {

const std::vector<std::string_view> kTaskOrder = {
    "id",     "title",    "text",  "hints", "hints_after", "show_solution_path",
    "walls",  "floor",    "start", "ticks", "seed",        "clock",
    "reco",   "solution", "wrong", "rules", "zone",        "goal",
    "variant"};
const std::vector<std::string_view> kVariantOrder = {
    "name", "walls", "floor", "start", "ticks",
    "seed", "clock", "reco",  "zone",  "goal"};
const std::vector<std::string_view> kZoneOrder = {"name", "rect", "circle",
                                                  "paint"};
const std::vector<std::string_view> kRulesOrder = {"forbid", "require",
                                                   "max_lines"};

const GoalKind* KindNamed(std::string_view name) {
  for (const GoalKind* kind : AllGoalKinds()) {
    if (kind->name == name) return kind;
  }
  return nullptr;
}

// A missing key, a value that is no text and an empty text all give "", so callers cannot tell
// them apart, and two tables without a name compare as having the same one.
std::string TextOf(const TomlTable& table, std::string_view key) {
  const TomlValue* value = table.Find(key);
  const std::string* text = value ? value->As<std::string>() : nullptr;
  return text ? *text : std::string();
}

// Cuts after the first marker: "a.toml:3:5: error: missing id" becomes "missing id". Text without
// the marker comes back whole. TaskFields::Fail and ParseTaskToml write the same marker, so the
// three must stay in step.
std::string FaultWords(const std::string& what) {
  const std::string_view marker = ": error: ";
  const std::size_t at = what.find(marker);
  return at == std::string::npos ? what : what.substr(at + marker.size());
}

TomlTable* AsTable(TomlValue& value) { return value.As<TomlTable>(); }
const TomlTable* AsTable(const TomlValue& value) {
  return value.As<TomlTable>();
}

// Positions in the result can differ from those in the list, since entries that are no table are
// skipped; do not use them as indices into the list.
std::vector<const TomlTable*> TablesOf(const TomlArray* array) {
  std::vector<const TomlTable*> tables;
  if (array == nullptr) return tables;
  for (const TomlValue& item : *array) {
    if (const TomlTable* table = AsTable(item)) tables.push_back(table);
  }
  return tables;
}

const TomlArray* ArrayOf(const TomlTable& table, std::string_view key) {
  const TomlValue* value = table.Find(key);
  return value ? value->As<TomlArray>() : nullptr;
}

TomlArray* ListOf(TomlTable& table, std::string_view key) {
  TomlValue* value = table.Find(key);
  return value ? value->As<TomlArray>() : nullptr;
}

TomlArray& MadeArray(TomlTable& table, std::string_view key,
                     const std::vector<std::string_view>& order) {
  TomlValue* value = table.Find(key);
  if (value == nullptr || value->As<TomlArray>() == nullptr) {
    // Whatever other kind of value stood under the key is replaced here.
    table.SetInOrder(key, TomlArray{}, order);
    // Looked up again because the earlier pointer was null or led to the value just replaced.
    value = table.Find(key);
  }
  return *value->As<TomlArray>();
}

// Any reference to the list is dead once the key is removed, so callers must be done with it. A
// value that is no list stays.
void DropEmptyList(TomlTable& table, std::string_view key) {
  const TomlArray* array = ArrayOf(table, key);
  if (array != nullptr && array->empty()) table.Remove(key);
}

TomlTable StartTable(const StartPose& pose) {
  TomlTable start;
  start.inline_table = true;
  start.Set("x", TomlNumber(pose.at.x));
  start.Set("y", TomlNumber(pose.at.y));
  start.Set("heading", TomlNumber(pose.heading));
  return start;
}

std::optional<StartPose> StartOf(const TomlTable& table) {
  const TomlValue* value = table.Find("start");
  const TomlTable* start = value ? AsTable(*value) : nullptr;
  if (start == nullptr) return std::nullopt;
  const auto number = [start](std::string_view key) {
    const TomlValue* v = start->Find(key);
    // A missing coordinate counts as 0, so a start of {x = 2} reads as the point (2, 0) with
    // heading 0.
    return v ? v->NumberOr(0) : 0.0;
  };
  return StartPose{{number("x"), number("y")}, number("heading")};
}

// Takes the table by value and returns it, so its other keys, such as name and paint, survive. The
// other shape's key is removed first, so a zone never keeps both "rect" and "circle".
TomlTable ZoneShapeTable(TomlTable table, const Zone& shape) {
  if (shape.circle) {
    table.Remove("rect");
    table.SetInOrder(
        "circle",
        TomlArray{TomlNumber(shape.first.x), TomlNumber(shape.first.y),
                  TomlNumber(shape.radius)},
        kZoneOrder);
  } else {
    table.Remove("circle");
    // The corners may come in any order and are written lowest first: (5, 1) and (2, 4) become [2,
    // 1, 5, 4].
    table.SetInOrder(
        "rect",
        TomlArray{TomlNumber(std::min(shape.first.x, shape.second.x)),
                  TomlNumber(std::min(shape.first.y, shape.second.y)),
                  TomlNumber(std::max(shape.first.x, shape.second.x)),
                  TomlNumber(std::max(shape.first.y, shape.second.y))},
        kZoneOrder);
  }
  return table;
}

void RenameInGoal(TomlTable& goal, const std::string& from,
                  const std::string& to) {
  if (TomlValue* zone = goal.Find("zone")) {
    if (const std::string* name = zone->As<std::string>();
        name && *name == from)
      *zone = to;
  }
  if (TomlArray* names = ListOf(goal, "zones")) {
    // Goes on after a match, so a name listed twice is renamed in both places.
    for (TomlValue& item : *names) {
      if (const std::string* n = item.As<std::string>(); n && *n == from)
        item = to;
    }
  }
}

// Expects a name that is not empty: TextOf gives "" for a goal without "zone", which would equal
// an empty name.
bool GoalNames(const TomlTable& goal, const std::string& zone) {
  if (TextOf(goal, "zone") == zone) return true;
  const TomlArray* zones = ArrayOf(goal, "zones");
  return zones != nullptr &&
         std::any_of(zones->begin(), zones->end(),
                     [&](const TomlValue& v) { return v == TomlValue(zone); });
}

std::string OneTableText(const TomlTable& table) {
  TomlFile file;
  file.root = table;
  // Cleared on the copy alone, so that a table written inline in the lesson, such as a start, gets
  // its keys at the top level here.
  file.root.inline_table = false;
  return TomlFileText(file);
}

TomlFile NewLessonFile() {
  TomlFile file;
  file.root.Set("title", "New lesson");
  TomlTable task;
  task.Set("id", "task-1");
  task.Set("title", "New task");
  // The empty braces make a default StartPose, so the new task has a "start" from the outset.
  task.Set("start", StartTable({}));
  file.root.Set("task", TomlArray{task});
  return file;
}

std::vector<std::string> TextsOf(const TomlArray* array) {
  std::vector<std::string> texts;
  if (array == nullptr) return texts;
  for (const TomlValue& item : *array) {
    if (const std::string* text = item.As<std::string>()) {
      texts.push_back(*text);
    }
  }
  return texts;
}

}  // namespace varnock
