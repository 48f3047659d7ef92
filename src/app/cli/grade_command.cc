#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/ascii.h"
#include "base/files.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/option_checks.h"
#include "cli/report_formats.h"
#include "painting/arena_picture.h"
#include "tasks/grading.h"
#include "tasks/task_file.h"

namespace varnock::cli {
namespace {

struct GradeCommandOptions {
  std::string task_file;
  std::string task_id;
  std::vector<std::string> programs;
  int64_t jobs = 0;
  std::string format{ReportFormats().front().name};
  std::string output;
  std::string evidence;
};

// Why a program found in folder is not read: it is a link that leads out
// of the folder, where a pupil could reach the teacher's solution or any
// file of the machine; "" when it may be read.
std::string LinkOutOfFolder(const std::filesystem::path& entry,
                            const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::is_symlink(entry, error)) return "";
  const std::filesystem::path target = std::filesystem::canonical(entry, error);
  // A link to nothing: reading it says so.
  if (error) return "";
  const std::filesystem::path inside =
      std::filesystem::canonical(folder, error);
  const std::filesystem::path relative = target.lexically_relative(inside);
  if (!error && !relative.empty() && *relative.begin() != "..") return "";
  return "cannot read " + entry.string() +
         ": it is a link that leads out of the folder " + folder;
}

// The programs named: files as they are, and the .txt files of a folder in
// the order of their names, whatever the case of .txt. Links in a folder
// that lead out of it go into refused with the reason.
std::vector<std::string> ProgramPaths(
    const std::vector<std::string>& names,
    std::map<std::string, std::string>& refused) {
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    std::error_code error;
    if (!std::filesystem::is_directory(name, error)) {
      paths.push_back(name);
      continue;
    }
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(name, error)) {
      if (EqualsIgnoringCase(entry.path().extension().string(), ".txt") &&
          !entry.is_directory(error)) {
        found.push_back(entry.path().string());
        const std::string reason = LinkOutOfFolder(entry.path(), name);
        if (!reason.empty()) refused[found.back()] = reason;
      }
    }
    if (error) throw UsageError(name + ": " + error.message());
    std::sort(found.begin(), found.end());
    paths.insert(paths.end(), found.begin(), found.end());
  }
  return paths;
}

// A file name made of a program's, a task's and a variant's names.
std::string EvidenceName(const ProgramGrade& program, const Task& task,
                         const VariantRun& run) {
  std::string name =
      std::filesystem::path(program.name).stem().string() + "." + task.id;
  if (!run.variant.empty()) name += "." + run.variant;
  std::replace_if(
      name.begin(), name.end(),
      [](char c) { return c == '/' || c == '\\' || c == ' '; }, '_');
  return name;
}

// Draws each run's picture as it comes back, and writes its evidence at
// once: what a run brings is let go as soon as the report has what it
// needs, and what is done stays on disk if grading stops short. An
// evidence file that cannot be written stops the evidence, not the
// grading; failure keeps why, for after the report.
void TakeRun(const GradeCommandOptions& options, const ReportFormat& format,
             const ArrivedRun& arrived, std::string& failure) {
  VariantRun& run = arrived.run;
  // A run that did not run (its process died, or the program had no
  // header) has nothing to show.
  if (!run.not_run.empty()) return;
  std::string png = ArenaPicturePng(arrived.setting, run);
  if (!options.evidence.empty() && failure.empty()) {
    const std::filesystem::path base =
        std::filesystem::path(options.evidence) /
        EvidenceName(arrived.program, arrived.task, run);
    try {
      // A pupil may plant links in the folder, so evidence takes their
      // place instead of writing where they lead.
      WriteOutputFile(base.string() + ".trace.txt", run.trace,
                      AtLink::kReplace);
      WriteOutputFile(base.string() + ".png", png, AtLink::kReplace);
    } catch (const UsageError& e) {
      failure = e.what();
    }
  }
  // Swapped out: a string assigned an empty one keeps its room.
  std::string().swap(run.trace);
  if (format.pictures) run.picture_png = std::move(png);
}

// Refuses an output file that is one of the inputs (a program, the task
// file, or a file a task names), found as the same file whatever the path
// or link that names it, as writing the report would replace it.
void CheckOutputIsNoInput(const std::string& output,
                          const std::string& task_file, const Lesson& lesson,
                          const std::vector<std::string>& programs) {
  struct stat written {};
  if (stat(output.c_str(), &written) != 0) return;
  std::vector<std::string> inputs = {task_file};
  inputs.insert(inputs.end(), programs.begin(), programs.end());
  for (const Task& task : lesson.tasks) {
    inputs.push_back(task.solution);
    inputs.insert(inputs.end(), task.wrong.begin(), task.wrong.end());
    for (const TaskSetting& setting : task.variants) {
      inputs.push_back(setting.walls);
      inputs.push_back(setting.floor);
    }
  }
  for (const std::string& input : inputs) {
    struct stat read {};
    if (!input.empty() && stat(input.c_str(), &read) == 0 &&
        read.st_dev == written.st_dev && read.st_ino == written.st_ino) {
      throw UsageError("cannot write " + output +
                       ": it would replace the input " + input);
    }
  }
}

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
  if (!options.output.empty()) CheckOutputFile(options.output);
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
  const ReportFormat& format = *FindReportFormat(options.format);
  grade_options.keep.picture = format.pictures || !options.evidence.empty();
  grade_options.keep.trace = !options.evidence.empty();
  std::string evidence_failure;
  if (grade_options.keep.picture) {
    grade_options.on_run = [&](const ArrivedRun& run) {
      TakeRun(options, format, run, evidence_failure);
    };
  }
  std::vector<ProgramGrade> grades;
  try {
    const std::vector<std::string> programs =
        ProgramPaths(options.programs, grade_options.refused);
    if (!options.output.empty()) {
      CheckOutputIsNoInput(options.output, options.task_file, lesson, programs);
    }
    grades = GradeClass(lesson, programs, grade_options);
  } catch (const TaskFileError& e) {
    throw UsageError(e.what());
  } catch (const TaskRunError& e) {
    throw UsageError(e.what());
  }
  const std::string report = format.write(lesson, grades);
  if (options.output.empty()) {
    std::cout << report << std::flush;
  } else {
    WriteOutputFile(options.output, report);
  }
  if (!evidence_failure.empty()) throw UsageError(evidence_failure);
  return ExitCode(grades);
}

}  // namespace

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
  app.add_option("--format", options->format, ReportFormatsHelp())
      ->type_name("FORMAT")
      ->check(OneOf(ReportFormatNames()));
  app.add_option("-o", options->output, "writes the report into FILE")
      ->type_name("FILE");
  app.add_option("--evidence", options->evidence,
                 "keeps each run's trace and arena picture in FOLDER")
      ->type_name("FOLDER");
  return [options] { return Grade(*options); };
}

}  // namespace varnock::cli
