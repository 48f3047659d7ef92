#include <algorithm>

#include "base/shown_text.h"
#include "cli/grade/grade_report.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {
namespace {

// The characters of UTF-8 text, as a terminal gives each a column.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(),
      [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

// Pads every column but the last to its widest cell, two blanks apart.
// Cells are shown as ShownText shows them, so that no name or text can
// move the terminal's cursor or hide what follows.
std::string AlignedRows(std::vector<std::vector<std::string>> rows) {
  std::vector<std::size_t> widths;
  for (auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) {
      row[i] = ShownText(row[i]);
      widths[i] = std::max(widths[i], Columns(row[i]));
    }
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      if (i + 1 < row.size())
        line += std::string(widths[i] - Columns(row[i]) + 2, ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

}  // namespace

std::string GradeTable(const GradeReport& report) {
  std::vector<std::vector<std::string>> rows = {
      {"PROGRAM", "TASK", "RESULT", "POINTS", "VARIANTS", "TOTAL TICKS",
       "FIRST PROBLEM"}};
  for (const Pupil& pupil : report.roll.pupils) {
    for (const std::size_t index : pupil.programs) {
      const ProgramGrade& program = report.grades[index];
      if (!program.problem.empty()) {
        rows.push_back({program.name,
                        program.task_id.empty() ? "-" : program.task_id, "FAIL",
                        "-", "-", "-", program.problem});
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
    for (const NotGraded& file : pupil.not_graded) {
      rows.push_back(
          {file.name, "-", "-", "-", "-", "-", "not graded: " + file.reason});
    }
    if (pupil.programs.empty() && pupil.not_graded.empty()) {
      rows.push_back(
          {pupil.name + "/", "-", "-", "-", "-", "-", "nothing handed in"});
    }
  }
  return AlignedRows(std::move(rows));
}

}  // namespace varnock::cli
