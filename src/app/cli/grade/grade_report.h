#pragma once

#include <string>
#include <vector>

#include "base/files.h"
#include "cli/grade/class_roll.h"
#include "tasks/grading.h"
#include "tasks/task.h"

namespace varnock::cli {

class RunPictures;

/// What a report of grade is made of: the lesson, the class and its grades.
struct GradeReport {
  /// The lesson graded; outlives the report.
  const Lesson& lesson;
  /// One per program of roll, in its order; outlives the report.
  const std::vector<ProgramGrade>& grades;
  /// The pupils and what they handed in.
  ClassRoll roll;
  /// The tasks graded, in the lesson's order.
  std::vector<const Task*> tasks;
  /// The runs' pictures when they are kept apart from the runs; null when
  /// each run holds its own (VariantRun::picture_png). Outlives the report.
  const RunPictures* pictures = nullptr;
};

/// A report of programs each graded against every task of the lesson (or
/// task_id), a pupil each, as grades name them.
GradeReport ProgramsReport(const Lesson& lesson,
                           const std::vector<ProgramGrade>& grades,
                           const std::string& task_id = "");

/// What a pupil handed in for a task: its program's grade, and the task's
/// grade when the program ran; program null when nothing was.
struct HandedIn {
  const ProgramGrade* program = nullptr;
  const TaskGrade* task = nullptr;
};

/// The first program of pupil graded against task.
HandedIn HandedInFor(const GradeReport& report, const Pupil& pupil,
                     const Task& task);

/// One row per program and task: pass or FAIL, points, variants passed,
/// ticks and the first problem, in aligned columns; a row for each file not
/// graded and each pupil who handed in nothing.
std::string GradeTable(const GradeReport& report);
/// One row per program, task and variant, with the same columns in every
/// row: a goal's text, verdict, measured value, margin and problem in
/// columns of their own; RFC 4180.
std::string GradeCsv(const GradeReport& report);
/// A row per pupil and a column per task, its points; the points in all
/// and the tasks solved; RFC 4180.
std::string GradeGradebook(const GradeReport& report);
/// Everything measured, as one JSON line.
std::string GradeJson(const GradeReport& report);
/// A JUnit XML report: a test suite per program, a test case per task and
/// variant.
std::string GradeJunit(const GradeReport& report);
/// One HTML page: the class at a glance, then each pupil's runs with a
/// picture of each run's arena and its failing goals.
std::string GradeHtml(const GradeReport& report);
/// The same page handed to out piece by piece, a pupil's part at a time.
void WriteGradeHtml(const GradeReport& report, const ByteSink& out);

/// text with the characters that mean something in XML and HTML written
/// as references; a line break too, so that it survives in an attribute.
/// Control characters and bytes that are no UTF-8 are shown as ShownText
/// shows them, so that the XML stays well-formed.
std::string MarkupText(const std::string& text);

/// The verdict words of a task's grade: "pass" or "FAIL".
inline const char* Verdict(bool passed) { return passed ? "pass" : "FAIL"; }

/// A variant's name in reports: "-" for a task without variants.
inline std::string VariantName(const VariantRun& run) {
  return run.variant.empty() ? "-" : run.variant;
}

/// A spreadsheet's cell of CSV: shown as ShownText shows it, a text a
/// spreadsheet would run as a formula (=, +, -, @ first) put after a ',
/// quoted where RFC 4180 wants it.
std::string CsvField(const std::string& text);

/// fields as a CSV row ending in CR LF.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace varnock::cli
