/*
 * Writes the grades as CSV, one row for each run of a task's variant, with the goals in columns at
 * the end. GradeCsv first finds the largest number of goals to size the header, then builds each
 * row as plain strings. CsvRow and CsvField do the quoting, so the text passed to them must not be
 * quoted already.
 */
#include <algorithm>

#include "cli/grade_report.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {
namespace {

// Quotes only fields that need it and doubles the quotes inside: say "hi" becomes "say ""hi""".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    row += CsvField(fields[i]);
  }
  return row + "\r\n";
}

// A goal's cell: its verdict, then what was measured, or for a failed goal
// the sentence every report gives.
std::string GoalCell(const Goal& goal, const VariantRun& run,
                     const GoalResult& result) {
  // A failed goal gets the full failure sentence only if its run took place. Otherwise the cell
  // reads "FAIL: ", the goal's text and the reason held in measured.
  const std::string verdict = std::string(Verdict(result.passed)) + ": ";
  // The goals of a run that did not run carry only the reason.
  if (result.passed || !run.not_run.empty()) {
    return verdict + GoalText(goal) + ": " + result.measured;
  }
  return verdict + GoalFailureSentence(goal, result);
}

}  // namespace

std::string GradeCsv(const Lesson&, const std::vector<ProgramGrade>& grades) {
  std::size_t goals = 0;
  for (const ProgramGrade& program : grades) {
    for (const TaskGrade& task : program.tasks) {
      // With tasks of two and three goals, the header ends in goal 1 to goal 3.
      goals = std::max(goals, task.task->goals.size());
    }
  }
  std::vector<std::string> header = {"program", "task",  "variant", "result",
                                     "points",  "ticks", "problem"};
  for (std::size_t i = 1; i <= goals; ++i)
    header.push_back("goal " + std::to_string(i));
  std::string text = CsvRow(header);
  for (const ProgramGrade& program : grades) {
    // A program with a problem gets one row with zero points, and its tasks are skipped.
    if (!program.problem.empty()) {
      text += CsvRow({program.name, "", "", "FAIL", "0", "0", program.problem});
      continue;
    }
    for (const TaskGrade& task : program.tasks) {
      for (const VariantRun& run : task.runs) {
        std::vector<std::string> row = {program.name,
                                        task.task->id,
                                        VariantName(run),
                                        Verdict(run.solved),
                                        PointsWords(run.points),
                                        std::to_string(run.ticks),
                                        task.rule_breaches.empty()
                                            ? run.not_run
                                            : task.rule_breaches.front()};
        // The same index picks the goal and its result, so RunGoals and run.goals must be in the
        // same order.
        for (std::size_t i = 0; i < run.goals.size(); ++i) {
          row.push_back(
              GoalCell(RunGoals(*task.task, run)[i], run, run.goals[i]));
        }
        text += CsvRow(row);
      }
    }
  }
  return text;
}

}  // namespace varnock::cli
