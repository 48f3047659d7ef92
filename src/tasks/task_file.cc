#include "tasks/task_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "base/files.h"
#include "tasks/goal_kind.h"
#include "tasks/task_fields.h"

namespace varnock {
namespace {

// 12:00 on Monday 1 January 2024: the clock of a task that names none.
std::tm DefaultClock() {
  std::tm clock{};
  clock.tm_year = 124;
  clock.tm_mday = 1;
  clock.tm_wday = 1;
  clock.tm_hour = 12;
  return clock;
}

// Fails when a goal names a zone that a variant lacks.
void CheckZoneNames(const Task& task, const TaskSetting& setting,
                    const TaskFields& fields) {
  for (const Goal& goal : task.goals) {
    for (const std::string& name : ZoneNamesOf(goal)) {
      const bool found =
          std::any_of(setting.zones.begin(), setting.zones.end(),
                      [&](const Zone& zone) { return zone.name == name; });
      if (found) continue;
      toml::source_region where;
      where.begin.line = static_cast<toml::source_index>(goal.task_file_line);
      where.begin.column = 1;
      fields.Fail(where, "no zone '" + name + "'" +
                             (setting.name.empty()
                                  ? std::string()
                                  : " in variant '" + setting.name + "'"));
    }
  }
}

// The hints under key "hints": each must say something, since an empty one
// would be offered to a pupil as help and give none.
std::vector<std::string> ReadHints(const TaskFields& fields) {
  std::vector<std::string> hints = fields.Texts("hints");
  for (std::size_t i = 0; i < hints.size(); ++i) {
    if (hints[i].find_first_not_of(" \t\r\n") == std::string::npos) {
      fields.Fail(fields.Array("hints")[i].source(),
                  "a hint must say something: write it between the quotes");
    }
  }
  return hints;
}

// Reads a lesson, resolving paths against the folder of the task file.
class LessonReader {
 public:
  explicit LessonReader(const std::string& path)
      : path_(path), folder_(std::filesystem::absolute(path).parent_path()) {}

  Lesson Read(const toml::table& root) {
    const TaskFields fields(root, path_, {"title", "task"});
    Lesson lesson;
    lesson.path = path_;
    lesson.title = fields.Text("title");
    std::set<std::string> ids;
    for (const toml::table* table : fields.Tables("task")) {
      Task task = ReadTask(*table);
      if (!ids.insert(task.id).second) {
        TaskFields(*table, path_)
            .Fail("id", "a task '" + task.id + "' comes earlier");
      }
      lesson.tasks.push_back(std::move(task));
    }
    if (lesson.tasks.empty()) {
      fields.Fail(root.source(), "the lesson has no [[task]]");
    }
    return lesson;
  }

 private:
  std::string Resolve(const std::string& relative) const {
    if (relative.empty()) return relative;
    return (folder_ / relative).lexically_normal().string();
  }

  Task ReadTask(const toml::table& table) {
    const TaskFields fields(
        table, path_,
        {"id", "title", "text", "walls", "floor", "start", "ticks", "seed",
         "clock", "reco", "zone", "rules", "goal", "variant", "solution",
         "wrong", "hints", "hints_after", "show_solution_path"});
    Task task;
    task.id = fields.Name("id");
    task.title = fields.Text("title", task.id);
    task.text = fields.Text("text");
    task.solution = Resolve(fields.Text("solution"));
    for (const std::string& wrong : fields.Texts("wrong")) {
      task.wrong.push_back(Resolve(wrong));
    }
    task.hints = ReadHints(fields);
    task.hints_after = static_cast<int>(
        fields.Whole("hints_after", task.hints_after, 1, 1000));
    task.show_solution_path = fields.Flag("show_solution_path");
    if (task.show_solution_path && task.solution.empty()) {
      fields.Fail("show_solution_path",
                  "show_solution_path needs the task's solution: write "
                  "solution = \"FILE.txt\"");
    }
    if (const toml::table* rules = fields.Table("rules")) {
      task.rules = ReadRules(*rules);
    }
    TaskSetting base;
    base.clock = DefaultClock();
    ReadSetting(fields, base);
    for (const toml::table* goal : fields.Tables("goal")) {
      task.goals.push_back(ReadGoal(*goal));
    }
    if (task.goals.empty())
      fields.Fail(table.source(),
                  "task '" + task.id + "' has no [[task.goal]]");
    for (const toml::table* variant : fields.Tables("variant")) {
      const TaskFields variant_fields(
          *variant, path_,
          {"name", "walls", "floor", "start", "ticks", "seed", "clock", "reco",
           "zone"});
      TaskSetting setting = base;
      setting.name = variant_fields.Name("name");
      for (const TaskSetting& earlier : task.variants) {
        if (earlier.name == setting.name) {
          variant_fields.Fail("name",
                              "a variant '" + setting.name + "' comes earlier");
        }
      }
      ReadSetting(variant_fields, setting);
      task.variants.push_back(std::move(setting));
    }
    if (task.variants.empty()) task.variants.push_back(base);
    for (const TaskSetting& setting : task.variants) {
      CheckZoneNames(task, setting, fields);
    }
    return task;
  }

  // Reads the fields a variant may override into setting.
  void ReadSetting(const TaskFields& fields, TaskSetting& setting) {
    if (fields.Has("walls")) setting.walls = Resolve(fields.Text("walls"));
    if (fields.Has("floor")) setting.floor = Resolve(fields.Text("floor"));
    if (const toml::table* start = fields.Table("start")) {
      const TaskFields start_fields(*start, path_, {"x", "y", "heading"});
      setting.start.at.x = start_fields.Number("x", 0, -1000, 1000);
      setting.start.at.y = start_fields.Number("y", 0, -1000, 1000);
      setting.start.heading = start_fields.Number("heading", 0, 0, 359.999);
    }
    setting.tick_limit =
        fields.Whole("ticks", setting.tick_limit, 1, 10'000'000);
    setting.seed = static_cast<uint32_t>(
        fields.Whole("seed", setting.seed, 0, UINT32_MAX));
    if (fields.Has("clock")) setting.clock = ReadClock(fields);
    if (fields.Has("reco")) {
      setting.reco.clear();
      for (const toml::node& item : fields.Array("reco")) {
        const toml::array* pair = item.as_array();
        if (!pair || pair->size() != 2) {
          fields.Fail(item.source(), "reco lists pairs [tick, code]");
        }
        setting.reco.push_back(
            {fields.WholeOf(*pair->get(0), "a reco tick", 0, 1'000'000'000),
             static_cast<int16_t>(
                 fields.WholeOf(*pair->get(1), "a reco code", 0, 255))});
      }
      std::stable_sort(setting.reco.begin(), setting.reco.end(),
                       [](RecoCue a, RecoCue b) { return a.tick < b.tick; });
    }
    // A variant's zone replaces the task's of its name; one table naming
    // a zone twice is a slip.
    std::set<std::string> names;
    for (const toml::table* table : fields.Tables("zone")) {
      Zone zone = ReadZone(*table);
      if (!names.insert(zone.name).second) {
        TaskFields(*table, path_)
            .Fail("name", "a zone '" + zone.name + "' comes earlier");
      }
      const auto same =
          std::find_if(setting.zones.begin(), setting.zones.end(),
                       [&](const Zone& z) { return z.name == zone.name; });
      if (same != setting.zones.end()) {
        *same = std::move(zone);
      } else {
        setting.zones.push_back(std::move(zone));
      }
    }
  }

  // A TOML time (clock = 09:30:00) or a text of two digits, a colon and
  // two digits ("09:30").
  std::tm ReadClock(const TaskFields& fields) const {
    std::tm clock = DefaultClock();
    const toml::node& node = *fields.Node("clock");
    if (const std::optional<toml::time> time = node.value<toml::time>()) {
      clock.tm_hour = time->hour;
      clock.tm_min = time->minute;
      clock.tm_sec = time->second;
      return clock;
    }
    const std::string text = node.is_string() ? fields.Text("clock") : "";
    const auto digit = [&text](std::size_t i) {
      return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -100;
    };
    const int hours = text.size() == 5 ? digit(0) * 10 + digit(1) : -1;
    const int minutes = text.size() == 5 ? digit(3) * 10 + digit(4) : -1;
    if (text.size() == 5 && text[2] == ':' && hours >= 0 && hours < 24 &&
        minutes >= 0 && minutes < 60) {
      clock.tm_hour = hours;
      clock.tm_min = minutes;
      return clock;
    }
    fields.Fail("clock",
                "clock must be a time HH:MM, like \"09:30\" or 09:30:00");
  }

  Zone ReadZone(const toml::table& table) const {
    const TaskFields fields(table, path_, {"name", "rect", "circle", "paint"});
    Zone zone;
    zone.name = fields.Name("name");
    zone.task_file_line = fields.Line();
    if (fields.Has("rect") == fields.Has("circle")) {
      fields.Fail(table.source(), "zone '" + zone.name +
                                      "' needs rect = [left, top, right, "
                                      "bottom] or circle = [x, y, radius]");
    }
    if (fields.Has("rect")) {
      const std::vector<double> r = fields.Numbers("rect", 4);
      zone.first = {std::min(r[0], r[2]), std::min(r[1], r[3])};
      zone.second = {std::max(r[0], r[2]), std::max(r[1], r[3])};
    } else {
      const std::vector<double> c = fields.Numbers("circle", 3);
      zone.circle = true;
      zone.first = {c[0], c[1]};
      zone.radius = c[2];
      if (!(zone.radius > 0))
        fields.Fail("circle", "a circle's radius must be more than 0");
    }
    if (fields.Has("paint")) {
      zone.paint = static_cast<int>(fields.Whole("paint", 0, 0, 47));
    }
    return zone;
  }

  ProgramRules ReadRules(const toml::table& table) const {
    const TaskFields fields(table, path_, {"forbid", "require", "max_lines"});
    ProgramRules rules;
    rules.forbidden = fields.Texts("forbid");
    rules.required = fields.Texts("require");
    rules.max_lines = static_cast<int>(fields.Whole("max_lines", 0, 0, 100000));
    return rules;
  }

  Goal ReadGoal(const toml::table& table) const;

  std::string path_;
  std::filesystem::path folder_;
};

constexpr std::string_view kCommonGoalKeys[] = {"kind", "text",   "points",
                                                "when", "hidden", "hints"};

const GoalKind* FindKind(std::string_view name) {
  for (const GoalKind* kind : AllGoalKinds()) {
    if (kind->name == name) return kind;
  }
  return nullptr;
}

Goal LessonReader::ReadGoal(const toml::table& table) const {
  const TaskFields fields(table, path_);
  Goal goal;
  goal.task_file_line = fields.Line();
  const GoalKind* kind = FindKind(fields.RequiredText("kind"));
  if (!kind) {
    std::string names;
    for (const GoalKind* k : AllGoalKinds()) {
      names += (names.empty() ? "" : ", ") + std::string(k->name);
    }
    fields.Fail("kind", "kind must be one of " + names);
  }
  std::vector<std::string_view> allowed(std::begin(kCommonGoalKeys),
                                        std::end(kCommonGoalKeys));
  allowed.insert(allowed.end(), kind->keys.begin(), kind->keys.end());
  fields.Allow(allowed);
  goal.text = fields.Text("text");
  goal.points = fields.Number("points", 1, 0, 1000);
  goal.hidden = fields.Flag("hidden");
  goal.hints = ReadHints(fields);
  goal.when = kind->when;
  if (fields.Has("when")) {
    const std::string when = fields.Text("when");
    if (when == "end") {
      goal.when = WhenJudged::kEnd;
    } else if (when == "ever") {
      goal.when = WhenJudged::kEver;
    } else if (when == "always") {
      goal.when = WhenJudged::kAlways;
    } else {
      fields.Fail("when", "when must be \"end\", \"ever\" or \"always\"");
    }
  }
  goal.spec = kind->read(fields);
  return goal;
}

}  // namespace

Lesson ParseLesson(std::string_view text, const std::string& path) {
  toml::table root;
  try {
    root = toml::parse(text, path);
  } catch (const toml::parse_error& e) {
    throw TaskFileError(path + ":" + std::to_string(e.source().begin.line) +
                        ":" + std::to_string(e.source().begin.column) +
                        ": error: " + std::string(e.description()));
  }
  return LessonReader(path).Read(root);
}

Lesson ReadLessonFile(const std::string& path) {
  std::string text;
  try {
    text = ReadFileBytes(path, kMaxTaskFileBytes);
  } catch (const FileError& e) {
    throw TaskFileError(e.what());
  }
  return ParseLesson(text, path);
}

}  // namespace varnock
