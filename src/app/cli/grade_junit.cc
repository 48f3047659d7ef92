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

// The test cases of a suite: how many, how many failed, how many could not
// be run.
struct JunitCounts {
  int tests = 0;
  int failures = 0;
  int errors = 0;

  void Add(const JunitCounts& other) {
    tests += other.tests;
    failures += other.failures;
    errors += other.errors;
  }
  std::string Attributes() const {
    return " tests=\"" + std::to_string(tests) + "\" failures=\"" +
           std::to_string(failures) + "\" errors=\"" + std::to_string(errors) +
           "\"";
  }
};

}  // namespace

// Looks at each character once, so the & of a reference just written is not escaped again: a<b
// becomes a&lt;b, not a&amp;lt;b.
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
  JunitCounts all;
  for (const ProgramGrade& program : grades) {
    std::string cases;
    JunitCounts counts;
    const std::string name = MarkupText(program.name);
    // A program that could not be read or that the checker rejects was
    // never tested: an error, not a failure of what it did.
    if (!program.problem.empty()) {
      ++counts.tests;
      ++counts.errors;
      cases += "    <testcase classname=\"" + name + "\" name=\"program\">\n" +
               "      <error message=\"" + MarkupText(program.problem) +
               "\"/>\n" + "    </testcase>\n";
    }
    for (const TaskGrade& task : program.tasks) {
      for (const VariantRun& run : task.runs) {
        ++counts.tests;
        cases += "    <testcase classname=\"" + name + "\" name=\"" +
                 MarkupText(task.task->id + "/" + VariantName(run)) + "\">\n";
        const std::string failed = FailureLines(task, run);
        // So is a run that did not run, or whose process died.
        const char* element = run.not_run.empty() ? "failure" : "error";
        if (!failed.empty()) {
          ++(run.not_run.empty() ? counts.failures : counts.errors);
          cases += std::string("      <") + element + " message=\"" +
                   MarkupText(failed.substr(0, failed.find('\n'))) + "\">" +
                   MarkupText(failed) + "</" + element + ">\n";
        }
        cases += "    </testcase>\n";
      }
    }
    suites += "  <testsuite name=\"" + name + "\"" + counts.Attributes() +
              ">\n" + cases + "  </testsuite>\n";
    all.Add(counts);
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"" +
         MarkupText(lesson.title) + "\"" + all.Attributes() + ">\n" + suites +
         "</testsuites>\n";
}

}  // namespace varnock::cli
