/*
 * Writes grades as a table for reading, with one row per task, and as CSV, with one row per
 * variant. GradeTable hands all its rows to AlignedRows at once, since the column widths depend on
 * every row, while GradeCsv finishes its rows one by one after finding the number of goal columns.
 * In both, a program with a problem gets a single row and its tasks are skipped.
 */
#include <algorithm>
#include <cstdio>

#include "cli/grade_report.h"

namespace varnock::cli {
namespace {

// Pads every column but the last to its widest cell, two blanks apart.
std::string AlignedRows(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], row[i].size());
    }
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      // The gap fills the cell to the column's width plus 2: "ab" in a column 4 wide gets 4 - 2 +
      // 2 = 4 blanks.
      if (i + 1 < row.size())
        line += std::string(widths[i] - row[i].size() + 2, ' ');
    }
    // An empty last cell leaves padding at the end of the line, which is cut here. In a line of
    // blanks alone nothing is found, and npos + 1 wraps to 0, which clears the line.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

// Quotes a field only when a comma, quote or line break needs it, and doubles the quotes inside:
// a"b becomes "a""b".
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

}  // namespace

// Rounds to two decimals, then cuts the zeros at the end and a point left bare: 1.50 gives 1.5,
// and 10.00 gives 10. The point stops the cut, so zeros of the whole part stay.
std::string PointsText(double points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", points);
  std::string s = text;
  // A small negative number such as -0.001 rounds to "-0.00" and would keep its sign as "-0".
  if (s == "-0.00") s = "0.00";
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string GradeTable(const std::vector<ProgramGrade>& grades) {
  std::vector<std::vector<std::string>> rows = {{"PROGRAM", "TASK", "RESULT",
                                                 "POINTS", "VARIANTS", "TICKS",
                                                 "FIRST PROBLEM"}};
  for (const ProgramGrade& program : grades) {
    if (!program.problem.empty()) {
      rows.push_back(
          {program.name, "-", "FAIL", "-", "-", "-", program.problem});
      continue;
    }
    for (const TaskGrade& task : program.tasks) {
      rows.push_back(
          {program.name, task.task->id, Verdict(task.solved),
           PointsText(task.points) + "/" + PointsText(task.max_points),
           std::to_string(task.variants_passed) + "/" +
               std::to_string(task.runs.size()),
           std::to_string(task.ticks), FirstProblem(task)});
    }
  }
  return AlignedRows(rows);
}

std::string GradeCsv(const std::vector<ProgramGrade>& grades) {
  // The header is written first, so the largest number of goals has to be found beforehand.
  std::size_t goals = 0;
  for (const ProgramGrade& program : grades) {
    for (const TaskGrade& task : program.tasks) {
      goals = std::max(goals, task.task->goals.size());
    }
  }
  std::vector<std::string> header = {"program", "task",  "variant", "result",
                                     "points",  "ticks", "problem"};
  for (std::size_t i = 1; i <= goals; ++i)
    header.push_back("goal " + std::to_string(i));
  std::string text = CsvRow(header);
  for (const ProgramGrade& program : grades) {
    if (!program.problem.empty()) {
      text += CsvRow({program.name, "", "", "FAIL", "0", "0", program.problem});
      continue;
    }
    for (const TaskGrade& task : program.tasks) {
      for (const VariantRun& run : task.runs) {
        // A rule breach outweighs the run: the row says FAIL, 0 points and the first breach, even
        // if the goals passed. The goal columns still show each goal's own result.
        const bool solved = run.solved && task.rule_breaches.empty();
        std::vector<std::string> row = {
            program.name,
            task.task->id,
            VariantName(run),
            Verdict(solved),
            PointsText(task.rule_breaches.empty() ? run.points : 0),
            std::to_string(run.ticks),
            task.rule_breaches.empty() ? run.not_run
                                       : task.rule_breaches.front()};
        for (std::size_t i = 0; i < run.goals.size(); ++i) {
          row.push_back(std::string(Verdict(run.goals[i].passed)) + ": " +
                        GoalText(task.task->goals[i]) + ": " +
                        run.goals[i].measured);
        }
        text += CsvRow(row);
      }
    }
  }
  return text;
}

}  // namespace varnock::cli
