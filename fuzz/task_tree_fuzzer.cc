// Task files as the task editor reads and saves them: the text is read into
// its tree of values and written back. Besides a crash, it fails when the
// text written does not read back to the same bytes (a second save would
// change the file), or when a file the task file's reader takes means
// something else once written: another lesson title, other tasks, settings,
// zones or goals.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tasks/goal_kinds.h"
#include "tasks/task_file.h"
#include "tasks/toml_tree.h"

namespace {

using namespace varnock;

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// What a lesson means, as text: everything grading reads of it.
std::string Meaning(const Lesson& lesson) {
  std::string words = lesson.title + "\n";
  const auto number = [](double value) { return std::to_string(value) + " "; };
  for (const Task& task : lesson.tasks) {
    words += task.id + "|" + task.title + "|" + task.text + "|" +
             task.solution + "|" + number(task.rules.max_lines) +
             number(task.hints_after) + (task.show_solution_path ? "p" : "");
    for (const std::string& text : task.wrong) words += text + ",";
    for (const std::string& text : task.hints) words += text + ",";
    for (const std::string& text : task.rules.forbidden) words += text + ",";
    for (const std::string& text : task.rules.required) words += text + ",";
    for (const TaskSetting& setting : task.variants) {
      words += "\n " + setting.name + "|" + setting.walls + "|" +
               setting.floor + "|" + number(setting.start.at.x) +
               number(setting.start.at.y) + number(setting.start.heading) +
               number(static_cast<double>(setting.tick_limit)) +
               number(setting.seed) + number(setting.clock.tm_hour) +
               number(setting.clock.tm_min) + number(setting.clock.tm_sec);
      for (const RecoCue& cue : setting.reco) {
        words += number(static_cast<double>(cue.tick)) + number(cue.code);
      }
      for (const Zone& zone : setting.zones) {
        words += "\n  " + zone.name + (zone.circle ? " c " : " r ") +
                 number(zone.first.x) + number(zone.first.y) +
                 number(zone.second.x) + number(zone.second.y) +
                 number(zone.radius) + number(zone.paint.value_or(-1));
      }
      for (const Goal& goal : setting.goals) {
        words += "\n  " + std::string(GoalKindName(goal)) + "|" + goal.name +
                 "|" + GoalText(goal) + "|" + number(goal.points) +
                 number(static_cast<int>(goal.when)) + (goal.hidden ? "h" : "");
        for (const std::string& name : ZoneNamesOf(goal)) words += name + ",";
        for (const std::string& hint : goal.hints) words += hint + ",";
      }
    }
    words += "\n";
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string path = "/lessons/lesson.toml";
  TomlFile file;
  try {
    file = ParseTomlFile(text, path);
  } catch (const TaskFileError&) {
    return 0;
  }
  const std::string written = TomlFileText(file);
  TomlFile again;
  try {
    again = ParseTomlFile(written, path);
  } catch (const TaskFileError&) {
    Fault("the text written does not read");
  }
  if (TomlFileText(again) != written) Fault("a second save changes the file");
  Lesson lesson;
  try {
    lesson = ParseLesson(text, path);
  } catch (const TaskFileError&) {
    return 0;
  }
  try {
    if (Meaning(ParseLesson(written, path)) != Meaning(lesson)) {
      Fault("the lesson written means something else");
    }
  } catch (const TaskFileError&) {
    Fault("a lesson that read does not read once written");
  }
  return 0;
}
