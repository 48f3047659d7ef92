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
#include "cli/grade/grade_report.h"
#include "tasks/grading.h"
#include "tasks/task_file.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {
namespace {

std::string Name(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

ProgramGrade GradeOne(const Lesson& lesson, const Task& task,
                      const std::string& program) {
  GradeOptions options;
  options.task_id = task.id;
  options.jobs =
      static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return GradeClass(lesson, {program}, options).front();
}

// Prints how the solution did, goal by goal; false when it failed or
// passed a goal without margin.
bool CheckSolution(const Lesson& lesson, const Task& task, bool& unreadable) {
  const ProgramGrade grade = GradeOne(lesson, task, task.solution);
  const std::string who =
      FillTemplate(Translate("CommandLine", "{0}: solution {1}"),
                   {task.id, Name(task.solution)});
  if (!grade.problem.empty()) {
    std::cout << who << ": error: " << grade.problem << "\n";
    unreadable = unreadable || grade.unreadable;
    return false;
  }
  const TaskGrade& result = grade.tasks.front();
  bool good = result.rule_breaches.empty();
  for (const std::string& breach : result.rule_breaches) {
    std::cout << who << ": error: " << breach << "\n";
  }
  for (const VariantRun& run : result.runs) {
    for (std::size_t i = 0; i < run.goals.size(); ++i) {
      const Goal& goal = RunGoals(task, run)[i];
      const GoalResult& verdict = run.goals[i];
      const bool thin =
          verdict.passed && GoalNeedsMargin(goal) && !(verdict.margin > 0);
      const bool ok = verdict.passed && !thin;
      good = good && ok;
      std::cout << who << ": " << VariantName(run) << ": "
                << (ok ? "pass" : "error") << ": " << GoalText(goal) << ": "
                << FillTemplate(
                       thin ? Translate("CommandLine",
                                        "{0} (margin {1}, none to spare)")
                            : Translate("CommandLine", "{0} (margin {1})"),
                       {verdict.measured, PointsWords(verdict.margin)})
                << "\n";
    }
  }
  return good;
}

bool CheckWrong(const Lesson& lesson, const Task& task, const std::string& path,
                bool& unreadable) {
  const ProgramGrade grade = GradeOne(lesson, task, path);
  const std::string who = FillTemplate(
      Translate("CommandLine", "{0}: wrong {1}"), {task.id, Name(path)});
  if (grade.unreadable) {
    std::cout << who << ": error: " << grade.problem << "\n";
    unreadable = true;
    return false;
  }
  if (!grade.problem.empty()) {
    std::cout << who << ": "
              << FillTemplate(
                     Translate("CommandLine", "fails as it should: {0}"),
                     {grade.problem})
              << "\n";
    return true;
  }
  const TaskGrade& result = grade.tasks.front();
  // A wrong program must fail on what it does, not because its run died.
  for (const VariantRun& run : result.runs) {
    if (!run.died) continue;
    std::cout << who << ": error: " << VariantName(run) << ": " << run.not_run
              << "\n";
    return false;
  }
  if (result.solved) {
    std::cout << who
              << ": error: " << Translate("CommandLine", "it solves the task")
              << "\n";
    return false;
  }
  std::cout << who << ": "
            << FillTemplate(Translate("CommandLine", "fails as it should: {0}"),
                            {FirstProblem(result)})
            << "\n";
  return true;
}

int CheckTaskFile(const std::string& path) {
  Lesson lesson;
  try {
    lesson = ReadLessonFile(path);
  } catch (const TaskFileError& e) {
    throw UsageError(e.what());
  }
  bool good = true;
  bool unreadable = false;
  // A task without a solution has nothing to show that it can be solved;
  // a file of such tasks has nothing to check at all.
  const bool none_solved =
      std::none_of(lesson.tasks.begin(), lesson.tasks.end(),
                   [](const Task& task) { return !task.solution.empty(); });
  try {
    for (const Task& task : lesson.tasks) {
      if (!task.solution.empty()) {
        good = CheckSolution(lesson, task, unreadable) && good;
      } else {
        std::cout << path << ":" << task.task_file_line
                  << ":1: " << (none_solved ? "error" : "warning") << ": "
                  << FillTemplate(
                         Translate("CommandLine",
                                   "task '{0}' has no solution, so nothing "
                                   "shows it can be solved: give solution = "
                                   "\"FILE.txt\""),
                         {task.id})
                  << "\n";
        good = good && !none_solved;
      }
      for (const std::string& wrong : task.wrong) {
        good = CheckWrong(lesson, task, wrong, unreadable) && good;
      }
    }
  } catch (const TaskRunError& e) {
    throw UsageError(e.what());
  }
  std::cout << std::flush;
  if (unreadable) return 2;
  return good ? 0 : 1;
}

}  // namespace

CommandAction DefineTaskCheckCommand(CLI::App& app) {
  auto path = std::make_shared<std::string>();
  app.add_option("TASKFILE", *path, Translate("CommandLine", "the task file"))
      ->required();
  return [path] { return CheckTaskFile(*path); };
}

}  // namespace varnock::cli
