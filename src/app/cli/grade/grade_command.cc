#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/shown_text.h"
#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/grade/class_roll.h"
#include "cli/grade/picture_pipeline.h"
#include "cli/grade/report_formats.h"
#include "cli/grade/run_pictures.h"
#include "cli/option_checks.h"
#include "painting/picture_text.h"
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

// A part of an evidence file's name: letters, digits, - and _ as they are,
// every other byte written as %XX, so that names that differ give files
// that differ ("anna smith" and "anna_smith", "a/anna.txt" and "a_anna").
std::string EvidencePart(std::string_view text) {
  std::string part;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
        (c >= '0' && c <= '9') || c == '-' || c == '_') {
      part += c;
    } else {
      constexpr char kHex[] = "0123456789ABCDEF";
      part += {'%', kHex[byte >> 4], kHex[byte & 0xFu]};
    }
  }
  return part;
}

// A file name made of a program's name without .txt, a task's id and a
// variant's name: anna.count, anna%2Fcount.count.far.
std::string EvidenceName(const ProgramGrade& program, const Task& task,
                         const VariantRun& run) {
  std::string_view program_name = program.name;
  if (program_name.ends_with(".txt")) program_name.remove_suffix(4);
  std::string name = EvidencePart(program_name) + "." + EvidencePart(task.id);
  if (!run.variant.empty()) name += "." + EvidencePart(run.variant);
  // A file name holds at most 255 bytes with ".trace.txt" after it: a
  // longer one keeps its start and a hash of the whole (FNV-1a), which
  // tells it apart from the others.
  constexpr std::size_t kLongest = 200;
  if (name.size() > kLongest) {
    uint64_t hash = 14695981039346656037u;
    for (const char c : name) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(hash));
    name = name.substr(0, kLongest - 17) + "~" + hex;
  }
  return name;
}

// Draws each run's picture as it comes back, keeps it in pictures when the
// report shows them (pictures not null), and writes its evidence as soon as
// it is drawn: what a run brings is let go as soon as the report has what it
// needs, and what is done stays on disk if grading stops short, or if a
// reader of the report that stops early (| head -1) ends the command
// quietly. Pictures are taken in the order the runs came, so that the files
// are the same however many threads draw them. An evidence file that cannot
// be written stops the evidence, not the grading; failure keeps why, for
// after the report.
void TakeRun(const GradeCommandOptions& options, RunPictures* pictures,
             PicturePipeline& pipeline, const ArrivedRun& arrived,
             std::string& failure) {
  VariantRun& run = arrived.run;
  // A run that did not run (its process died, or the program had no
  // header) has nothing to show.
  if (!run.not_run.empty()) return;
  const std::string evidence =
      options.evidence.empty()
          ? std::string()
          : (std::filesystem::path(options.evidence) /
             EvidenceName(arrived.program, arrived.task, run))
                .string();
  // The report knows the run by where it lies in the grades.
  const VariantRun* place = &run;
  pipeline.Add(arrived.setting, TakeWholeRun(run),
               [&failure, pictures, evidence, place](const VariantRun& whole,
                                                     std::string png) {
                 if (!evidence.empty() && failure.empty()) {
                   try {
                     // A pupil may plant links in the folder, so evidence takes
                     // their place instead of writing where they lead.
                     WriteOutputFile(evidence + ".trace.txt", whole.trace,
                                     AtLink::kReplace);
                     WriteOutputFile(evidence + ".png", png, AtLink::kReplace);
                   } catch (const UsageError& e) {
                     failure = e.what();
                   }
                 }
                 if (pictures) pictures->Keep(*place, png);
               });
}

// Writes the report into options.output, or on standard output, piece by
// piece when its format can.
void WriteReport(const GradeCommandOptions& options, const ReportFormat& format,
                 const GradeReport& report) {
  const std::string path =
      options.output.empty() ? std::string(kStandardOutput) : options.output;
  if (format.stream) {
    WriteOutput(path, [&](const ByteSink& out) { format.stream(report, out); });
  } else {
    WriteOutput(path, format.write(report));
  }
}

// Refuses an output file that is one of the inputs: a program, the task
// file, or a file a task names.
void CheckOutputIsNoGradeInput(const std::string& output,
                               const std::string& task_file,
                               const Lesson& lesson,
                               const std::vector<std::string>& programs) {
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
  CheckOutputIsNoInput(output, inputs);
}

// 2 when a file could not be read, else 1 when a program did not solve a
// task it was graded against, or a pupil of a class did not hand one in.
int ExitCode(const GradeReport& report) {
  bool unreadable = report.roll.unreadable;
  bool failed = false;
  for (const ProgramGrade& program : report.grades) {
    unreadable = unreadable || program.unreadable;
    failed = failed || !program.problem.empty();
    for (const TaskGrade& task : program.tasks) failed = failed || !task.solved;
  }
  if (report.roll.by_task) {
    for (const Pupil& pupil : report.roll.pupils) {
      for (const Task* task : report.tasks) {
        failed = failed || HandedInFor(report, pupil, *task).program == nullptr;
      }
    }
  }
  if (unreadable) return 2;
  return failed ? 1 : 0;
}

int Grade(const GradeCommandOptions& options) {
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
  const ReportFormat& format = *FindReportFormat(options.format);
  grade_options.keep.picture = format.pictures || !options.evidence.empty();
  grade_options.keep.trace = !options.evidence.empty();
  // The task looked for first, so that a folder is not read for nothing.
  GradeReport report = ProgramsReport(lesson, {}, options.task_id);
  if (report.tasks.empty()) {
    throw UsageError(
        FillTemplate(Translate("CommandLine", "{0}: no task '{1}'"),
                     {lesson.path, options.task_id}));
  }
  report.roll = ReadClassRoll(options.programs, lesson, options.task_id,
                              options.evidence);
  for (const std::string& note : report.roll.notes) {
    std::cerr << "varnock-sim grade: " << ShownText(note) << "\n";
  }
  grade_options.refused = report.roll.refused;
  // Made before the workers are, and kept while the pictures are drawn.
  std::optional<PictureText> picture_text;
  if (grade_options.keep.picture) picture_text.emplace();
  // The pictures wait in a file of their own, so that the page that shows
  // them holds one pupil's at a time.
  RunPictures pictures;
  RunPictures* kept = format.pictures ? &pictures : nullptr;
  std::string evidence_failure;
  PicturePipeline pipeline;
  if (grade_options.keep.picture) {
    grade_options.on_run = [&](const ArrivedRun& run) {
      TakeRun(options, kept, pipeline, run, evidence_failure);
    };
  }
  std::vector<ProgramGrade> grades;
  try {
    if (!options.output.empty() && options.output != kStandardOutput) {
      std::vector<std::string> programs;
      for (const Submission& program : report.roll.programs) {
        programs.push_back(program.path);
      }
      CheckOutputIsNoGradeInput(options.output, options.task_file, lesson,
                                programs);
    }
    // Moved, not copied: the pictures kept know the runs by where they lie.
    grades = GradeClass(lesson, report.roll.programs, grade_options);
    pipeline.Finish();
  } catch (const TaskFileError& e) {
    throw UsageError(e.what());
  } catch (const TaskRunError& e) {
    throw UsageError(e.what());
  }
  const GradeReport graded{lesson, grades, std::move(report.roll),
                           std::move(report.tasks), kept};
  WriteReport(options, format, graded);
  if (!evidence_failure.empty()) throw UsageError(evidence_failure);
  return ExitCode(graded);
}

}  // namespace

CommandAction DefineGradeCommand(CLI::App& app) {
  auto options = std::make_shared<GradeCommandOptions>();
  app.add_option("TASKFILE", options->task_file,
                 Translate("CommandLine", "the lesson's task file"))
      ->required();
  app.add_option(
         "PROGRAM", options->programs,
         Translate("CommandLine",
                   "the pupils' programs, or folders of them: a folder's .txt "
                   "files are graded in the order of their names, and each "
                   "folder inside it is a pupil whose files are named after "
                   "the tasks they are handed in for"))
      ->required();
  app.add_option("--task", options->task_id,
                 Translate("CommandLine", "grades only the task with this id"))
      ->type_name("ID");
  app.add_option(
         "--jobs", options->jobs,
         Translate("CommandLine",
                   "runs on N processes (default: one a core); the results do "
                   "not depend on it"))
      ->type_name("N")
      ->check(WholeNumber(1, 256));
  app.add_option("--format", options->format, ReportFormatsHelp())
      ->type_name("FORMAT")
      ->check(OneOf(ReportFormatNames()));
  app.add_option(
         "-o", options->output,
         Translate(
             "CommandLine",
             "writes the report into FILE; - writes it to standard output"))
      ->type_name("FILE");
  app.add_option(
         "--evidence", options->evidence,
         Translate("CommandLine",
                   "keeps each run's trace and arena picture in FOLDER"))
      ->type_name("FOLDER");
  return [options] { return Grade(*options); };
}

}  // namespace varnock::cli
