#pragma once

#include <string>
#include <vector>

#include "tasks/grading.h"
#include "tasks/task.h"

namespace varnock::cli {

/// One row per program and task: pass or FAIL, points, variants passed,
/// ticks and the first problem, in aligned columns.
std::string GradeTable(const Lesson& lesson,
                       const std::vector<ProgramGrade>& grades);
/// One row per program, task and variant, a column per goal; RFC 4180.
std::string GradeCsv(const Lesson& lesson,
                     const std::vector<ProgramGrade>& grades);
/// Everything measured, as one JSON line.
std::string GradeJson(const Lesson& lesson,
                      const std::vector<ProgramGrade>& grades);
/// A JUnit XML report: a test suite per program, a test case per task and
/// variant.
std::string GradeJunit(const Lesson& lesson,
                       const std::vector<ProgramGrade>& grades);
/// One HTML page: a row per program, a cell per task, with a picture of
/// each run's arena and its failing goals.
std::string GradeHtml(const Lesson& lesson,
                      const std::vector<ProgramGrade>& grades);

/// text with the characters that mean something in XML and HTML written
/// as references; a line break too, so that it survives in an attribute.
std::string MarkupText(const std::string& text);

/// The verdict words of a task's grade: "pass" or "FAIL".
inline const char* Verdict(bool passed) { return passed ? "pass" : "FAIL"; }

/// A variant's name in reports: "-" for a task without variants.
inline std::string VariantName(const VariantRun& run) {
  return run.variant.empty() ? "-" : run.variant;
}

}  // namespace varnock::cli
