/*
 * Turns the grades of a set of programs into a plain text table. GradeTable collects the cells row
 * by row under a fixed heading row, and AlignedRows lays them out once all are known, since a
 * column's width depends on its longest cell.
 */
#include <algorithm>

#include "cli/grade_report.h"
#include "tasks/verdict_words.h"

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
      // A two-letter cell in a column five wide gets 5 - 2 + 2 = 5 blanks.
      if (i + 1 < row.size())
        line += std::string(widths[i] - row[i].size() + 2, ' ');
    }
    // A row ending in an empty cell would keep its padding; for an all-blank line npos + 1 is 0,
    // so everything goes.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

}  // namespace

std::string GradeTable(const Lesson&, const std::vector<ProgramGrade>& grades) {
  std::vector<std::vector<std::string>> rows = {
      {"PROGRAM", "TASK", "RESULT", "POINTS", "VARIANTS", "TOTAL TICKS",
       "FIRST PROBLEM"}};
  for (const ProgramGrade& program : grades) {
    // A program with a problem of its own gets one row, and its tasks are not listed.
    if (!program.problem.empty()) {
      rows.push_back(
          {program.name, "-", "FAIL", "-", "-", "-", program.problem});
      continue;
    }
    for (const TaskGrade& task : program.tasks) {
      rows.push_back(
          {program.name, task.task->id, Verdict(task.solved),
           PointsWords(task.points) + "/" + PointsWords(task.max_points),
           std::to_string(task.variants_passed) + "/" +
               std::to_string(task.runs.size()),
           std::to_string(task.ticks), FirstProblem(task)});
    }
  }
  return AlignedRows(rows);
}

}  // namespace varnock::cli
