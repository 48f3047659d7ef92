/*
 * Turns a grade report into CSV text with one row per run, going through pupils, programs, tasks
 * and runs in the report's order. A program with a problem gives a single FAIL row instead, and
 * the files not graded follow their pupil's programs. The header is sized first, from the task
 * with the most goals, and the rows are then fitted to it.
 */
#include <algorithm>

#include "cli/grade/grade_report.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {
namespace {

// The columns of each goal, after the run's.
constexpr const char* kGoalColumns[] = {"", " result", " measured", " margin",
                                        " problem"};

// A goal's columns: its words, verdict, what was measured, the margin, and
// for a failed goal the sentence every report gives.
void AddGoal(std::vector<std::string>& row, const Goal& goal,
             const VariantRun& run, const GoalResult& result) {
  // The goals of a run that did not run carry only the reason.
  const bool judged_failed = !result.passed && run.not_run.empty();
  // Pushes five cells whatever the outcome, one for each of kGoalColumns, so that the next goal
  // starts under its own heading.
  row.push_back(GoalText(goal));
  row.push_back(Verdict(result.passed));
  row.push_back(result.measured);
  row.push_back(run.not_run.empty() ? NumberWords(result.margin, 2) : "");
  row.push_back(judged_failed ? GoalFailureSentence(goal, result) : "");
}

}  // namespace

std::string GradeCsv(const GradeReport& report) {
  // With tasks of 2 and 3 goals the header has 7 + 3 * 5 = 22 columns.
  std::size_t goals = 0;
  for (const Task* task : report.tasks) {
    goals = std::max(goals, task->goals.size());
  }
  std::vector<std::string> header = {"program", "task",  "variant", "result",
                                     "points",  "ticks", "problem"};
  for (std::size_t i = 1; i <= goals; ++i) {
    for (const char* column : kGoalColumns) {
      header.push_back("goal " + std::to_string(i) + column);
    }
  }
  std::string text = CsvRow(header);
  const auto add_row = [&](std::vector<std::string> row) {
    // The row of a task with fewer goals, or of no run at all, ends early; empty cells fill it up
    // to the header's width.
    row.resize(header.size());
    text += CsvRow(row);
  };
  for (const Pupil& pupil : report.roll.pupils) {
    for (const std::size_t index : pupil.programs) {
      // The indexes count the roll's programs, so the grades must lie in that same order.
      const ProgramGrade& program = report.grades[index];
      if (!program.problem.empty()) {
        add_row({program.name, program.task_id, "", "FAIL", "0", "0",
                 program.problem});
        continue;
      }
      for (const TaskGrade& task : program.tasks) {
        for (const VariantRun& run : task.runs) {
          // A broken rule belongs to the task, so the first one stands in the row of each of its
          // runs, ahead of the reason a run did not run.
          std::vector<std::string> row = {program.name,
                                          task.task->id,
                                          VariantName(run),
                                          Verdict(run.solved),
                                          PointsWords(run.points),
                                          std::to_string(run.ticks),
                                          task.rule_breaches.empty()
                                              ? run.not_run
                                              : task.rule_breaches.front()};
          for (std::size_t i = 0; i < run.goals.size(); ++i) {
            AddGoal(row, RunGoals(*task.task, run)[i], run, run.goals[i]);
          }
          add_row(std::move(row));
        }
      }
    }
    for (const NotGraded& file : pupil.not_graded) {
      add_row({file.name, "", "", "not graded", "", "", file.reason});
    }
  }
  return text;
}

}  // namespace varnock::cli
