#include "tasks/task_editor_model.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "base/files.h"
#include "tasks/goal_kind.h"
#include "tasks/task_file.h"
#include "tasks/task_file_parts.h"
#include "walls/wall_error.h"
#include "walls/wall_records.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;

// The order the editor writes a table's keys in, so that a new key stands
// where a teacher would look for it.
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

// A round zone a click makes, in units.
constexpr double kCheckpointRadius = 1.5;
// A new task's reach goal around where a run ended, in units.
constexpr double kFinishRadius = 1.5;

const GoalKind* KindNamed(std::string_view name) {
  for (const GoalKind* kind : AllGoalKinds()) {
    if (kind->name == name) return kind;
  }
  return nullptr;
}

std::string TextOf(const TomlTable& table, std::string_view key) {
  const TomlValue* value = table.Find(key);
  const std::string* text = value ? value->As<std::string>() : nullptr;
  return text ? *text : std::string();
}

// The message of a reader's fault without "FILE:LINE:COLUMN: error: ": the
// lines are the editor's, not the file's.
std::string FaultWords(const std::string& what) {
  const std::string_view marker = ": error: ";
  const std::size_t at = what.find(marker);
  return at == std::string::npos ? what : what.substr(at + marker.size());
}

TomlTable* AsTable(TomlValue& value) { return value.As<TomlTable>(); }
const TomlTable* AsTable(const TomlValue& value) {
  return value.As<TomlTable>();
}

// The tables of a list; those that are no table are left out.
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

// Calls visit with each table of holder's list under key.
template <typename Visit>
void ForEachTable(TomlTable& holder, std::string_view key, Visit visit) {
  TomlArray* list = ListOf(holder, key);
  if (list == nullptr) return;
  for (TomlValue& item : *list) {
    if (TomlTable* table = AsTable(item)) visit(*table);
  }
}

TomlArray& MadeArray(TomlTable& table, std::string_view key,
                     const std::vector<std::string_view>& order) {
  TomlValue* value = table.Find(key);
  if (value == nullptr || value->As<TomlArray>() == nullptr) {
    table.SetInOrder(key, TomlArray{}, order);
    value = table.Find(key);
  }
  return *value->As<TomlArray>();
}

// Takes key out of table when its list has become empty.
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
    return v ? v->NumberOr(0) : 0.0;
  };
  return StartPose{{number("x"), number("y")}, number("heading")};
}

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

// Every name a goal table gives a zone under, renamed where it is from.
void RenameInGoal(TomlTable& goal, const std::string& from,
                  const std::string& to) {
  if (TomlValue* zone = goal.Find("zone")) {
    if (const std::string* name = zone->As<std::string>();
        name && *name == from)
      *zone = to;
  }
  if (TomlArray* names = ListOf(goal, "zones")) {
    for (TomlValue& item : *names) {
      if (const std::string* n = item.As<std::string>(); n && *n == from)
        item = to;
    }
  }
}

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
  file.root.inline_table = false;
  return TomlFileText(file);
}

// The lesson a new editor starts with.
TomlFile NewLessonFile() {
  TomlFile file;
  file.root.Set("title", "New lesson");
  TomlTable task;
  task.Set("id", "task-1");
  task.Set("title", "New task");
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

}  // namespace

TaskEditorModel::TaskEditorModel() { NewLesson(); }

// --- The file ---------------------------------------------------------------

void TaskEditorModel::NewLesson() {
  state_ = {NewLessonFile(), 0, 0};
  saved_ = state_.file;
  path_.clear();
  Changed();
}

void TaskEditorModel::Open(const std::string& path) {
  std::string text;
  try {
    text = ReadFileBytes(path, kMaxTaskFileBytes);
  } catch (const FileError& e) {
    throw TaskFileError(e.what());
  }
  TomlFile file = ParseTomlFile(text, path);
  const TomlValue* tasks = file.root.Find("task");
  const TomlArray* list = tasks ? tasks->As<TomlArray>() : nullptr;
  if (list == nullptr || list->empty() ||
      TablesOf(list).size() != list->size()) {
    throw TaskFileError(path + ": the file has no [[task]] to edit");
  }
  state_ = {std::move(file), 0, 0};
  saved_ = state_.file;
  path_ = fs::absolute(path).lexically_normal().string();
  Changed();
}

void TaskEditorModel::SaveTo(const std::string& path) {
  const std::string target = fs::absolute(path).lexically_normal().string();
  TomlFile file = state_.file;
  Rebase(file.root, Folder(), fs::path(target).parent_path().string());
  file.other_comments = false;
  ReplaceFileContents(target, TomlFileText(file));
  state_.file = std::move(file);
  saved_ = state_.file;
  path_ = target;
  Changed();
}

std::string TaskEditorModel::Text() const { return TomlFileText(state_.file); }

TomlFile TaskEditorModel::ChosenTaskFile() const {
  TomlFile file = state_.file;
  *file.root.Find("task") = TomlArray{TaskTable()};
  return file;
}

std::string TaskEditorModel::CheckText() const {
  TomlFile file = ChosenTaskFile();
  Rebase(file.root, Folder(), "");
  return TomlFileText(file);
}

void TaskEditorModel::Restore(const TaskEditorState& state) {
  state_ = state;
  Changed();
}

std::string TaskEditorModel::Folder() const {
  return path_.empty() ? std::string() : fs::path(path_).parent_path().string();
}

std::string TaskEditorModel::Written(const std::string& file) const {
  if (file.empty() || Folder().empty()) return file;
  const fs::path relative =
      fs::absolute(file).lexically_normal().lexically_relative(
          fs::path(Folder()));
  return relative.empty() ? file : relative.generic_string();
}

std::string TaskEditorModel::Resolved(const std::string& written) const {
  if (written.empty()) return written;
  const fs::path path(written);
  if (path.is_absolute() || Folder().empty()) return written;
  return (fs::path(Folder()) / path).lexically_normal().string();
}

void TaskEditorModel::Rebase(TomlTable& root, const std::string& old_folder,
                             const std::string& new_folder) const {
  const auto rebase = [&](TomlValue& value) {
    std::string* text = value.As<std::string>();
    if (text == nullptr || text->empty()) return;
    fs::path file(*text);
    if (!file.is_absolute() && !old_folder.empty()) {
      file = fs::path(old_folder) / file;
    }
    file = file.lexically_normal();
    if (new_folder.empty() || !file.is_absolute()) {
      *text = file.string();
      return;
    }
    const fs::path relative = file.lexically_relative(new_folder);
    *text = relative.empty() ? file.string() : relative.generic_string();
  };
  const auto rebase_setting = [&](TomlTable& table) {
    for (const std::string_view key : {"walls", "floor", "solution"}) {
      if (TomlValue* value = table.Find(key)) rebase(*value);
    }
    if (TomlArray* wrong = ListOf(table, "wrong")) {
      for (TomlValue& item : *wrong) rebase(item);
    }
  };
  ForEachTable(root, "task", [&](TomlTable& task) {
    rebase_setting(task);
    ForEachTable(task, "variant", rebase_setting);
  });
}

// --- Tasks ------------------------------------------------------------------

TomlArray& TaskEditorModel::Tasks() {
  return *Root().Find("task")->As<TomlArray>();
}

const TomlArray* TaskEditorModel::TaskList() const {
  return ArrayOf(Root(), "task");
}

TomlTable& TaskEditorModel::TaskTable() {
  return *AsTable(Tasks()[state_.task]);
}

const TomlTable& TaskEditorModel::TaskTable() const {
  return *AsTable((*TaskList())[state_.task]);
}

TomlArray& TaskEditorModel::TaskArray(std::string_view key) {
  return MadeArray(TaskTable(), key, kTaskOrder);
}

const TomlArray* TaskEditorModel::FindTaskArray(std::string_view key) const {
  return ArrayOf(TaskTable(), key);
}

std::size_t TaskEditorModel::task_count() const { return TaskList()->size(); }

std::string TaskEditorModel::TaskLabel(std::size_t task) const {
  const TomlTable& table = *AsTable((*TaskList())[task]);
  const std::string title = TextOf(table, "title");
  return title.empty() ? TextOf(table, "id") : title;
}

void TaskEditorModel::ChooseTask(std::size_t task) {
  if (task >= task_count()) return;
  state_.task = task;
  state_.start = 0;
  Changed();
}

std::string TaskEditorModel::NewTaskId() const {
  std::set<std::string> ids;
  for (const TomlTable* task : TablesOf(TaskList()))
    ids.insert(TextOf(*task, "id"));
  for (int n = 1;; ++n) {
    const std::string id = "task-" + std::to_string(n);
    if (!ids.count(id)) return id;
  }
}

void TaskEditorModel::AddTask() {
  TomlTable task;
  task.Set("id", NewTaskId());
  task.Set("title", "New task");
  task.Set("start", StartTable({}));
  Tasks().insert(Tasks().begin() + static_cast<std::ptrdiff_t>(state_.task) + 1,
                 std::move(task));
  ChooseTask(state_.task + 1);
}

void TaskEditorModel::DuplicateTask() {
  TomlTable copy = TaskTable();
  copy.Set("id", NewTaskId());
  if (!TextOf(copy, "title").empty()) {
    copy.Set("title", TextOf(copy, "title") + " (copy)");
  }
  Tasks().insert(Tasks().begin() + static_cast<std::ptrdiff_t>(state_.task) + 1,
                 std::move(copy));
  ChooseTask(state_.task + 1);
}

void TaskEditorModel::RemoveTask() {
  if (task_count() < 2) return;
  Tasks().erase(Tasks().begin() + static_cast<std::ptrdiff_t>(state_.task));
  ChooseTask(std::min(state_.task, task_count() - 1));
}

void TaskEditorModel::MoveTask(int delta) {
  const std::ptrdiff_t to = static_cast<std::ptrdiff_t>(state_.task) + delta;
  if (to < 0 || to >= static_cast<std::ptrdiff_t>(task_count())) return;
  std::swap(Tasks()[state_.task], Tasks()[static_cast<std::size_t>(to)]);
  state_.task = static_cast<std::size_t>(to);
  Changed();
}

std::string TaskEditorModel::LessonTitle() const {
  return TextOf(Root(), "title");
}

void TaskEditorModel::SetLessonTitle(const std::string& title) {
  if (title.empty()) {
    Root().Remove("title");
  } else {
    Root().SetInOrder("title", title, {"title", "task"});
  }
  Changed();
}

std::string TaskEditorModel::TaskText(std::string_view key) const {
  return TextOf(TaskTable(), key);
}

void TaskEditorModel::SetTaskText(std::string_view key,
                                  const std::string& text) {
  if (text.empty()) {
    if (key == "id") return;
    TaskTable().Remove(key);
  } else {
    TaskTable().SetInOrder(key, text, kTaskOrder);
  }
  Changed();
}

std::string TaskEditorModel::TaskFile(std::string_view key) const {
  return Resolved(TaskText(key));
}

void TaskEditorModel::SetTaskFile(std::string_view key,
                                  const std::string& file) {
  SetTaskText(key, Written(file));
}

std::vector<std::string> TaskEditorModel::WrongFiles() const {
  std::vector<std::string> files = TaskTexts("wrong");
  for (std::string& file : files) file = Resolved(file);
  return files;
}

void TaskEditorModel::SetWrongFiles(const std::vector<std::string>& files) {
  std::vector<std::string> written;
  for (const std::string& file : files) written.push_back(Written(file));
  SetTaskTexts("wrong", written);
}

std::vector<std::string> TaskEditorModel::TaskTexts(std::string_view key,
                                                    bool rules) const {
  const TomlTable* table = &TaskTable();
  if (rules) {
    const TomlValue* value = table->Find("rules");
    table = value ? AsTable(*value) : nullptr;
    if (table == nullptr) return {};
  }
  return TextsOf(ArrayOf(*table, key));
}

void TaskEditorModel::SetTaskTexts(std::string_view key,
                                   const std::vector<std::string>& texts,
                                   bool rules) {
  TomlArray list(texts.begin(), texts.end());
  TomlTable& task = TaskTable();
  if (!rules) {
    if (list.empty()) {
      task.Remove(key);
    } else {
      task.SetInOrder(key, std::move(list), kTaskOrder);
    }
    Changed();
    return;
  }
  if (task.Find("rules") == nullptr)
    task.SetInOrder("rules", TomlTable{}, kTaskOrder);
  TomlTable* table = AsTable(*task.Find("rules"));
  if (table == nullptr) return;
  if (list.empty()) {
    table->Remove(key);
  } else {
    table->SetInOrder(key, std::move(list), kRulesOrder);
  }
  if (table->entries.empty()) task.Remove("rules");
  Changed();
}

bool TaskEditorModel::TaskFlag(std::string_view key) const {
  const TomlValue* value = TaskTable().Find(key);
  return value != nullptr && *value == TomlValue(true);
}

void TaskEditorModel::SetTaskFlag(std::string_view key, bool on) {
  if (on) {
    TaskTable().SetInOrder(key, true, kTaskOrder);
  } else {
    TaskTable().Remove(key);
  }
  Changed();
}

std::optional<int64_t> TaskEditorModel::TaskWhole(std::string_view key,
                                                  bool rules) const {
  const TomlTable* table = &TaskTable();
  if (rules) {
    const TomlValue* value = table->Find("rules");
    table = value ? AsTable(*value) : nullptr;
  }
  const TomlValue* value = table ? table->Find(key) : nullptr;
  const int64_t* whole = value ? value->As<int64_t>() : nullptr;
  return whole ? std::optional<int64_t>(*whole) : std::nullopt;
}

void TaskEditorModel::SetTaskWhole(std::string_view key,
                                   std::optional<int64_t> value, bool rules) {
  TomlTable& task = TaskTable();
  TomlTable* table = &task;
  if (rules) {
    if (task.Find("rules") == nullptr)
      task.SetInOrder("rules", TomlTable{}, kTaskOrder);
    table = AsTable(*task.Find("rules"));
    if (table == nullptr) return;
  }
  if (value) {
    table->SetInOrder(key, *value, rules ? kRulesOrder : kTaskOrder);
  } else {
    table->Remove(key);
  }
  if (rules && table->entries.empty()) task.Remove("rules");
  Changed();
}

// --- Starts -----------------------------------------------------------------

void TaskEditorModel::ChooseStart(std::size_t start) {
  if (start >= sketch_.starts.size()) return;
  state_.start = start;
  Changed();
}

TomlTable* TaskEditorModel::VariantTable(std::size_t start) {
  TomlArray* list = ListOf(TaskTable(), "variant");
  if (list == nullptr || start >= list->size()) return nullptr;
  return AsTable((*list)[start]);
}

std::size_t TaskEditorModel::AddStart(const StartPose& pose) {
  TomlArray& variants = TaskArray("variant");
  std::set<std::string> names;
  for (const TomlTable* variant : TablesOf(&variants)) {
    names.insert(TextOf(*variant, "name"));
  }
  const auto free_name = [&names] {
    for (int n = 1;; ++n) {
      const std::string name = "start " + std::to_string(n);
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
    TaskTable().SetInOrder("start", StartTable(pose), kTaskOrder);
  }
  Changed();
}

bool TaskEditorModel::RenameStart(std::size_t start, const std::string& name) {
  TomlTable* variant = VariantTable(start);
  if (variant == nullptr || name.empty()) return false;
  for (const TomlTable* other : TablesOf(FindTaskArray("variant"))) {
    if (other != variant && TextOf(*other, "name") == name) return false;
  }
  variant->Set("name", name);
  Changed();
  return true;
}

void TaskEditorModel::RemoveStart(std::size_t start) {
  if (VariantTable(start) == nullptr) return;
  TomlArray& variants = TaskArray("variant");
  variants.erase(variants.begin() + static_cast<std::ptrdiff_t>(start));
  DropEmptyList(TaskTable(), "variant");
  if (state_.start > 0 && state_.start >= start) --state_.start;
  Changed();
}

// --- Zones ------------------------------------------------------------------

TomlTable* TaskEditorModel::ZoneTable(std::size_t zone) {
  TomlArray* list = ListOf(TaskTable(), "zone");
  if (list == nullptr || zone >= list->size()) return nullptr;
  return AsTable((*list)[zone]);
}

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
  if (table == nullptr || name.empty() || FreeZoneName(name) != name) {
    return false;
  }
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
  const std::string name = TextOf(*table, "name");
  TomlArray& zones = TaskArray("zone");
  zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(zone));
  DropEmptyList(TaskTable(), "zone");
  ForEachTable(TaskTable(), "variant", [&](TomlTable& variant) {
    if (TomlArray* own = ListOf(variant, "zone")) {
      std::erase_if(*own, [&](const TomlValue& z) {
        return AsTable(z) != nullptr && TextOf(*AsTable(z), "name") == name;
      });
      DropEmptyList(variant, "zone");
    }
  });
  Changed();
}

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
  const std::string name = TextOf(*table, "name");
  TomlArray& goals = TaskArray("goal");
  goals.erase(goals.begin() + static_cast<std::ptrdiff_t>(goal));
  DropEmptyList(TaskTable(), "goal");
  // A variant's change names a goal by its place from 1, or by its name.
  const auto place = static_cast<int64_t>(goal) + 1;
  ForEachTable(TaskTable(), "variant", [&](TomlTable& variant) {
    TomlArray* changes = ListOf(variant, "goal");
    if (changes == nullptr) return;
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
  const std::ptrdiff_t to = static_cast<std::ptrdiff_t>(goal) + delta;
  TomlArray& goals = TaskArray("goal");
  if (goal >= goals.size() || to < 0 ||
      to >= static_cast<std::ptrdiff_t>(goals.size())) {
    return;
  }
  std::swap(goals[goal], goals[static_cast<std::size_t>(to)]);
  const TomlValue from_place(static_cast<int64_t>(goal) + 1);
  const TomlValue to_place(static_cast<int64_t>(to) + 1);
  ForEachTable(TaskTable(), "variant", [&](TomlTable& variant) {
    ForEachTable(variant, "goal", [&](TomlTable& change) {
      TomlValue* ref = change.Find("goal");
      if (ref == nullptr) return;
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
  if (table == nullptr || key == "kind") return;
  if (!value) {
    table->Remove(key);
    Changed();
    return;
  }
  std::vector<std::string_view> order = {"kind", "name", "text"};
  if (const GoalKind* kind = KindNamed(TextOf(*table, "kind"))) {
    order.insert(order.end(), kind->keys.begin(), kind->keys.end());
  }
  order.insert(order.end(), {"when", "points", "hidden", "hints"});
  table->SetInOrder(key, std::move(*value), order);
  Changed();
}

TomlArray& TaskEditorModel::GoalList(std::size_t goal, std::string_view key) {
  TomlValue* value = GoalTable(goal)->Find(key);
  if (value == nullptr || value->As<TomlArray>() == nullptr) {
    SetGoalValue(goal, key, TomlArray{});
    value = GoalTable(goal)->Find(key);
  }
  return *value->As<TomlArray>();
}

void TaskEditorModel::AddPathPoint(std::size_t goal, TaskPoint point) {
  if (GoalTable(goal) == nullptr) return;
  GoalList(goal, "path")
      .push_back(TomlArray{TomlNumber(point.x), TomlNumber(point.y)});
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

std::size_t TaskEditorModel::AddCheckpoint(std::size_t goal, TaskPoint point) {
  if (GoalTable(goal) == nullptr) return 0;
  Zone zone;
  zone.circle = true;
  zone.first = point;
  zone.radius = kCheckpointRadius;
  zone.name = FreeZoneName("checkpoint " +
                           std::to_string(GoalList(goal, "zones").size() + 1));
  const std::size_t index = AddZone(zone);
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
  std::swap(zones[index], zones[static_cast<std::size_t>(to)]);
  Changed();
}

void TaskEditorModel::RemoveCheckpoint(std::size_t goal, std::size_t index) {
  if (GoalTable(goal) == nullptr) return;
  TomlArray& zones = GoalList(goal, "zones");
  if (index >= zones.size()) return;
  const std::string name = zones[index].As<std::string>()
                               ? *zones[index].As<std::string>()
                               : std::string();
  zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(index));
  const std::vector<const TomlTable*> goals = TablesOf(FindTaskArray("goal"));
  const bool named =
      std::any_of(goals.begin(), goals.end(),
                  [&](const TomlTable* g) { return GoalNames(*g, name); });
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

void TaskEditorModel::AddTaskFromRun(const std::string& walls,
                                     const std::string& floor,
                                     const StartPose& start,
                                     const std::string& solution,
                                     TaskPoint end) {
  AddTask();
  const std::string name = fs::path(solution).stem().string();
  if (!name.empty()) SetTaskText("title", "From " + name);
  SetTaskFile("walls", walls);
  SetTaskFile("floor", floor);
  SetStartPose(0, start);
  SetTaskFile("solution", solution);
  Zone finish;
  finish.name = "finish";
  finish.circle = true;
  // A tenth of a unit is as near as a teacher places a zone.
  finish.first = {std::round(end.x * 10) / 10, std::round(end.y * 10) / 10};
  finish.radius = kFinishRadius;
  AddZone(finish);
  const std::size_t goal = AddGoal("reach", "finish");
  SetGoalValue(goal, "stopped", true);
}

// --- The sketch -------------------------------------------------------------

void TaskEditorModel::Changed() {
  sketch_ = MakeSketch();
  if (state_.start >= sketch_.starts.size()) {
    state_.start = sketch_.starts.empty() ? 0 : sketch_.starts.size() - 1;
    sketch_ = MakeSketch();
  }
}

TaskSketch TaskEditorModel::MakeSketch() const {
  TaskSketch sketch;
  const TomlTable& task = TaskTable();
  const std::string path = path_.empty() ? "new lesson.toml" : path_;
  const std::vector<const TomlTable*> variants =
      TablesOf(FindTaskArray("variant"));
  const std::vector<const TomlTable*> zone_tables =
      TablesOf(FindTaskArray("zone"));

  // Zones as a variant sees them: the task's, each replaced by the
  // variant's own zone of its name.
  const auto zones_of = [&](const TomlTable* variant) {
    std::vector<EditorZone> zones;
    for (const TomlTable* table : zone_tables) {
      EditorZone zone;
      zone.zone.name = TextOf(*table, "name");
      const TomlTable* source = table;
      for (const TomlTable* own : variant ? TablesOf(ArrayOf(*variant, "zone"))
                                          : std::vector<const TomlTable*>{}) {
        if (TextOf(*own, "name") == zone.zone.name) {
          source = own;
          zone.from_variant = true;
        }
      }
      try {
        zone.zone = ParseZoneTable(OneTableText(*source), path);
      } catch (const TaskFileError& e) {
        zone.fault = FaultWords(e.what());
      }
      zones.push_back(std::move(zone));
    }
    return zones;
  };
  const auto setting_text = [&](const TomlTable* variant,
                                std::string_view key) {
    const std::string own = variant ? TextOf(*variant, key) : std::string();
    return Resolved(own.empty() ? TextOf(task, key) : own);
  };
  const StartPose task_start = StartOf(task).value_or(StartPose{});
  std::vector<const TomlTable*> settings = variants;
  if (settings.empty()) settings.push_back(nullptr);
  const std::size_t chosen = std::min(state_.start, settings.size() - 1);

  sketch.task.id = TextOf(task, "id");
  sketch.task.title = TextOf(task, "title");
  sketch.task.text = TextOf(task, "text");
  std::set<std::string> zone_names;
  for (const TomlTable* table : zone_tables)
    zone_names.insert(TextOf(*table, "name"));
  for (const TomlTable* table : TablesOf(FindTaskArray("goal"))) {
    EditorGoal goal;
    goal.kind = TextOf(*table, "kind");
    try {
      goal.goal = ParseGoalTable(OneTableText(*table), path);
      goal.words = GoalText(*goal.goal);
      for (const std::string& name : ZoneNamesOf(*goal.goal)) {
        if (!zone_names.count(name)) goal.missing_zones.push_back(name);
      }
      sketch.task.goals.push_back(*goal.goal);
    } catch (const TaskFileError& e) {
      goal.fault = FaultWords(e.what());
      goal.words = goal.kind.empty() ? "a goal" : goal.kind;
    }
    sketch.goals.push_back(std::move(goal));
  }

  for (std::size_t s = 0; s < settings.size(); ++s) {
    const TomlTable* variant = settings[s];
    EditorStart start;
    start.name = variant ? TextOf(*variant, "name") : std::string();
    start.pose =
        (variant ? StartOf(*variant) : std::nullopt).value_or(task_start);
    TaskSetting setting;
    setting.name = start.name;
    setting.start = start.pose;
    setting.walls = setting_text(variant, "walls");
    setting.floor = setting_text(variant, "floor");
    if (!setting.walls.empty()) {
      try {
        if (const std::optional<StartClash> clash = StartAcrossWall(
                start.pose.at, ReadWallRecords(setting.walls))) {
          start.across_wall = clash->wall;
        }
      } catch (const WallFileError&) {
        // The reader's problem names a wall file that cannot be read.
      }
    }
    const std::vector<EditorZone> zones = zones_of(variant);
    for (const EditorZone& zone : zones) {
      if (zone.fault.empty()) setting.zones.push_back(zone.zone);
    }
    setting.goals = sketch.task.goals;
    if (s == chosen) {
      sketch.zones = zones;
      sketch.walls = setting.walls;
      sketch.floor = setting.floor;
    }
    sketch.starts.push_back(std::move(start));
    sketch.task.variants.push_back(std::move(setting));
  }
  try {
    ParseLesson(TomlFileText(ChosenTaskFile()), path);
  } catch (const TaskFileError& e) {
    sketch.problem = FaultWords(e.what());
  }
  try {
    ParseLesson(Text(), path);
  } catch (const TaskFileError& e) {
    sketch.lesson_problem = FaultWords(e.what());
  }
  return sketch;
}

}  // namespace varnock
