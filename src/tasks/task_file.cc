#include "tasks/task_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <set>

#include "base/files.h"

namespace varnock {
namespace {

// Reads the fields of one TOML table, reporting faults at their place.
class Fields {
 public:
  Fields(const toml::table& table, const std::string& file)
      : table_(table), file_(file) {}
  Fields(const toml::table& table, const std::string& file,
         std::initializer_list<std::string_view> allowed)
      : Fields(table, file) {
    Allow(std::vector<std::string_view>(allowed));
  }

  // Fails at the first key that is not allowed: a misspelt key would
  // otherwise be ignored without a word.
  void Allow(const std::vector<std::string_view>& allowed) const {
    for (auto&& [key, node] : table_) {
      if (std::find(allowed.begin(), allowed.end(), key.str()) ==
          allowed.end()) {
        Fail(key.source(), "unknown key '" + std::string(key.str()) + "'");
      }
    }
  }

  [[noreturn]] void Fail(const toml::source_region& where,
                         const std::string& message) const {
    throw TaskFileError(file_ + ":" + std::to_string(where.begin.line) + ":" +
                        std::to_string(where.begin.column) +
                        ": error: " + message);
  }
  [[noreturn]] void Fail(std::string_view key,
                         const std::string& message) const {
    const toml::node* node = table_.get(key);
    Fail(node ? node->source() : table_.source(), message);
  }

  bool Has(std::string_view key) const { return table_.contains(key); }
  int Line() const { return static_cast<int>(table_.source().begin.line); }
  int Line(std::string_view key) const {
    const toml::node* node = table_.get(key);
    return static_cast<int>(
        (node ? node->source() : table_.source()).begin.line);
  }

  std::string Text(std::string_view key, std::string fallback = "") const {
    const toml::node* node = table_.get(key);
    if (!node) return fallback;
    if (!node->is_string()) Fail(key, std::string(key) + " must be a text");
    return std::string(*node->value<std::string_view>());
  }
  std::string RequiredText(std::string_view key) const {
    if (!Has(key)) Fail(table_.source(), "missing " + std::string(key));
    return Text(key);
  }
  double Number(std::string_view key, double fallback, double low,
                double high) const {
    const toml::node* node = table_.get(key);
    if (!node) return fallback;
    return NumberOf(*node, key, low, high);
  }
  double NumberOf(const toml::node& node, std::string_view what, double low,
                  double high) const {
    const std::optional<double> value = node.value<double>();
    if (!value || !std::isfinite(*value)) {
      Fail(node.source(), std::string(what) + " must be a number");
    }
    if (*value < low || *value > high) {
      Fail(node.source(), std::string(what) + " must lie between " +
                              NumberText(low) + " and " + NumberText(high));
    }
    return *value;
  }
  int64_t Whole(std::string_view key, int64_t fallback, int64_t low,
                int64_t high) const {
    const toml::node* node = table_.get(key);
    if (!node) return fallback;
    if (!node->is_integer())
      Fail(key, std::string(key) + " must be a whole number");
    const double value =
        Number(key, 0, static_cast<double>(low), static_cast<double>(high));
    return static_cast<int64_t>(value);
  }
  bool Flag(std::string_view key, bool fallback = false) const {
    const toml::node* node = table_.get(key);
    if (!node) return fallback;
    if (!node->is_boolean())
      Fail(key, std::string(key) + " must be true or false");
    return *node->value<bool>();
  }
  const toml::array& Array(std::string_view key) const {
    const toml::node* node = table_.get(key);
    if (!node || !node->is_array())
      Fail(key, std::string(key) + " must be a list");
    return *node->as_array();
  }
  std::vector<std::string> Texts(std::string_view key) const {
    std::vector<std::string> texts;
    if (!Has(key)) return texts;
    for (const toml::node& item : Array(key)) {
      if (!item.is_string())
        Fail(item.source(), std::string(key) + " must list texts");
      texts.emplace_back(*item.value<std::string_view>());
    }
    return texts;
  }
  // The numbers of a list of exactly count numbers.
  std::vector<double> Numbers(std::string_view key, std::size_t count) const {
    const toml::array& array = Array(key);
    if (array.size() != count) {
      Fail(key, std::string(key) + " must list " + std::to_string(count) +
                    " numbers");
    }
    std::vector<double> numbers;
    for (const toml::node& item : array) {
      numbers.push_back(NumberOf(item, key, -1e6, 1e6));
    }
    return numbers;
  }
  // The tables of an array of tables ([[key]]).
  std::vector<const toml::table*> Tables(std::string_view key) const {
    std::vector<const toml::table*> tables;
    if (!Has(key)) return tables;
    const toml::node* node = table_.get(key);
    const toml::array* array = node->as_array();
    if (!array) Fail(key, "write [[" + std::string(key) + "]] for each one");
    for (const toml::node& item : *array) {
      if (!item.is_table())
        Fail(item.source(), "write [[" + std::string(key) + "]] for each one");
      tables.push_back(item.as_table());
    }
    return tables;
  }
  const toml::table* Table(std::string_view key) const {
    const toml::node* node = table_.get(key);
    if (!node) return nullptr;
    if (!node->is_table()) Fail(key, std::string(key) + " must be a table");
    return node->as_table();
  }
  const std::string& file() const { return file_; }

 private:
  static std::string NumberText(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  const toml::table& table_;
  const std::string& file_;
};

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
                    const Fields& fields) {
  for (const Goal& goal : task.goals) {
    std::vector<std::string> names = goal.zones;
    if (!goal.zone.empty()) names.push_back(goal.zone);
    for (const std::string& name : names) {
      const bool found =
          std::any_of(setting.zones.begin(), setting.zones.end(),
                      [&](const Zone& zone) { return zone.name == name; });
      if (found) continue;
      toml::source_region where;
      where.begin.line = static_cast<toml::source_index>(goal.source_line);
      where.begin.column = 1;
      fields.Fail(where, "no zone '" + name + "'" +
                             (setting.name.empty()
                                  ? std::string()
                                  : " in variant '" + setting.name + "'"));
    }
  }
}

// Reads a lesson, resolving paths against the folder of the task file.
class LessonReader {
 public:
  explicit LessonReader(const std::string& path)
      : path_(path), folder_(std::filesystem::absolute(path).parent_path()) {}

  Lesson Read(const toml::table& root) {
    const Fields fields(root, path_, {"title", "task"});
    Lesson lesson;
    lesson.path = path_;
    lesson.title = fields.Text("title");
    std::set<std::string> ids;
    for (const toml::table* table : fields.Tables("task")) {
      Task task = ReadTask(*table);
      if (!ids.insert(task.id).second) {
        Fields(*table, path_)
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
    const Fields fields(table, path_,
                        {"id", "title", "text", "walls", "floor", "start",
                         "ticks", "seed", "clock", "reco", "zone", "rules",
                         "goal", "variant", "solution", "wrong"});
    Task task;
    task.id = fields.RequiredText("id");
    if (task.id.empty()) fields.Fail("id", "id must not be empty");
    task.title = fields.Text("title", task.id);
    task.text = fields.Text("text");
    task.solution = Resolve(fields.Text("solution"));
    for (const std::string& wrong : fields.Texts("wrong")) {
      task.wrong.push_back(Resolve(wrong));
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
      const Fields variant_fields(*variant, path_,
                                  {"name", "walls", "floor", "start", "ticks",
                                   "seed", "clock", "reco", "zone"});
      TaskSetting setting = base;
      setting.name = variant_fields.RequiredText("name");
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
  void ReadSetting(const Fields& fields, TaskSetting& setting) {
    if (fields.Has("walls")) setting.walls = Resolve(fields.Text("walls"));
    if (fields.Has("floor")) setting.floor = Resolve(fields.Text("floor"));
    if (const toml::table* start = fields.Table("start")) {
      const Fields start_fields(*start, path_, {"x", "y", "heading"});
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
        setting.reco.push_back({static_cast<int64_t>(fields.NumberOf(
                                    *pair->get(0), "a reco tick", 0, 1e9)),
                                static_cast<int16_t>(fields.NumberOf(
                                    *pair->get(1), "a reco code", 0, 255))});
      }
      std::stable_sort(setting.reco.begin(), setting.reco.end(),
                       [](RecoCue a, RecoCue b) { return a.tick < b.tick; });
    }
    for (const toml::table* table : fields.Tables("zone")) {
      Zone zone = ReadZone(*table);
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

  std::tm ReadClock(const Fields& fields) const {
    const std::string text = fields.Text("clock");
    int hours = -1;
    int minutes = -1;
    char colon = 0;
    if (text.size() == 5 &&
        std::sscanf(text.c_str(), "%2d%c%2d", &hours, &colon, &minutes) == 3 &&
        colon == ':' && hours >= 0 && hours < 24 && minutes >= 0 &&
        minutes < 60) {
      std::tm clock = DefaultClock();
      clock.tm_hour = hours;
      clock.tm_min = minutes;
      return clock;
    }
    fields.Fail("clock", "clock must be a time HH:MM, like \"09:30\"");
  }

  Zone ReadZone(const toml::table& table) const {
    const Fields fields(table, path_, {"name", "rect", "circle", "paint"});
    Zone zone;
    zone.name = fields.RequiredText("name");
    zone.line = fields.Line();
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
    const Fields fields(table, path_, {"forbid", "require", "max_lines"});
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

struct KindName {
  std::string_view name;
  GoalKind kind;
  Judged when;  // the default
  std::initializer_list<std::string_view> keys;
};

constexpr std::string_view kCommonKeys[] = {"kind", "text", "points", "when",
                                           "hidden"};

const KindName kKinds[] = {
    {"reach", GoalKind::kReach, Judged::kEnd, {"zone", "stopped", "hold"}},
    {"avoid", GoalKind::kAvoid, Judged::kAlways, {"zone"}},
    {"checkpoints", GoalKind::kCheckpoints, Judged::kEver, {"zones"}},
    {"heading",
     GoalKind::kHeading,
     Judged::kEnd,
     {"heading", "tolerance", "hold"}},
    {"walls",
     GoalKind::kWalls,
     Judged::kAlways,
     {"max_touches", "by", "walls"}},
    {"ground",
     GoalKind::kGround,
     Judged::kAlways,
     {"color", "dark", "percent"}},
    {"drawing",
     GoalKind::kDrawing,
     Judged::kEnd,
     {"path", "tolerance", "coverage", "max_stray"}},
    {"print", GoalKind::kPrint, Judged::kEver, {"line", "contains"}},
    {"variable", GoalKind::kVariable, Judged::kEnd, {"variable", "value"}},
    {"sound", GoalKind::kSound, Judged::kEver, {"sound", "voice", "zone"}},
    {"led", GoalKind::kLed, Judged::kEnd, {"leds", "zone", "hold"}},
    {"ends", GoalKind::kEnds, Judged::kEnd, {"within"}},
};

void CheckGoalNeeds(const Fields& fields, const Goal& goal);

const KindName* FindKind(std::string_view name) {
  for (const KindName& kind : kKinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

Goal LessonReader::ReadGoal(const toml::table& table) const {
  const Fields fields(table, path_);
  Goal goal;
  goal.source_line = fields.Line();
  const KindName* kind = FindKind(fields.RequiredText("kind"));
  if (!kind) {
    std::string names;
    for (const KindName& k : kKinds) {
      names += (names.empty() ? "" : ", ") + std::string(k.name);
    }
    fields.Fail("kind", "kind must be one of " + names);
  }
  std::vector<std::string_view> allowed(std::begin(kCommonKeys),
                                        std::end(kCommonKeys));
  allowed.insert(allowed.end(), kind->keys.begin(), kind->keys.end());
  fields.Allow(allowed);
  goal.kind = kind->kind;
  goal.text = fields.Text("text");
  goal.points = fields.Number("points", 1, 0, 1000);
  goal.hidden = fields.Flag("hidden");
  goal.when = kind->when;
  if (fields.Has("when")) {
    const std::string when = fields.Text("when");
    if (when == "end") {
      goal.when = Judged::kEnd;
    } else if (when == "ever") {
      goal.when = Judged::kEver;
    } else if (when == "always") {
      goal.when = Judged::kAlways;
    } else {
      fields.Fail("when", "when must be \"end\", \"ever\" or \"always\"");
    }
  }
  goal.zone = fields.Text("zone");
  goal.stopped = fields.Flag("stopped");
  goal.hold = fields.Whole("hold", 1, 1, 10'000'000);
  goal.zones = fields.Texts("zones");
  goal.heading = fields.Number("heading", 0, 0, 359.999);
  goal.tolerance = fields.Number(
      "tolerance", goal.kind == GoalKind::kDrawing ? 0.5 : 5, 0, 1000);
  goal.max_touches =
      static_cast<int>(fields.Whole("max_touches", 0, 0, 1'000'000));
  const std::string by = fields.Text("by", "any");
  if (by == "any") {
    goal.by = TouchBy::kAny;
  } else if (by == "bumpers") {
    goal.by = TouchBy::kBumpers;
  } else if (by == "chassis") {
    goal.by = TouchBy::kChassis;
  } else {
    fields.Fail("by", "by must be \"any\", \"bumpers\" or \"chassis\"");
  }
  goal.walls = fields.Texts("walls");
  if (fields.Has("color"))
    goal.color = static_cast<int>(fields.Whole("color", 0, 0, 73));
  goal.dark = fields.Flag("dark");
  goal.percent = fields.Number("percent", 100, 0, 100);
  if (fields.Has("path")) {
    for (const toml::node& item : fields.Array("path")) {
      const toml::array* point = item.as_array();
      if (!point || point->size() != 2)
        fields.Fail(item.source(), "path lists points [x, y]");
      goal.path.push_back({fields.NumberOf(*point->get(0), "x", -1000, 1000),
                           fields.NumberOf(*point->get(1), "y", -1000, 1000)});
    }
  }
  goal.coverage = fields.Number("coverage", 90, 0, 100);
  goal.max_stray = fields.Number("max_stray", 10, 0, 100);
  if (fields.Has("line") == fields.Has("contains") &&
      goal.kind == GoalKind::kPrint) {
    fields.Fail(table.source(),
                "a print goal needs line = \"...\" or contains = \"...\"");
  }
  goal.contains = fields.Has("contains");
  goal.line = goal.contains ? fields.Text("contains") : fields.Text("line");
  const std::string variable = fields.Text("variable", "A");
  if (variable.size() != 1 || variable[0] < 'A' || variable[0] > 'Z') {
    fields.Fail("variable", "variable must be one capital letter A to Z");
  }
  goal.variable = variable[0];
  goal.value = static_cast<int>(fields.Whole("value", 0, -32768, 32767));
  const std::string sound = fields.Text("sound", "any");
  if (sound == "any") {
    goal.sound = SoundKind::kAny;
  } else if (sound == "play") {
    goal.sound = SoundKind::kPlay;
  } else if (sound == "voice") {
    goal.sound = SoundKind::kVoice;
  } else if (sound == "clock") {
    goal.sound = SoundKind::kClock;
  } else {
    fields.Fail("sound",
                "sound must be \"any\", \"play\", \"voice\" or \"clock\"");
  }
  goal.voice = static_cast<int>(fields.Whole("voice", -1, 0, 393));
  if (fields.Has("leds")) {
    const toml::array& leds = fields.Array("leds");
    if (leds.size() != 3)
      fields.Fail("leds",
                  "leds lists LED0, LED1 and LED2: 1 lit, 0 dark, -1 either");
    for (std::size_t i = 0; i < 3; ++i) {
      goal.leds[i] =
          static_cast<int>(fields.NumberOf(*leds.get(i), "an LED", -1, 1));
    }
  }
  goal.within = fields.Whole("within", 0, 1, 10'000'000);
  CheckGoalNeeds(fields, goal);
  return goal;
}

// The keys a goal cannot do without.
void CheckGoalNeeds(const Fields& fields, const Goal& goal) {
  const auto need = [&](std::string_view key, const char* example) {
    if (!fields.Has(key)) {
      fields.Fail(std::string_view("kind"),
                  "this goal needs " + std::string(example));
    }
  };
  switch (goal.kind) {
    case GoalKind::kReach:
    case GoalKind::kAvoid:
      need("zone", "zone = \"NAME\"");
      if (goal.zone.empty()) fields.Fail("zone", "zone must not be empty");
      break;
    case GoalKind::kCheckpoints:
      need("zones", "zones = [\"A\", \"B\"]");
      break;
    case GoalKind::kHeading:
      need("heading", "heading = DEGREES");
      break;
    case GoalKind::kGround:
      if (!goal.color && !goal.dark) {
        fields.Fail(std::string_view("kind"),
                    "this goal needs color = CODE or dark = true");
      }
      break;
    case GoalKind::kDrawing:
      if (goal.path.size() < 2) {
        fields.Fail(std::string_view("kind"),
                    "this goal needs path = [[x, y], [x, y], ...] of two "
                    "points or more");
      }
      break;
    case GoalKind::kVariable:
      need("variable", "variable = \"A\"");
      need("value", "value = NUMBER");
      break;
    case GoalKind::kLed:
      need("leds", "leds = [1, 0, -1]");
      break;
    default:
      break;
  }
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
