#include "cli/grade_report.h"

namespace varnock::cli {
namespace {

// The failures of one run, one line each.
std::string FailureLines(const TaskGrade& task, const VariantRun& run) {
  std::string lines;
  for (const std::string& breach : task.rule_breaches) lines += breach + "\n";
  for (const std::string& failure : RunFailures(*task.task, run)) {
    lines += failure + "\n";
  }
  return lines;
}

}  // namespace

std::string MarkupText(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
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
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string GradeJunit(const Lesson& lesson,
                       const std::vector<ProgramGrade>& grades) {
  std::string suites;
  int all_tests = 0;
  int all_failures = 0;
  for (const ProgramGrade& program : grades) {
    std::string cases;
    int tests = 0;
    int failures = 0;
    const std::string name = MarkupText(program.name);
    if (!program.problem.empty()) {
      ++tests;
      ++failures;
      cases += "    <testcase classname=\"" + name + "\" name=\"program\">\n" +
               "      <error message=\"" + MarkupText(program.problem) +
               "\"/>\n" + "    </testcase>\n";
    }
    for (const TaskGrade& task : program.tasks) {
      for (const VariantRun& run : task.runs) {
        ++tests;
        cases += "    <testcase classname=\"" + name + "\" name=\"" +
                 MarkupText(task.task->id + "/" + VariantName(run)) + "\">\n";
        const std::string failed = FailureLines(task, run);
        if (!failed.empty()) {
          ++failures;
          cases += "      <failure message=\"" +
                   MarkupText(failed.substr(0, failed.find('\n'))) + "\">" +
                   MarkupText(failed) + "</failure>\n";
        }
        cases += "    </testcase>\n";
      }
    }
    suites += "  <testsuite name=\"" + name + "\" tests=\"" +
              std::to_string(tests) + "\" failures=\"" +
              std::to_string(failures) + "\">\n" + cases + "  </testsuite>\n";
    all_tests += tests;
    all_failures += failures;
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"" +
         MarkupText(lesson.title) + "\" tests=\"" + std::to_string(all_tests) +
         "\" failures=\"" + std::to_string(all_failures) + "\">\n" + suites +
         "</testsuites>\n";
}

}  // namespace varnock::cli
