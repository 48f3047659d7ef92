#include "cli/grade/grade_report.h"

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

// The counts of a test suite or of them all, as JUnit's schema names them.
struct Counts {
  int tests = 0;
  int failures = 0;
  int errors = 0;
  int skipped = 0;

  void Add(const Counts& other) {
    tests += other.tests;
    failures += other.failures;
    errors += other.errors;
    skipped += other.skipped;
  }
  // The common schema counts the cases skipped in a suite only.
  std::string Attributes(bool with_skipped) const {
    return " tests=\"" + std::to_string(tests) + "\" failures=\"" +
           std::to_string(failures) + "\" errors=\"" + std::to_string(errors) +
           "\"" +
           (with_skipped ? " skipped=\"" + std::to_string(skipped) + "\"" : "");
  }
};

std::string Suite(const std::string& name, const Counts& counts,
                  const std::string& cases) {
  return "  <testsuite name=\"" + MarkupText(name) + "\"" +
         counts.Attributes(true) + ">\n" + cases + "  </testsuite>\n";
}

// A program's test suite: a case per task and variant, or one that says
// why it did not run.
std::string ProgramSuite(const ProgramGrade& program, Counts& counts) {
  std::string cases;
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
  return Suite(program.name, counts, cases);
}

}  // namespace

std::string GradeJunit(const GradeReport& report) {
  std::string suites;
  Counts all;
  for (const Pupil& pupil : report.roll.pupils) {
    for (const std::size_t index : pupil.programs) {
      Counts counts;
      suites += ProgramSuite(report.grades[index], counts);
      all.Add(counts);
    }
    // A file that is no task's is a case skipped, so that it is seen.
    for (const NotGraded& file : pupil.not_graded) {
      const Counts counts{1, 0, 0, 1};
      suites += Suite(file.name, counts,
                      "    <testcase classname=\"" + MarkupText(file.name) +
                          "\" name=\"not graded\">\n      <skipped message=\"" +
                          MarkupText(file.reason) + "\"/>\n    </testcase>\n");
      all.Add(counts);
    }
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"" +
         MarkupText(report.lesson.title) + "\"" + all.Attributes(false) +
         ">\n" + suites + "</testsuites>\n";
}

}  // namespace varnock::cli
