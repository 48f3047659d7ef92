/*
 * Checks a lesson's tasks against the programs their author supplied: the model solution, which
 * has to pass, and the wrong programs, which have to fail. CheckTaskFile reads the lesson, selects
 * the tasks, runs CheckTask on each and folds the results into one exit code. Text output is
 * printed task by task through PrintSolution and PrintWrong, while JSON output is gathered through
 * TaskJson and written once at the end. DefineTaskCheckCommand ties the command line to all this
 * and returns the action to run after parsing.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/json_line.h"
#include "cli/option_checks.h"
#include "tasks/goal_kinds.h"
#include "tasks/task_check.h"
#include "tasks/task_file.h"
#include "tasks/variant_run.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {
namespace {

// An empty task_id means that every task in the file is checked.
struct TaskCheckOptions {
  std::string task_file;
  std::string task_id;
  std::string format = "text";
};

std::string Name(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// Only the text output uses the dash. The JSON builders below write the variant's name as it is,
// so there a task without variants shows an empty string.
std::string VariantName(const std::string& variant) {
  return variant.empty() ? "-" : variant;
}

// A task without a solution has nothing to show that it can be solved.
std::string NoSolutionLine(const std::string& path, const Task& task,
                           bool none_solved) {
  return path + ":" + std::to_string(task.task_file_line) +
         ":1: " + (none_solved ? "error" : "warning") + ": " +
         FillTemplate(Translate("CommandLine",
                                "task '{0}' has no solution, so nothing "
                                "shows it can be solved: give solution = "
                                "\"FILE.txt\""),
                      {task.id});
}

// A solution with a problem prints that single line and nothing else. Otherwise the broken rules
// come first and then one line per goal, so a solution that breaks a rule still shows how its
// goals went.
void PrintSolution(const Task& task, const SolutionCheck& check) {
  const std::string who =
      FillTemplate(Translate("CommandLine", "{0}: solution {1}"),
                   {task.id, Name(check.path)});
  if (!check.problem.empty()) {
    std::cout << who << ": error: " << check.problem << "\n";
    return;
  }
  for (const std::string& breach : check.rule_breaches) {
    std::cout << who << ": error: " << breach << "\n";
  }
  for (const SolutionGoalCheck& goal : check.goals) {
    // The word follows goal.ok(), not result.passed; the JSON output carries both values.
    std::cout << who << ": " << VariantName(goal.variant) << ": "
              << (goal.ok() ? "pass" : "error") << ": "
              << GoalText(*goal.judged) << ": "
              << FillTemplate(
                     goal.no_margin
                         ? Translate("CommandLine",
                                     "{0} (margin {1}, none to spare)")
                         : Translate("CommandLine", "{0} (margin {1})"),
                     {goal.result.measured, PointsWords(goal.result.margin)})
              << "\n";
  }
}

// Prints exactly one line for a wrong program. Failing is the good outcome here, so kFails is the
// one verdict printed without "error".
void PrintWrong(const Task& task, const WrongCheck& check) {
  const std::string who = FillTemplate(
      Translate("CommandLine", "{0}: wrong {1}"), {task.id, Name(check.path)});
  switch (check.verdict) {
    case WrongVerdict::kUnreadable:
      std::cout << who << ": error: " << check.words << "\n";
      break;
    // A run belongs to one variant, so this line names the variant that died before giving the
    // reason.
    case WrongVerdict::kRunDied:
      std::cout << who << ": error: " << VariantName(check.died_variant) << ": "
                << check.words << "\n";
      break;
    case WrongVerdict::kSolves:
      std::cout << who
                << ": error: " << Translate("CommandLine", "it solves the task")
                << "\n";
      break;
    case WrongVerdict::kFails:
      std::cout << who << ": "
                << FillTemplate(
                       Translate("CommandLine", "fails as it should: {0}"),
                       {check.words})
                << "\n";
      break;
  }
}

// These strings become values in the JSON output, so changing one changes what readers of that
// output must match. The switch has no default, which lets a compiler warn when an enumerator is
// added without a name.
const char* VerdictName(WrongVerdict verdict) {
  switch (verdict) {
    case WrongVerdict::kFails:
      return "fails";
    case WrongVerdict::kUnreadable:
      return "unreadable";
    case WrongVerdict::kRunDied:
      return "run_died";
    case WrongVerdict::kSolves:
      return "solves";
  }
  return "";
}

const char* WarningName(CheckWarningKind kind) {
  switch (kind) {
    case CheckWarningKind::kThinMargin:
      return "thin_margin";
    case CheckWarningKind::kNearlyPasses:
      return "nearly_passes";
    case CheckWarningKind::kMetStandingStill:
      return "met_standing_still";
    case CheckWarningKind::kEveryWrongSolves:
      return "every_wrong_solves";
  }
  return "";
}

// The braced lists of key and value pairs become JSON objects, and ordered_json keeps the keys in
// the order written here. The goal index counts from 0 in the code and from 1 in the output, so
// index 0 is reported as goal 1.
nlohmann::ordered_json SolutionJson(const SolutionCheck& check) {
  nlohmann::ordered_json goals = nlohmann::ordered_json::array();
  for (const SolutionGoalCheck& goal : check.goals) {
    goals.push_back({{"variant", goal.variant},
                     {"goal", goal.goal + 1},
                     {"text", GoalText(*goal.judged)},
                     {"passed", goal.result.passed},
                     {"ok", goal.ok()},
                     {"measured", goal.result.measured},
                     {"margin", goal.result.margin},
                     {"room", goal.room},
                     {"no_margin", goal.no_margin},
                     {"thin", goal.thin}});
  }
  return {{"program", Name(check.path)},
          {"good", check.good()},
          {"problem", check.problem},
          {"rule_breaches", check.rule_breaches},
          {"goals", goals}};
}

nlohmann::ordered_json WrongJson(const Task& task, const WrongCheck& check) {
  nlohmann::ordered_json failed = nlohmann::ordered_json::array();
  for (const FailedGoal& goal : check.failed) {
    // A failed goal carries only an index and a variant name, so the goal it was judged by is
    // looked up here. The task's own goal is the starting value, and a variant of the same name
    // replaces it with its goal at that index. The index must therefore be valid in both lists.
    const Goal* judged = &task.goals[goal.goal];
    for (const TaskSetting& setting : task.variants) {
      if (setting.name == goal.variant) judged = &setting.goals[goal.goal];
    }
    failed.push_back({{"variant", goal.variant},
                      {"goal", goal.goal + 1},
                      {"text", GoalText(*judged)},
                      {"measured", goal.result.measured},
                      {"margin", goal.result.margin},
                      {"sentence", GoalFailureSentence(*judged, goal.result)}});
  }
  return {{"program", Name(check.path)},
          {"good", check.good()},
          {"verdict", VerdictName(check.verdict)},
          {"words", check.words},
          {"died_variant", check.died_variant},
          {"breaks_rule", check.breaks_rule},
          {"failed", failed}};
}

nlohmann::ordered_json TaskJson(const std::string& path, const TaskCheck& check,
                                bool none_solved) {
  const Task& task = *check.task;
  nlohmann::ordered_json wrong = nlohmann::ordered_json::array();
  for (const WrongCheck& program : check.wrong) {
    wrong.push_back(WrongJson(task, program));
  }
  nlohmann::ordered_json warnings = nlohmann::ordered_json::array();
  for (const CheckWarning& warning : check.warnings) {
    // A warning that concerns no single goal gets a JSON null instead of a number. Both branches
    // are spelled as ordered_json because the conditional operator needs one common type.
    warnings.push_back(
        {{"kind", WarningName(warning.kind)},
         {"variant", warning.variant},
         {"goal", warning.has_goal ? nlohmann::ordered_json(warning.goal + 1)
                                   : nlohmann::ordered_json()},
         {"program", warning.program},
         {"words", warning.words}});
  }
  // "good" repeats the condition CheckTaskFile applies to each task, so the two must change
  // together or the output will contradict the exit code. A missing solution gives null under
  // "solution" and the explanation under "no_solution".
  return {{"task", task.id},
          {"good", check.good() && (check.has_solution || !none_solved)},
          {"no_solution", check.has_solution
                              ? std::string()
                              : NoSolutionLine(path, task, none_solved)},
          {"solution", check.has_solution ? SolutionJson(check.solution)
                                          : nlohmann::ordered_json()},
          {"wrong", wrong},
          {"warnings", warnings}};
}

// Returns 2 if any check was unreadable, otherwise 1 if any task was not good, otherwise 0. Errors
// in reading the file or running a task leave as UsageError instead.
int CheckTaskFile(const TaskCheckOptions& options) {
  const std::string& path = options.task_file;
  Lesson lesson;
  try {
    lesson = ReadLessonFile(path);
  } catch (const TaskFileError& e) {
    throw UsageError(e.what());
  }
  std::vector<const Task*> tasks;
  // The selected tasks are pointers into lesson.tasks, so lesson must stay alive and its task list
  // unchanged until the loop below ends.
  for (const Task& task : lesson.tasks) {
    if (options.task_id.empty() || task.id == options.task_id) {
      tasks.push_back(&task);
    }
  }
  if (tasks.empty())
    throw UsageError(
        FillTemplate(Translate("CommandLine", "{0}: no task '{1}'"),
                     {path, options.task_id}));
  const bool json = options.format == "json";
  // A file of tasks without a solution has nothing to check at all.
  const bool none_solved =
      std::none_of(tasks.begin(), tasks.end(),
                   [](const Task* task) { return !task->solution.empty(); });
  // hardware_concurrency may return 0 when the number is unknown, so at least one job is asked
  // for.
  const int jobs =
      static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  bool good = true;
  bool unreadable = false;
  nlohmann::ordered_json checked = nlohmann::ordered_json::array();
  try {
    for (const Task* task : tasks) {
      const TaskCheck check = CheckTask(lesson, *task, jobs, json);
      // A missing solution spoils the result only if no selected task has one. With three tasks
      // and one solution the other two just warn, but picking one of those two with --task makes
      // it an error and the exit code 1.
      good = good && check.good() && (check.has_solution || !none_solved);
      unreadable = unreadable || check.unreadable();
      // JSON must come out as one object, so tasks are only collected here. In text form, lines of
      // earlier tasks are already written if a later task throws.
      if (json) {
        checked.push_back(TaskJson(path, check, none_solved));
        continue;
      }
      if (check.has_solution) {
        PrintSolution(*task, check.solution);
      } else {
        std::cout << NoSolutionLine(path, *task, none_solved) << "\n";
      }
      for (const WrongCheck& wrong : check.wrong) PrintWrong(*task, wrong);
    }
  } catch (const TaskRunError& e) {
    throw UsageError(e.what());
  }
  if (json) {
    std::cout << JsonLine({{"lesson", lesson.title},
                           {"good", good},
                           {"tasks", checked}})
              << "\n";
  }
  std::cout << std::flush;
  // Unreadable wins over not good, whichever task came first.
  if (unreadable) return 2;
  return good ? 0 : 1;
}

}  // namespace

// CLI11 stores the parsed values through references to these fields. The returned action shares
// ownership of the options, so it has to be kept until parsing is over; it reads them only when it
// is called.
CommandAction DefineTaskCheckCommand(CLI::App& app) {
  auto options = std::make_shared<TaskCheckOptions>();
  app.add_option("TASKFILE", options->task_file,
                 Translate("CommandLine", "the task file"))
      ->required();
  app.add_option("--task", options->task_id,
                 Translate("CommandLine", "checks only the task with this id"))
      ->type_name("ID");
  app.add_option("--format", options->format,
                 Translate("CommandLine",
                           "text (a line per goal and program) or json (all "
                           "of it, with the margins, the room each goal "
                           "leaves and the warnings of a task near an edge)"))
      ->type_name("FORMAT")
      ->check(OneOf({"text", "json"}));
  return [options] { return CheckTaskFile(*options); };
}

}  // namespace varnock::cli
