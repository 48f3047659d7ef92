/*
 * Grades pupils' programs against a lesson and writes the result in the chosen format. Grade
 * checks the output and evidence destinations first, then reads the lesson, expands the program
 * arguments with ProgramPaths and hands everything to GradeClass. From the grades it writes the
 * evidence files, builds the report as one string and derives the exit code. What GradeClass is
 * told to keep depends on the format and on --evidence, so those settings must agree with what
 * Report and WriteEvidence read later.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/grade_report.h"
#include "cli/option_checks.h"
#include "tasks/grading.h"
#include "tasks/task_file.h"

namespace varnock::cli {
namespace {

// A jobs value of 0 means the option was not given, since the option's check accepts only 1 to
// 256.
struct GradeCommandOptions {
  std::string task_file;
  std::string task_id;
  std::vector<std::string> programs;
  int64_t jobs = 0;
  std::string format = "table";
  std::string output;
  std::string evidence;
};

// The programs named: files as they are, and the .txt files of a folder in
// the order of their names.
std::vector<std::string> ProgramPaths(const std::vector<std::string>& names) {
  // The order of the arguments is kept and only the files within a folder are sorted. Given b.txt
  // and a folder "class" holding z.txt, a.txt and notes.md, the result is b.txt, then a.txt and
  // z.txt from "class". Subfolders are not searched, and duplicates stay.
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    std::error_code error;
    // A name that does not exist is no directory either, so it passes through unchanged and is
    // left for the grading to deal with.
    if (!std::filesystem::is_directory(name, error)) {
      paths.push_back(name);
      continue;
    }
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(name, error)) {
      if (entry.path().extension() == ".txt" && !entry.is_directory(error)) {
        found.push_back(entry.path().string());
      }
    }
    if (error) throw UsageError(name + ": " + error.message());
    // Directory iteration has no defined order, so the sort makes the report repeatable. It
    // compares characters, not numbers: 10.txt comes before 2.txt.
    std::sort(found.begin(), found.end());
    paths.insert(paths.end(), found.begin(), found.end());
  }
  return paths;
}

// The table is the fallback, so a format added to the option's list also needs a line here, or it
// prints a table.
std::string Report(const GradeCommandOptions& options, const Lesson& lesson,
                   const std::vector<ProgramGrade>& grades) {
  if (options.format == "csv") return GradeCsv(grades);
  if (options.format == "json") return GradeJson(lesson, grades);
  if (options.format == "junit") return GradeJunit(lesson, grades);
  if (options.format == "html") return GradeHtml(lesson, grades);
  return GradeTable(grades);
}

// A file name made of a program's, a task's and a variant's names.
std::string EvidenceName(const ProgramGrade& program, const TaskGrade& task,
                         const VariantRun& run) {
  // Program ann.txt, task t1 and variant "wide left" give "ann.t1.wide_left". Separators are
  // replaced so that an id or variant name cannot point into another folder.
  std::string name =
      std::filesystem::path(program.name).stem().string() + "." + task.task->id;
  if (!run.variant.empty()) name += "." + run.variant;
  std::replace_if(
      name.begin(), name.end(),
      [](char c) { return c == '/' || c == '\\' || c == ' '; }, '_');
  return name;
}

void WriteEvidence(const std::string& folder,
                   const std::vector<ProgramGrade>& grades) {
  for (const ProgramGrade& program : grades) {
    for (const TaskGrade& task : program.tasks) {
      for (const VariantRun& run : task.runs) {
        // A run whose process died left nothing to keep.
        if (run.picture_png.empty()) continue;
        const std::filesystem::path base =
            std::filesystem::path(folder) / EvidenceName(program, task, run);
        // The endings are appended to the string because the name itself contains dots;
        // replace_extension would cut off the variant or the task id.
        WriteOutputFile(base.string() + ".trace.txt", run.trace);
        WriteOutputFile(base.string() + ".png", run.picture_png);
      }
    }
  }
}

// Looks at every program before deciding, because 2 for an unreadable one outranks 1 for an
// unsolved task or a program with a problem.
int ExitCode(const std::vector<ProgramGrade>& grades) {
  bool unreadable = false;
  bool failed = false;
  for (const ProgramGrade& program : grades) {
    unreadable = unreadable || program.unreadable;
    failed = failed || !program.problem.empty();
    for (const TaskGrade& task : program.tasks) failed = failed || !task.solved;
  }
  if (unreadable) return 2;
  return failed ? 1 : 0;
}

int Grade(const GradeCommandOptions& options) {
  // Both destinations are tested before grading, so that a bad path is reported before any program
  // has run.
  if (!options.output.empty()) CheckOutput(options.output);
  if (!options.evidence.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.evidence, error);
    if (error) throw UsageError(options.evidence + ": " + error.message());
  }
  Lesson lesson;
  try {
    lesson = ReadLessonFile(options.task_file);
  } catch (const TaskFileError& e) {
    throw UsageError(e.what());
  }
  GradeOptions grade_options;
  grade_options.task_id = options.task_id;
  grade_options.jobs =
      options.jobs > 0
          ? static_cast<int>(options.jobs)
          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // The HTML page embeds the pictures and the evidence saves them, so either one asks for them.
  // Traces are used by the evidence alone. WriteEvidence skips a run without a picture, so
  // dropping the second condition here would lose its trace too.
  grade_options.keep.picture =
      options.format == "html" || !options.evidence.empty();
  grade_options.keep.trace = !options.evidence.empty();
  std::vector<ProgramGrade> grades;
  try {
    grades = GradeClass(lesson, ProgramPaths(options.programs), grade_options);
  } catch (const TaskFileError& e) {
    throw UsageError(e.what());
  } catch (const TaskRunError& e) {
    throw UsageError(e.what());
  }
  // The evidence first: a reader that stops early (| head -1) ends the
  // command quietly, and must not cost the files.
  if (!options.evidence.empty()) WriteEvidence(options.evidence, grades);
  const std::string report = Report(options, lesson, grades);
  if (options.output.empty()) {
    std::cout << report << std::flush;
  } else {
    WriteOutput(options.output, report);
  }
  return ExitCode(grades);
}

}  // namespace

// The options live in a shared object because CLI11 fills them in during parsing, after this
// function has returned. The action holds a share of it.
CommandAction DefineGradeCommand(CLI::App& app) {
  auto options = std::make_shared<GradeCommandOptions>();
  app.add_option("TASKFILE", options->task_file, "the lesson's task file")
      ->required();
  app.add_option("PROGRAM", options->programs,
                 "the pupils' programs, or folders whose .txt files are "
                 "graded in the order of their names")
      ->required();
  app.add_option("--task", options->task_id,
                 "grades only the task with this id")
      ->type_name("ID");
  app.add_option("--jobs", options->jobs,
                 "runs on N processes (default: one a core); the results do "
                 "not depend on it")
      ->type_name("N")
      ->check(WholeNumber(1, 256));
  app.add_option("--format", options->format,
                 "table (default), csv, json, junit or html")
      ->type_name("FORMAT")
      ->check(OneOf({"table", "csv", "json", "junit", "html"}));
  app.add_option("-o", options->output,
                 "writes the report into FILE; - writes it to standard output")
      ->type_name("FILE");
  app.add_option("--evidence", options->evidence,
                 "keeps each run's trace and arena picture in FOLDER")
      ->type_name("FOLDER");
  return [options] { return Grade(*options); };
}

}  // namespace varnock::cli
