/*
 * Holds a lesson file as a TOML tree and lets an editor change it one task at a time. state_
 * carries the tree with the indexes of the chosen task and start, saved_ the tree as last opened
 * or saved, and path_ where it lies. Setters write into the tree and then call Changed(), which
 * builds the sketch anew by parsing the tree's own text, so that the tree stays the one source.
 * File names are kept relative to the lesson's folder in the tree and are resolved on the way out.
 * The tree holds at least one task, and the accessors rely on that.
 */
#include "tasks/task_editor_model.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "base/files.h"
#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/task_editor_tables.h"
#include "tasks/task_file.h"
#include "tasks/task_file_parts.h"
#include "walls/wall_error.h"
#include "walls/wall_records.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;

}  // namespace

TaskEditorModel::TaskEditorModel() { NewLesson(); }

// --- The file ---------------------------------------------------------------

void TaskEditorModel::NewLesson() {
  state_ = {NewLessonFile(), 0, 0};
  saved_ = state_.file;
  path_.clear();
  Changed();
}

// What can fail in reading comes before the first member is set, so a file that is refused leaves
// the lesson being edited as it was.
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
  // Each entry has to be a table, because TaskTable() uses the chosen one without a test.
  if (list == nullptr || list->empty() ||
      TablesOf(list).size() != list->size()) {
    throw TaskFileError(FillTemplate(
        Translate("Tasks", "{0}: the file has no [[task]] to edit"), {path}));
  }
  state_ = {std::move(file), 0, 0};
  saved_ = state_.file;
  path_ = fs::absolute(path).lexically_normal().string();
  Changed();
}

void TaskEditorModel::SaveTo(const std::string& path) {
  const std::string target = fs::absolute(path).lexically_normal().string();
  // The work is done on a copy, so the lesson keeps its old names and path if the writing throws.
  TomlFile file = state_.file;
  // Folder() still comes from the old path here, which is the folder the names are relative to;
  // path_ may change only afterwards.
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
  // Only the chosen task is left in the copy, so faults in the other tasks cannot get in the way.
  TomlFile file = state_.file;
  *file.root.Find("task") = TomlArray{TaskTable()};
  return file;
}

std::string TaskEditorModel::CheckText() const {
  TomlFile file = ChosenTaskFile();
  // With no new folder the names come out absolute when the lesson has a path, and the text no
  // longer depends on where it is read from.
  Rebase(file.root, Folder(), "");
  return TomlFileText(file);
}

// The saved copy and the path are not part of a state, so they stay as they are.
void TaskEditorModel::Restore(const TaskEditorState& state) {
  state_ = state;
  Changed();
}

std::string TaskEditorModel::Folder() const {
  return path_.empty() ? std::string() : fs::path(path_).parent_path().string();
}

std::string TaskEditorModel::Written(const std::string& file) const {
  // A lesson that was never saved has no folder to be relative to, so the name stays as given
  // until SaveTo rebases it.
  if (file.empty() || Folder().empty()) return file;
  const fs::path relative =
      fs::absolute(file).lexically_normal().lexically_relative(
          fs::path(Folder()));
  // An empty result means that no relative way exists, as between two drives, and the name is
  // kept. The generic form writes forward slashes on every platform.
  return relative.empty() ? file : relative.generic_string();
}

std::string TaskEditorModel::Resolved(const std::string& written) const {
  if (written.empty()) return written;
  const fs::path path(written);
  // The reverse of Written: a relative name is joined to the lesson's folder, and an absolute one
  // passes through.
  if (path.is_absolute() || Folder().empty()) return written;
  return (fs::path(Folder()) / path).lexically_normal().string();
}

void TaskEditorModel::Rebase(TomlTable& root, const std::string& old_folder,
                             const std::string& new_folder) const {
  // For a lesson moved from /a/one to /a/two, the name w.txt first becomes /a/one/w.txt and is
  // then written as ../one/w.txt, the same file seen from the new folder.
  const auto rebase = [&](TomlValue& value) {
    std::string* text = value.As<std::string>();
    if (text == nullptr || text->empty()) return;
    fs::path file(*text);
    if (!file.is_absolute() && !old_folder.empty()) {
      file = fs::path(old_folder) / file;
    }
    file = file.lexically_normal();
    // Without an old folder a relative name cannot be made absolute, so it is only tidied.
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
  // A variant may name its own files under the same keys, so it gets the same treatment as the
  // task.
  ForEachTable(root, "task", [&](TomlTable& task) {
    rebase_setting(task);
    ForEachTable(task, "variant", rebase_setting);
  });
}

// --- Tasks ------------------------------------------------------------------

TomlArray& TaskEditorModel::Tasks() {
  // Used without tests: NewLesson and Open set up the list, and RemoveTask never takes the last
  // task.
  return *Root().Find("task")->As<TomlArray>();
}

const TomlArray* TaskEditorModel::TaskList() const {
  return ArrayOf(Root(), "task");
}

TomlTable& TaskEditorModel::TaskTable() {
  // state_.task must be in range; whatever shortens the list has to correct it before this is
  // called.
  return *AsTable(Tasks()[state_.task]);
}

const TomlTable& TaskEditorModel::TaskTable() const {
  return *AsTable((*TaskList())[state_.task]);
}

// Makes the list when the task has none, so it is for edits; FindTaskArray looks without adding
// anything.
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
  // The start counts among the variants of one task and means nothing in another.
  state_.start = 0;
  Changed();
}

std::string TaskEditorModel::NewTaskId() const {
  std::set<std::string> ids;
  for (const TomlTable* task : TablesOf(TaskList()))
    ids.insert(TextOf(*task, "id"));
  // Takes the lowest free number: beside task-1 and task-3 the new one is task-2.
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
  // Chooses the task just inserted behind the current one, and through ChooseTask also rebuilds
  // the sketch.
  ChooseTask(state_.task + 1);
}

void TaskEditorModel::DuplicateTask() {
  // Copied before the insert, which may move the tasks in memory and leave a reference dangling.
  TomlTable copy = TaskTable();
  // The title may repeat, but two tasks must be told apart by id.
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
  // The index can be one past the end after the erase: with the last of three tasks removed, 2
  // becomes 1. Otherwise the task that followed is chosen.
  ChooseTask(std::min(state_.task, task_count() - 1));
}

void TaskEditorModel::MoveTask(int delta) {
  const std::ptrdiff_t to = static_cast<std::ptrdiff_t>(state_.task) + delta;
  if (to < 0 || to >= static_cast<std::ptrdiff_t>(task_count())) return;
  std::swap(Tasks()[state_.task], Tasks()[static_cast<std::size_t>(to)]);
  // The choice follows the task to its new place, and the chosen start is kept since the task is
  // the same.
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
    // A task keeps its id, so emptying it is ignored; other keys disappear from the file when
    // emptied.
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
    // Rules that are missing, or are not a table, read as no texts.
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
  // The rules table is made on demand and removed again below when nothing is left in it, so
  // clearing a rule that was never set leaves no empty table behind.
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
  // A missing key and a value that is not a boolean both read as off.
  return value != nullptr && *value == TomlValue(true);
}

void TaskEditorModel::SetTaskFlag(std::string_view key, bool on) {
  if (on) {
    TaskTable().SetInOrder(key, true, kTaskOrder);
  } else {
    // Off is written by leaving the key out, which TaskFlag reads the same way.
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
  // A number written with a fraction is not an int64_t in the tree and so reads as no value.
  const int64_t* whole = value ? value->As<int64_t>() : nullptr;
  return whole ? std::optional<int64_t>(*whole) : std::nullopt;
}

void TaskEditorModel::SetTaskWhole(std::string_view key,
                                   std::optional<int64_t> value, bool rules) {
  TomlTable& task = TaskTable();
  TomlTable* table = &task;
  if (rules) {
    // The same making and removing of the rules table as in SetTaskTexts.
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

void TaskEditorModel::AddTaskFromRun(const std::string& walls,
                                     const std::string& floor,
                                     const StartPose& start,
                                     const std::string& solution,
                                     TaskPoint end) {
  // Comes first because it chooses the new task, and the setters below write to whichever task is
  // chosen.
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
  // The zone is added before the goal that refers to it by name.
  AddZone(finish);
  const std::size_t goal = AddGoal("reach", "finish");
  SetGoalValue(goal, "stopped", true);
}

// --- The sketch -------------------------------------------------------------

void TaskEditorModel::Changed() {
  // Built from the tree as it now stands, so this must follow the edit, not come before it.
  sketch_ = MakeSketch();
  // An edit may have taken away the chosen start: with three variants and start 2, removing one
  // brings it to 1.
  if (state_.start >= sketch_.starts.size()) {
    state_.start = sketch_.starts.empty() ? 0 : sketch_.starts.size() - 1;
    sketch_ = MakeSketch();
  }
}

// Works on a lesson that is half written. Each zone and goal is parsed by itself, so a fault is
// noted on that item while the others are still shown, and the lesson as a whole is parsed only at
// the end.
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
      // Set before parsing, so that a zone whose table is faulty still has its name in the sketch.
      zone.zone.name = TextOf(*table, "name");
      const TomlTable* source = table;
      // The variant's zone must carry a name the task also has; one with a name of its own is not
      // listed here. If it repeats a name, the last one counts.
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
    // An empty text in the variant counts as missing and falls back to the task's.
    const std::string own = variant ? TextOf(*variant, key) : std::string();
    return Resolved(own.empty() ? TextOf(task, key) : own);
  };
  const StartPose task_start = StartOf(task).value_or(StartPose{});
  std::vector<const TomlTable*> settings = variants;
  // A task without variants is treated as one nameless setting. This also keeps the list from
  // being empty, so that size() - 1 below cannot wrap.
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
        // Compared with the names in the task's own list, faulty zones included, so a zone with a
        // mistake is not also reported as missing.
        if (!zone_names.count(name)) goal.missing_zones.push_back(name);
      }
      // Reached only by a goal that parsed. sketch.goals has an entry for each table, while this
      // list may be shorter, so an index into one does not fit the other.
      sketch.task.goals.push_back(*goal.goal);
    } catch (const TaskFileError& e) {
      goal.fault = FaultWords(e.what());
      goal.words = goal.kind.empty() ? Translate("Tasks", "a goal") : goal.kind;
    }
    sketch.goals.push_back(std::move(goal));
  }

  for (std::size_t s = 0; s < settings.size(); ++s) {
    const TomlTable* variant = settings[s];
    EditorStart start;
    start.name = variant ? TextOf(*variant, "name") : std::string();
    // The variant's own pose comes first, then the task's, then a default one.
    start.pose =
        (variant ? StartOf(*variant) : std::nullopt).value_or(task_start);
    TaskSetting setting;
    setting.name = start.name;
    setting.start = start.pose;
    setting.walls = setting_text(variant, "walls");
    setting.floor = setting_text(variant, "floor");
    if (!setting.walls.empty()) {
      try {
        // A start that crosses a wall is marked for each setting, as both the pose and the wall
        // file may differ between them.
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
      // A faulty zone is shown in the editor's list but kept out of the setting.
      if (zone.fault.empty()) setting.zones.push_back(zone.zone);
    }
    setting.goals = sketch.task.goals;
    // Zones, walls and floor are shown for one setting at a time, the one chosen; the starts of
    // all settings are listed together.
    if (s == chosen) {
      sketch.zones = zones;
      sketch.walls = setting.walls;
      sketch.floor = setting.floor;
    }
    sketch.starts.push_back(std::move(start));
    sketch.task.variants.push_back(std::move(setting));
  }
  // Parsed twice on purpose: first with the chosen task alone, then the whole lesson. A mistake in
  // another task thus appears in lesson_problem and not in problem.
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
