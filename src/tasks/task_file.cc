/*
 * Turns the TOML text of a lesson into a Lesson of tasks, goals, zones and settings, stopping with
 * a TaskFileError at the first fault. LessonReader does the work: it reads a task's own setting
 * and goals first, then copies them for each variant, lays the variant's fields over the copy and
 * adds the result to the task's variants. Beside each setting run the places and TOML tables its
 * values came from, so that a later fault can point at the right line. The check of a setting
 * comes after its goals are in, because it compares them with the zones and walls. The parsed TOML
 * tree must stay alive throughout, since readers and tables hold references into it.
 */
#include "tasks/task_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "base/files.h"
#include "base/translation.h"
#include "simulation/car_layout.h"
#include "tasks/goal_kind.h"
#include "tasks/program_rules.h"
#include "tasks/task_fields.h"
#include "tasks/task_file_parts.h"
#include "tasks/verdict_words.h"
#include "tasks/zone_geometry.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "walls/wall_records.h"

namespace varnock {
namespace {

// 12:00 on Monday 1 January 2024: the clock of a task that names none.
std::tm DefaultClock() {
  // The braces zero the other fields, so tm_mon 0 is January and minutes and seconds are 0.
  // tm_year counts from 1900, which makes 124 the year 2024.
  std::tm clock{};
  clock.tm_year = 124;
  clock.tm_mday = 1;
  clock.tm_wday = 1;
  clock.tm_hour = 12;
  return clock;
}

// The codes RECO reads for the seven spoken commands.
constexpr int64_t kFirstRecoCode = 1;
// Both bounds count as valid codes; their small range is what lets ReadSetting narrow a code to
// int16_t without loss.
constexpr int64_t kLastRecoCode = 7;

// The chassis is a disc round the car's centre; a wall closer than its
// radius and half the wall's thickness stands across it.
constexpr double kChassisReach =
    kCarLayout[static_cast<std::size_t>(CarPart::kCarBody)].size.x +
    kWallThickness / 2;

// The keys a goal may have whatever its kind. ReadGoal adds the language codes and the kind's own
// keys to them before it checks for misspelt ones.
constexpr std::string_view kCommonGoalKeys[] = {
    "kind", "name", "text", "points", "when", "hidden", "hints"};

// What a variant's goal may not change: what the goal is and what it
// counts for.
constexpr std::string_view kFixedGoalKeys[] = {"kind", "name", "points"};

// The keys of a table and the languages besides English its texts may be
// given in, each as a table named by its code: de.title = "...".
std::vector<std::string_view> AndLanguages(
    std::initializer_list<std::string_view> keys) {
  // The list holds views, not copies, so the texts behind keys and the language codes must outlive
  // it.
  std::vector<std::string_view> allowed(keys);
  for (const Language& language : Languages()) {
    if (std::string_view(language.code) != "en") {
      allowed.push_back(language.code);
    }
  }
  // English is left out because its texts stand under the plain keys, such as title, and not in a
  // table of their own.
  return allowed;
}

// The match is exact, capitals included. An unknown name gives null, which ReadGoal turns into a
// fault that lists the kinds.
const GoalKind* FindKind(std::string_view name) {
  for (const GoalKind* kind : AllGoalKinds()) {
    if (kind->name == name) return kind;
  }
  return nullptr;
}

// The hints under key "hints": each must say something, since an empty one
// would be offered to a pupil as help and give none.
std::vector<std::string> ReadHints(const TaskFields& fields) {
  // Without the key this is empty and the loop does not run, so Array, for which a missing key is
  // a fault, is asked only when the list exists.
  std::vector<std::string> hints = fields.Texts("hints");
  for (std::size_t i = 0; i < hints.size(); ++i) {
    // A hint of blanks, tabs or line ends counts as empty too. The index is the same in the texts
    // and in the TOML list, so the fault points at the very hint.
    if (hints[i].find_first_not_of(" \t\r\n") == std::string::npos) {
      fields.Fail(
          fields.Array("hints")[i].source(),
          Translate("Tasks",
                    "a hint must say something: write it between the quotes"));
    }
  }
  return hints;
}

// The words complete the sentence "a ... goal is judged ..." in ReadWhen, so a change here must
// still read well there and in the translations.
std::string WhenWords(WhenJudged when) {
  switch (when) {
    case WhenJudged::kEnd:
      return Translate("Tasks", "when the run is over");
    case WhenJudged::kEver:
      return Translate("Tasks", "at some tick");
    case WhenJudged::kAlways:
      return Translate("Tasks", "at every tick");
  }
  // Reached only by a value outside the three cases.
  return "";
}

// "'a', 'b'", or "none".
std::string Quoted(const std::vector<std::string>& names) {
  std::string words;
  for (const std::string& name : names) {
    words += (words.empty() ? "'" : ", '") + name + "'";
  }
  // No names gives the translated word without quotes, so that it can't be taken for a zone or
  // goal called none.
  return words.empty() ? Translate("Tasks", "none") : words;
}

// Where a setting's start and walls are given, for a fault they make;
// empty for what the setting does not give.
struct SettingPlaces {
  toml::source_region start;
  toml::source_region walls;
  toml::source_region table;
};

// The tables a goal of a setting is read from: its own, and the task's goal
// it changes (null for one the setting does not change).
struct GoalTables {
  // Both point into the parsed TOML tree and own nothing. A list of these runs parallel to a
  // setting's goals, so entry g must stay the source of goal g.
  const toml::table* table = nullptr;
  const toml::table* under = nullptr;
};

// Reads a lesson, resolving paths against the folder of the task file.
class LessonReader {
 public:
  // The folder is made absolute here, so a later change of the working directory does not move the
  // resolved paths. The path itself is kept as given, for messages.
  explicit LessonReader(const std::string& path)
      : path_(path), folder_(std::filesystem::absolute(path).parent_path()) {}

  // Reads the lesson's own texts, then its tasks in file order, and requires at least one task.
  // Task ids must differ within the lesson.
  Lesson Read(const toml::table& root) {
    const TaskFields fields(root, path_);
    fields.Allow(AndLanguages({"title", "task"}));
    Lesson lesson;
    lesson.path = path_;
    lesson.title = fields.Text("title");
    // With no translation the lookup makes an empty entry, so title_in is then simply empty.
    lesson.title_in = ReadLanguageTexts(fields, {"title"})["title"];
    std::set<std::string> ids;
    for (const toml::table* table : fields.Tables("task")) {
      Task task = ReadTask(*table);
      // insert reports false for an id already there, so the fault falls on the later of two tasks
      // with the same id.
      if (!ids.insert(task.id).second) {
        TaskFields(*table, path_)
            .Fail("id",
                  FillTemplate(Translate("Tasks", "a task '{0}' comes earlier"),
                               {task.id}));
      }
      lesson.tasks.push_back(std::move(task));
    }
    // A lesson without the key and one with an empty list of tasks both end here.
    if (lesson.tasks.empty()) {
      fields.Fail(root.source(),
                  Translate("Tasks", "the lesson has no [[task]]"));
    }
    return lesson;
  }

  // A goal or a zone of a task, read alone.
  Goal ReadTaskGoal(const toml::table& table) const {
    // Read alone, a goal has no setting round it: zone names and the kind's own check, which
    // CheckSetting looks after, are not tested here.
    return ReadGoal(table, nullptr);
  }
  Zone ReadTaskZone(const toml::table& table) const { return ReadZone(table); }

 private:
  // A table's texts in the other languages, by key and language code: a
  // language table holds only texts keys names, and hints when hints is
  // given (the English hints, which its list must match one for one).
  std::map<std::string, LanguageTexts> ReadLanguageTexts(
      const TaskFields& fields, std::initializer_list<std::string_view> keys,
      const std::vector<std::string>* hints = nullptr,
      LanguageHints* hints_in = nullptr) const {
    // hints and hints_in go together: when hints is given, hints_in is written through and must
    // not be null.
    std::map<std::string, LanguageTexts> texts;
    std::vector<std::string_view> allowed(keys);
    if (hints) allowed.push_back("hints");
    for (const Language& language : Languages()) {
      const std::string code = language.code;
      if (code == "en" || !fields.Has(code)) continue;
      // A language table is looked up as one key. In a variant's goal, its own de table therefore
      // hides the whole de table of the task's goal, and is not merged with it text by text.
      const TaskFields in(*fields.Table(code), path_);
      in.Allow(allowed);
      for (const std::string_view key : keys) {
        // A text the language lacks gets no entry, which is how InLanguage knows to fall back to
        // the English one.
        if (in.Has(key)) texts[std::string(key)][code] = in.Text(key);
      }
      // Translated hints may be left out altogether; the count below matters only once the list is
      // there.
      if (!hints || !in.Has("hints")) continue;
      std::vector<std::string> said = ReadHints(in);
      // Hints are matched by position, so two German hints beside three English ones are a fault,
      // as nothing would tell which one is missing.
      if (said.size() != hints->size()) {
        in.Fail("hints",
                FillTemplate(Translate("Tasks",
                                       "{0}.hints gives {1} hints and hints "
                                       "{2}: give each hint in every "
                                       "language, in the same order"),
                             {code, std::to_string(said.size()),
                              std::to_string(hints->size())}));
      }
      (*hints_in)[code] = std::move(said);
    }
    return texts;
  }

  std::string Resolve(const std::string& relative) const {
    // An empty path means "none given" to ReadTask and WallsOf. Joined with the folder it would
    // become the folder itself and no longer look empty.
    if (relative.empty()) return relative;
    // With the task file in /lessons/one, "../walls/a.txt" becomes /lessons/walls/a.txt. This
    // works on the text alone and does not ask whether the file exists; an absolute path replaces
    // the folder.
    return (folder_ / relative).lexically_normal().string();
  }

  // The order matters: the base setting and the task's goals must be complete before the first
  // variant copies them, and CheckSetting must come after a variant's own fields and goals.
  Task ReadTask(const toml::table& table) {
    const TaskFields fields(table, path_);
    fields.Allow(AndLanguages({"id", "title", "text", "walls", "floor", "start",
                               "ticks", "seed", "clock", "reco", "zone",
                               "rules", "goal", "variant", "solution", "wrong",
                               "hints", "hints_after", "show_solution_path"}));
    Task task;
    task.task_file_line = fields.Line();
    task.id = fields.Name("id");
    // The id is read first because it stands in for a missing title.
    task.title = fields.Text("title", task.id);
    task.text = fields.Text("text");
    task.solution = Resolve(fields.Text("solution"));
    for (const std::string& wrong : fields.Texts("wrong")) {
      task.wrong.push_back(Resolve(wrong));
    }
    task.hints = ReadHints(fields);
    std::map<std::string, LanguageTexts> in = ReadLanguageTexts(
        fields, {"title", "text"}, &task.hints, &task.hints_in);
    task.title_in = std::move(in["title"]);
    task.text_in = std::move(in["text"]);
    // The value Task starts with is the fallback, and the range keeps the cast to int lossless.
    task.hints_after = static_cast<int>(
        fields.Whole("hints_after", task.hints_after, 1, 1000));
    task.show_solution_path = fields.Flag("show_solution_path");
    // Tested after the solution is read and resolved; this relies on Resolve leaving an empty path
    // empty.
    if (task.show_solution_path && task.solution.empty()) {
      fields.Fail("show_solution_path",
                  Translate("Tasks",
                            "show_solution_path needs the task's solution: "
                            "write solution = \"FILE.txt\""));
    }
    if (const toml::table* rules = fields.Table("rules")) {
      task.rules = ReadRules(*rules);
    }
    TaskSetting base;
    base.clock = DefaultClock();
    SettingPlaces base_places{{}, {}, table.source()};
    // The false lets the task's own table add zones, which a variant may not do.
    ReadSetting(fields, base, base_places, false);
    std::vector<GoalTables> base_tables;
    for (const toml::table* goal : fields.Tables("goal")) {
      task.goals.push_back(ReadGoal(*goal, nullptr));
      // Pushed in step with task.goals, so the two lists keep the same indexes; ReadVariantGoals
      // and CheckSetting rely on that.
      base_tables.push_back({goal, nullptr});
      const std::string& name = task.goals.back().name;
      // The goal just read is already in the list and counts itself once, so a clash shows as a
      // count above 1. Goals without a name may be repeated freely.
      if (!name.empty() &&
          std::count_if(task.goals.begin(), task.goals.end(),
                        [&](const Goal& g) { return g.name == name; }) > 1) {
        TaskFields(*goal, path_)
            .Fail("name",
                  FillTemplate(Translate("Tasks", "a goal '{0}' comes earlier"),
                               {name}));
      }
    }
    if (task.goals.empty())
      fields.Fail(
          table.source(),
          FillTemplate(Translate("Tasks", "task '{0}' has no [[task.goal]]"),
                       {task.id}));
    // The goals go into the base only now, when all are read, so that the copies below start with
    // the full list.
    base.goals = task.goals;
    for (const toml::table* variant : fields.Tables("variant")) {
      const TaskFields variant_fields(
          *variant, path_,
          {"name", "walls", "floor", "start", "ticks", "seed", "clock", "reco",
           "zone", "goal"});
      // Starting from a copy of the base is what makes a variant inherit: a field it leaves out
      // keeps the task's value, and no variant sees another's changes.
      TaskSetting setting = base;
      // The places are copied with the values, so a fault in an inherited start points at the
      // task's start table.
      SettingPlaces places = base_places;
      places.table = variant->source();
      std::vector<GoalTables> tables = base_tables;
      // Read before ReadSetting, whose fault about an unknown zone names the variant.
      setting.name = variant_fields.Name("name");
      for (const TaskSetting& earlier : task.variants) {
        if (earlier.name == setting.name) {
          variant_fields.Fail(
              "name",
              FillTemplate(Translate("Tasks", "a variant '{0}' comes earlier"),
                           {setting.name}));
        }
      }
      ReadSetting(variant_fields, setting, places, true);
      ReadVariantGoals(variant_fields, task, setting, tables);
      CheckSetting(setting, places, tables);
      task.variants.push_back(std::move(setting));
    }
    // A task without variants gets its base as the single, nameless one, so variants is not empty
    // on return. When there are variants, the base is not checked by itself: a start across a wall
    // in it is no fault if each variant moves the start or changes the walls.
    if (task.variants.empty()) {
      CheckSetting(base, base_places, base_tables);
      task.variants.push_back(base);
    }
    return task;
  }

  // Reads the fields a variant may override into setting; a variant's zone
  // replaces the task's zone of its name.
  void ReadSetting(const TaskFields& fields, TaskSetting& setting,
                   SettingPlaces& places, bool variant) {
    // A key that is absent leaves the setting as it came in: the defaults for a task, the task's
    // values for a variant.
    if (fields.Has("walls")) {
      setting.walls = Resolve(fields.Text("walls"));
      places.walls = fields.Node("walls")->source();
    }
    if (fields.Has("floor")) setting.floor = Resolve(fields.Text("floor"));
    if (const toml::table* start = fields.Table("start")) {
      // A start table replaces the start as a whole. If the task starts at x 100, y 50 and a
      // variant gives only x = 200, its car starts at 200, 0 with heading 0, not at y 50.
      const TaskFields start_fields(*start, path_, {"x", "y", "heading"});
      setting.start.at.x = start_fields.Number("x", 0, -1000, 1000);
      setting.start.at.y = start_fields.Number("y", 0, -1000, 1000);
      setting.start.heading = start_fields.Number("heading", 0, 0, 359.999);
      places.start = start->source();
    }
    // Here the current value serves as the fallback, which gives the same inheritance as the Has
    // tests above.
    setting.tick_limit =
        fields.Whole("ticks", setting.tick_limit, 1, 10'000'000);
    // The upper bound is the largest uint32_t, so the cast cannot cut the number.
    setting.seed = static_cast<uint32_t>(
        fields.Whole("seed", setting.seed, 0, UINT32_MAX));
    if (fields.Has("clock")) setting.clock = ReadClock(fields);
    if (fields.Has("reco")) {
      // A variant's cues replace the task's instead of joining them; reco = [] takes them all
      // away.
      setting.reco.clear();
      for (const toml::node& item : fields.Array("reco")) {
        const toml::array* pair = item.as_array();
        // as_array gives null for anything that is not a list, so that test must come before the
        // size is asked.
        if (!pair || pair->size() != 2) {
          fields.Fail(item.source(),
                      Translate("Tasks", "reco lists pairs [tick, code]"));
        }
        setting.reco.push_back(
            {fields.WholeOf(*pair->get(0), "a reco tick", 0, 1'000'000'000),
             static_cast<int16_t>(fields.WholeOf(*pair->get(1), "a reco code",
                                                 kFirstRecoCode,
                                                 kLastRecoCode))});
      }
      // Stable, so cues at the same tick keep the order they are written in: [50, 2], [10, 1],
      // [50, 3] becomes [10, 1], [50, 2], [50, 3].
      std::stable_sort(setting.reco.begin(), setting.reco.end(),
                       [](RecoCue a, RecoCue b) { return a.tick < b.tick; });
    }
    // One table naming a zone twice is a slip.
    std::set<std::string> names;
    // Taken before the loop, so a variant's fault lists the zones it inherited. The set of names
    // above starts empty, so a variant may use the name of a task's zone once.
    std::vector<std::string> task_zones;
    for (const Zone& zone : setting.zones) task_zones.push_back(zone.name);
    for (const toml::table* table : fields.Tables("zone")) {
      Zone zone = ReadZone(*table);
      const TaskFields zone_fields(*table, path_);
      if (!names.insert(zone.name).second) {
        zone_fields.Fail(
            "name",
            FillTemplate(Translate("Tasks", "a zone '{0}' comes earlier"),
                         {zone.name}));
      }
      const auto same =
          std::find_if(setting.zones.begin(), setting.zones.end(),
                       [&](const Zone& z) { return z.name == zone.name; });
      // The zone is replaced in its place, so the order of the zones stays that of the task.
      if (same != setting.zones.end()) {
        *same = std::move(zone);
      } else if (variant) {
        // A new zone would leave the goals judging the task's zone.
        zone_fields.Fail(
            "name",
            FillTemplate(Translate("Tasks",
                                   "variant '{0}' replaces no zone '{1}': a "
                                   "variant's zone replaces the task's zone of "
                                   "its name, and the task's zones are {2}"),
                         {setting.name, zone.name, Quoted(task_zones)}));
      } else {
        setting.zones.push_back(std::move(zone));
      }
    }
  }

  // A TOML time (clock = 09:30:00) or a text of the hours, a colon and two
  // digits of minutes ("09:30", "9:30").
  std::tm ReadClock(const TaskFields& fields) const {
    // Begins from the default clock and not from the task's, so the date stays fixed and "09:30"
    // in a variant sets the seconds to 0 whatever the task's clock had.
    std::tm clock = DefaultClock();
    const toml::node& node = *fields.Node("clock");
    // A TOML time is already checked by the parser; fractions of a second are dropped.
    if (const std::optional<toml::time> time = node.value<toml::time>()) {
      clock.tm_hour = time->hour;
      clock.tm_min = time->minute;
      clock.tm_sec = time->second;
      return clock;
    }
    // A node that is neither a time nor a text, such as 930, becomes an empty text and so ends in
    // the fault below.
    const std::string text = node.is_string() ? fields.Text("clock") : "";
    const auto digit = [&text](std::size_t i) {
      // The -100 outweighs whatever the other digit adds, so one bad character makes the whole
      // number negative: "1x:30" gives 10 - 100 = -90 hours and is refused.
      return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -100;
    };
    // Four characters put the colon at index 1, as in "9:30"; otherwise it is expected at index 2,
    // as in "09:30".
    const std::size_t colon = text.size() == 4 ? 1 : 2;
    // The length is tested before text[colon] is read, and digit is called only for a text of this
    // shape, so no index goes past its end.
    const bool shaped =
        (text.size() == 4 || text.size() == 5) && text[colon] == ':';
    const int hours = !shaped      ? -1
                      : colon == 1 ? digit(0)
                                   : digit(0) * 10 + digit(1);
    const int minutes = !shaped ? -1 : digit(colon + 1) * 10 + digit(colon + 2);
    // "23:59" is the last time accepted; "24:00" fails on the hours and "12:60" on the minutes.
    if (hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60) {
      clock.tm_hour = hours;
      clock.tm_min = minutes;
      return clock;
    }
    fields.Fail(
        "clock",
        Translate("Tasks",
                  "clock must be a time HH:MM, like \"09:30\" or 09:30:00"));
  }

  // A zone is a rectangle or a circle, exactly one of them: the two tests below refuse neither and
  // both before a shape is read.
  Zone ReadZone(const toml::table& table) const {
    const TaskFields fields(table, path_, {"name", "rect", "circle", "paint"});
    Zone zone;
    zone.name = fields.Name("name");
    zone.task_file_line = fields.Line();
    if (!fields.Has("rect") && !fields.Has("circle")) {
      fields.Fail(table.source(),
                  FillTemplate(Translate("Tasks",
                                         "zone '{0}' needs rect = [left, top, "
                                         "right, bottom] or circle = [x, y, "
                                         "radius]"),
                               {zone.name}));
    }
    if (fields.Has("rect") && fields.Has("circle")) {
      fields.Fail("circle",
                  Translate("Tasks", "give rect or circle, not both"));
    }
    if (fields.Has("rect")) {
      const std::vector<double> r = fields.Numbers("rect", 4);
      // The corners are put in order, so rect = [300, 200, 100, 50] gives first (100, 50) and
      // second (300, 200). Code that uses a rectangle may count on first being the smaller in both
      // directions.
      zone.first = {std::min(r[0], r[2]), std::min(r[1], r[3])};
      zone.second = {std::max(r[0], r[2]), std::max(r[1], r[3])};
    } else {
      const std::vector<double> c = fields.Numbers("circle", 3);
      zone.circle = true;
      zone.first = {c[0], c[1]};
      zone.radius = c[2];
      // Written as "not more than 0" so that nan, which TOML allows as a number, is refused too; a
      // test for 0 or less would let it pass.
      if (!(zone.radius > 0))
        fields.Fail(
            "circle",
            Translate("Tasks", "a circle's radius must be more than 0"));
    }
    // Without the key paint keeps the value a new Zone has; the fallback 0 in the call is not
    // used.
    if (fields.Has("paint")) {
      zone.paint = static_cast<int>(fields.Whole("paint", 0, 0, 47));
    }
    return zone;
  }

  ProgramRules ReadRules(const toml::table& table) const {
    const TaskFields fields(table, path_, {"forbid", "require", "max_lines"});
    ProgramRules rules;
    rules.forbidden = RuleWords(fields, "forbid");
    rules.required = RuleWords(fields, "require");
    // A missing max_lines reads as 0, the same as a 0 written out.
    rules.max_lines = static_cast<int>(fields.Whole("max_lines", 0, 0, 100000));
    return rules;
  }

  // The words of a rule list in capitals; a word the language lacks would
  // fail every program, or none.
  static std::vector<std::string> RuleWords(const TaskFields& fields,
                                            std::string_view key) {
    std::vector<std::string> words = fields.Texts(key);
    for (std::size_t i = 0; i < words.size(); ++i) {
      // RuleWord gives nothing for a word it does not know. The entry is otherwise overwritten
      // with the form it returns, so later code can compare without minding how the file spelt it.
      std::optional<std::string> word = RuleWord(words[i]);
      if (!word) {
        fields.Fail(
            fields.Array(key).get(i)->source(),
            FillTemplate(
                Translate("Tasks", "'{0}' is no word of the language: {1}"),
                {words[i], RuleWordHint(words[i])}));
      }
      words[i] = std::move(*word);
    }
    return words;
  }

  // A goal from its table; under, when given, is the task's goal that a
  // variant's goal table changes.
  Goal ReadGoal(const toml::table& table, const toml::table* under) const {
    // With under given, the reads below see the variant's table first and the task's goal behind
    // it, so the whole goal is built anew with the same checks as a goal of the task.
    const TaskFields fields =
        under ? TaskFields(table, *under, path_) : TaskFields(table, path_);
    Goal goal;
    goal.task_file_line = fields.Line();
    // For a variant's goal the kind comes from the task's goal, since ReadVariantGoals has already
    // refused a kind in the variant's table.
    const GoalKind* kind = FindKind(fields.RequiredText("kind"));
    if (!kind) {
      std::string names;
      for (const GoalKind* k : AllGoalKinds()) {
        names += (names.empty() ? "" : ", ") + std::string(k->name);
      }
      fields.Fail(
          "kind",
          FillTemplate(Translate("Tasks", "kind must be one of {0}"), {names}));
    }
    // The allowed keys depend on the kind, so a misspelt key can be found only after the kind is
    // known.
    std::vector<std::string_view> allowed = AndLanguages({});
    allowed.insert(allowed.end(), std::begin(kCommonGoalKeys),
                   std::end(kCommonGoalKeys));
    allowed.insert(allowed.end(), kind->keys.begin(), kind->keys.end());
    // In a variant this key says which goal is changed; in a goal of the task it has no meaning
    // and is refused.
    if (under) allowed.push_back("goal");
    fields.Allow(allowed);
    goal.name = fields.Text("name");
    goal.text = fields.Text("text");
    goal.points = fields.Number("points", 1, 0, 1000);
    goal.hidden = fields.Flag("hidden");
    // Must come before the language texts, which compare their number of hints with this list.
    goal.hints = ReadHints(fields);
    goal.text_in = ReadLanguageTexts(fields, {"text"}, &goal.hints,
                                     &goal.hints_in)["text"];
    goal.when = kind->when;
    // The kind's own when stands unless the file gives one.
    if (fields.Has("when")) goal.when = ReadWhen(fields, *kind);
    // Both would be ignored under another when.
    if (fields.Has("hold") && goal.when != WhenJudged::kEver) {
      // The test sees inherited keys too: if the task's goal has hold with when = "ever" and a
      // variant sets when = "end", the variant fails here.
      fields.Fail("hold",
                  Translate("Tasks",
                            "hold counts the ticks in a row a goal met at some "
                            "tick holds: write when = \"ever\" with it"));
    }
    // The value is asked as well as the key, so stopped = false goes with whichever when.
    if (fields.Has("stopped") && fields.Flag("stopped") &&
        goal.when != WhenJudged::kEnd) {
      fields.Fail("stopped",
                  Translate("Tasks",
                            "stopped asks for the car at rest when the run is "
                            "over: it goes with when = \"end\""));
    }
    // The kind reads its own keys last, once the keys are checked and the common fields are in
    // order.
    goal.spec = kind->read(fields);
    return goal;
  }

  static WhenJudged ReadWhen(const TaskFields& fields, const GoalKind& kind) {
    const std::string text = fields.Text("when");
    WhenJudged when = WhenJudged::kEnd;
    if (text == "end") {
      when = WhenJudged::kEnd;
    } else if (text == "ever") {
      when = WhenJudged::kEver;
    } else if (text == "always") {
      when = WhenJudged::kAlways;
    } else {
      fields.Fail(
          "when",
          Translate("Tasks", "when must be \"end\", \"ever\" or \"always\""));
    }
    // A kind with a fixed when still accepts that same when written out; only a different one is a
    // fault.
    if (!kind.any_when && when != kind.when) {
      fields.Fail(
          "when",
          FillTemplate(
              Translate("Tasks", "a {0} goal is judged {1}: leave when out"),
              {kind.name, WhenWords(kind.when)}));
    }
    return when;
  }

  // A variant's [[task.variant.goal]] tables: each names a goal of the task
  // by its name or its place from 1 and gives it values of its own.
  void ReadVariantGoals(const TaskFields& fields, const Task& task,
                        TaskSetting& setting,
                        std::vector<GoalTables>& tables) const {
    // Holds indexes and not names, so goal = "park" and goal = 1 are seen as the same goal when
    // "park" is the first.
    std::set<std::size_t> changed;
    for (const toml::table* table : fields.Tables("goal")) {
      // Reads the variant's table alone. Through the merged view, kind would be found in the
      // task's goal and each variant goal would be refused.
      const TaskFields own(*table, path_);
      const std::size_t index = GoalNamed(own, task);
      for (const std::string_view key : kFixedGoalKeys) {
        if (own.Has(key)) {
          own.Fail(key,
                   FillTemplate(Translate("Tasks",
                                          "a variant changes a goal's values, "
                                          "not its {0}: leave {0} out"),
                                {key}));
        }
      }
      if (!changed.insert(index).second) {
        own.Fail("goal",
                 Translate("Tasks", "this variant changes that goal earlier"));
      }
      // Bound before tables[index] is overwritten. It refers to the table in the parsed tree, not
      // to the list entry, so it stays valid, and the test above ensures it is still the task's
      // own table.
      const toml::table& base = *tables[index].table;
      setting.goals[index] = ReadGoal(*table, &base);
      // Keeps both tables for CheckSetting, which must give the kind's check the same merged view
      // the goal was read from.
      tables[index] = {table, &base};
    }
  }

  // The index of the task's goal that a variant's goal names.
  std::size_t GoalNamed(const TaskFields& own, const Task& task) const {
    // Gives an index into task.goals, which fits setting.goals and tables too, since these began
    // as copies in the same order.
    if (!own.Has("goal")) {
      own.FailAtTable(
          Translate("Tasks",
                    "a variant's goal names the goal it changes: goal = "
                    "\"NAME\" (its name) or goal = 1 (its place among the "
                    "task's goals)"));
    }
    const toml::node& node = *own.Node("goal");
    // A bare number is a place from 1, so goal = 1 gives index 0 and a number above the count of
    // goals fails in WholeOf. A number in quotes is taken as a name.
    if (node.is_integer()) {
      return static_cast<std::size_t>(
          own.WholeOf(node, "goal", 1,
                      static_cast<int64_t>(task.goals.size())) -
          1);
    }
    const std::string name = own.Text("goal");
    std::vector<std::string> names;
    for (std::size_t i = 0; i < task.goals.size(); ++i) {
      if (task.goals[i].name == name) return i;
      // Collected for the message alone; goals without a name are left out of it.
      if (!task.goals[i].name.empty()) names.push_back(task.goals[i].name);
    }
    own.Fail("goal", FillTemplate(
                         Translate("Tasks",
                                   "no goal named '{0}': the task's goals have "
                                   "the names {1}; give the goal name = "
                                   "\"{0}\" or write its place, goal = 1"),
                         {name, Quoted(names)}));
  }

  // Fails at what a setting's goals name that it lacks, and at a start the
  // setting's walls stand across.
  void CheckSetting(const TaskSetting& setting, const SettingPlaces& places,
                    const std::vector<GoalTables>& tables) {
    // A reader over an empty table, used just to throw at a place worked out here.
    const TaskFields at_task(empty_, path_);
    std::vector<std::string> zone_names;
    for (const Zone& zone : setting.zones) zone_names.push_back(zone.name);
    for (const Goal& goal : setting.goals) {
      for (const std::string& name : ZoneNamesOf(goal)) {
        if (std::find(zone_names.begin(), zone_names.end(), name) !=
            zone_names.end()) {
          continue;
        }
        // A goal remembers only its line, so the place is built from that with column 1. For a
        // goal the variant changed it is the line of the variant's table, otherwise that of the
        // task's goal.
        toml::source_region where;
        where.begin.line = static_cast<toml::source_index>(goal.task_file_line);
        where.begin.column = 1;
        at_task.Fail(
            where,
            setting.name.empty()
                ? FillTemplate(
                      Translate("Tasks", "no zone '{0}': the zones are {1}"),
                      {name, Quoted(zone_names)})
                : FillTemplate(
                      Translate(
                          "Tasks",
                          "no zone '{0}' in variant '{1}': the zones are {2}"),
                      {name, setting.name, Quoted(zone_names)}));
      }
    }
    // Null when the setting has no walls or their file can't be read; the start is then not
    // checked.
    const std::vector<WallRecord>* walls = WallsOf(setting.walls);
    std::vector<std::string> wall_names;
    if (walls) {
      for (const WallRecord& wall : *walls) wall_names.push_back(wall.name);
      CheckStart(setting, places, *walls);
    }
    for (std::size_t g = 0; g < setting.goals.size(); ++g) {
      const Goal& goal = setting.goals[g];
      const GoalKind& kind = KindOf(goal);
      if (kind.check == nullptr) continue;
      // The same index serves goals and tables, which is why neither list may be sorted or cut on
      // its own.
      const GoalTables& from = tables[g];
      const TaskFields fields =
          from.under ? TaskFields(*from.table, *from.under, path_)
                     : TaskFields(*from.table, path_);
      // A null list of names tells the check that the walls are unknown, while an empty list means
      // a wall file without walls. The list is local, so a check must not keep the pointer.
      kind.check(goal, {setting, fields, walls ? &wall_names : nullptr});
    }
  }

  // A car put down across a wall is pushed out of it before the program
  // runs, so that it starts elsewhere than the task says.
  void CheckStart(const TaskSetting& setting, const SettingPlaces& places,
                  const std::vector<WallRecord>& walls) const {
    const std::optional<StartClash> clash =
        StartAcrossWall(setting.start.at, walls);
    if (!clash) return;
    const TaskFields at_task(empty_, path_);
    // Points at the most telling place known: the start table, else the walls key, else the header
    // of the task or variant. These may be the task's own lines when a variant inherits them.
    const toml::source_region& where =
        places.start.begin.line > 0   ? places.start
        : places.walls.begin.line > 0 ? places.walls
                                      : places.table;
    at_task.Fail(
        where,
        FillTemplate(
            setting.name.empty()
                ? Translate("Tasks",
                            "the car starts across wall '{0}': its centre "
                            "is {2} from the wall, and its body reaches "
                            "{3}; move the start farther from the wall")
                : Translate("Tasks",
                            "the car starts across wall '{0}' in variant "
                            "'{1}': its centre is {2} from the wall, and its "
                            "body reaches {3}; move the start farther from "
                            "the wall"),
            {clash->wall, setting.name, UnitsWords(clash->distance),
             UnitsWords(kChassisReach)}));
  }

  // The walls of a wall file, read once; null for none, or for a file
  // that cannot be read, which the run reports.
  const std::vector<WallRecord>* WallsOf(const std::string& path) {
    if (path.empty()) return nullptr;
    // try_emplace adds an empty entry only for a new path, and fresh tells which it was. Variants
    // that share a wall file thus read it once, and a file that failed is not tried again.
    auto [at, fresh] = walls_.try_emplace(path);
    if (fresh) {
      try {
        at->second = ReadWallRecords(path);
      } catch (const WallFileError&) {
        // Stored as "no walls" so that the failure is remembered; an exception of another type
        // passes on to the caller.
        at->second = std::nullopt;
      }
    }
    // The pointer leads into the map, whose entries do not move when others are added, so it stays
    // valid as long as the reader lives.
    return at->second ? &*at->second : nullptr;
  }

  // The TaskFields made in this class keep a reference to this string, so they must not outlive
  // the reader.
  std::string path_;
  std::filesystem::path folder_;
  // The table of faults that have a place of their own.
  const toml::table empty_;
  // By resolved path: an entry without a value is a file that could not be read.
  std::map<std::string, std::optional<std::vector<WallRecord>>> walls_;
};

}  // namespace

// Returns the first wall in file order that the chassis overlaps, not the nearest, and nothing
// when the start is clear.
std::optional<StartClash> StartAcrossWall(
    TaskPoint at, const std::vector<WallRecord>& walls) {
  for (const WallRecord& wall : walls) {
    // A wall with a nan or infinite value has no usable ends, and the distance to it would mean
    // nothing, so it is passed over.
    if (!std::isfinite(wall.x) || !std::isfinite(wall.y) ||
        !std::isfinite(wall.width) || !std::isfinite(wall.angle)) {
      continue;
    }
    const WallEnds ends =
        WallEndPoints({wall.x, wall.y, wall.width, wall.angle});
    // The wall is measured as the line between its two ends, so the distance is to its middle
    // line; kChassisReach adds half the thickness to make up for that.
    const double distance = PolylineDistance(
        {{ends.first.x, ends.first.y}, {ends.second.x, ends.second.y}}, at);
    // A centre exactly at the reach only touches the wall and is no clash.
    if (distance < kChassisReach) return StartClash{wall.name, distance};
  }
  return std::nullopt;
}

// The text is the goal's table itself, with its keys at the top level. The parsed table and the
// reader last until the end of this statement, so a Goal must not keep references into them.
Goal ParseGoalTable(std::string_view text, const std::string& path) {
  return LessonReader(path).ReadTaskGoal(ParseTaskToml(text, path));
}

// As with a goal, the keys stand at the top level; name and either rect or circle are required.
Zone ParseZoneTable(std::string_view text, const std::string& path) {
  return LessonReader(path).ReadTaskZone(ParseTaskToml(text, path));
}

// The path serves for messages and as the base for the lesson's relative paths; the text may come
// from elsewhere, such as an unsaved edit.
Lesson ParseLesson(std::string_view text, const std::string& path) {
  return LessonReader(path).Read(ParseTaskToml(text, path));
}

Lesson ReadLessonFile(const std::string& path) {
  std::string text;
  try {
    // Only the reading is inside the try, so faults found while parsing keep their own place in
    // the file.
    text = ReadFileBytes(path, kMaxTaskFileBytes);
  } catch (const FileError& e) {
    // Turned into the error type of the parser, so that a caller has one type to catch; the
    // message carries no line, as there is none.
    throw TaskFileError(e.what());
  }
  return ParseLesson(text, path);
}

// Gives the text in the current language, or the English one when there is no translation. English
// itself takes the second way, since ReadLanguageTexts stores no entry for it.
std::string InLanguage(const std::string& text, const LanguageTexts& in) {
  const auto found = in.find(LanguageCode());
  return found == in.end() ? text : found->second;
}

}  // namespace varnock
