/*
 * Assembles the report that the writers read and holds the escaping they share. ProgramsReport
 * makes one pupil per grade, whose programs are indexes into the grades, and HandedInFor follows
 * those indexes back to a grade. MarkupText and CsvField pass text through ShownText first, then
 * escape the result for their format.
 */
#include "cli/grade/grade_report.h"

#include "base/ascii.h"
#include "base/shown_text.h"

namespace varnock::cli {
namespace {

// Whether text is a number as a spreadsheet reads one: 2, -0.5.
bool IsPlainNumber(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+'))
    text.remove_prefix(1);
  bool digits = false;
  bool point = false;
  for (const char c : text) {
    if (IsAsciiDigit(c)) {
      // A point needs a digit before it and may come once, so .5 and 1.2.3 are no plain numbers.
      digits = true;
    } else if (c == '.' && !point && digits) {
      point = true;
    } else {
      return false;
    }
  }
  // digits is tested first, so back() is never called on empty text; 5. fails here.
  return digits && text.back() != '.';
}

}  // namespace

GradeReport ProgramsReport(const Lesson& lesson,
                           const std::vector<ProgramGrade>& grades,
                           const std::string& task_id) {
  GradeReport report{lesson, grades, {}, {}};
  for (std::size_t i = 0; i < grades.size(); ++i) {
    report.roll.programs.push_back(
        {grades[i].path, grades[i].name, grades[i].task_id});
    Pupil pupil;
    pupil.name = grades[i].name;
    pupil.programs.push_back(i);
    report.roll.pupils.push_back(std::move(pupil));
  }
  for (const Task& task : lesson.tasks) {
    if (task_id.empty() || task.id == task_id) report.tasks.push_back(&task);
  }
  return report;
}

HandedIn HandedInFor(const GradeReport& report, const Pupil& pupil,
                     const Task& task) {
  for (const std::size_t index : pupil.programs) {
    const ProgramGrade& program = report.grades[index];
    // An empty task_id limits the program to no task, so it is a candidate for each one.
    if (!program.task_id.empty() && program.task_id != task.id) continue;
    // A program with a problem ends the search, even if a later program of the pupil has a grade
    // for task.
    if (!program.problem.empty()) return {&program, nullptr};
    for (const TaskGrade& graded : program.tasks) {
      // Compared by address: task must be the object the grades point to, not a copy with the same
      // id.
      if (graded.task == &task) return {&program, &graded};
    }
  }
  return {};
}

std::string MarkupText(const std::string& text) {
  std::string escaped;
  for (const char c : ShownText(text, LineBreaks::kKept)) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\n':
        escaped += "&#10;";
        break;
      case '\r':
        escaped += "&#13;";
        break;
      case '\t':
        escaped += "&#9;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string CsvField(const std::string& text) {
  std::string shown = ShownText(text);
  // A lone - and numbers such as -0.5 stay as they are, while -1+2 becomes '-1+2.
  if (!shown.empty() && shown != "-" &&
      std::string_view("=+-@").find(shown[0]) != std::string_view::npos &&
      !IsPlainNumber(shown)) {
    shown = "'" + shown;
  }
  if (shown.find_first_of(",\"") == std::string::npos) return shown;
  std::string quoted = "\"";
  for (const char c : shown) {
    // A quote inside a quoted cell is doubled: a"b becomes "a""b".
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

}  // namespace varnock::cli
