/*
 * Prints the sheets of a lesson's tasks into one PDF. The chosen tasks are gathered first along
 * with the files they use, the output path is checked against those files, and only then is the
 * PDF painted in memory and written out.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "painting/paper_pdf.h"
#include "painting/picture_text.h"
#include "painting/task_sheets.h"
#include "tasks/task_file.h"
#include "tasks/variant_run.h"

namespace varnock::cli {
namespace {

struct SheetOptions {
  std::string task_file;
  // Empty selects every task of the lesson.
  std::string task_id;
  std::string output;
};

int PrintSheets(const SheetOptions& options) {
  CheckOutput(options.output);
  Lesson lesson;
  try {
    lesson = ReadLessonFile(options.task_file);
  } catch (const TaskFileError& e) {
    throw UsageError(e.what());
  }
  std::vector<const Task*> tasks;
  // Gathers the paths the output must not overwrite: the task file, and the walls and floor of
  // each chosen task's first variant.
  std::vector<std::string> inputs = {options.task_file};
  for (const Task& task : lesson.tasks) {
    if (options.task_id.empty() || task.id == options.task_id) {
      // The pointers refer to elements of lesson.tasks, so lesson must stay unchanged until
      // painting is done.
      tasks.push_back(&task);
      inputs.push_back(task.variants.front().walls);
      inputs.push_back(task.variants.front().floor);
    }
  }
  if (tasks.empty()) {
    throw UsageError(
        FillTemplate(Translate("CommandLine", "{0}: no task '{1}'"),
                     {lesson.path, options.task_id}));
  }
  CheckOutputIsNoInput(options.output, inputs);
  const PictureText text;
  std::string pdf;
  try {
    // The whole PDF is built before anything is written, so a TaskRunError from the painting
    // leaves WriteOutput uncalled.
    pdf = PaperPdf(
        QString::fromStdString(InLanguage(lesson.title, lesson.title_in)),
        [&](QPagedPaintDevice& device) {
          PaintTaskSheets(device, lesson, tasks);
        });
  } catch (const TaskRunError& e) {
    throw UsageError(e.what());
  }
  WriteOutput(options.output, pdf);
  return 0;
}

}  // namespace

CommandAction DefineSheetCommand(CLI::App& app) {
  // The parser fills these fields after this function has returned; the returned action shares
  // ownership and keeps them alive until it runs.
  auto options = std::make_shared<SheetOptions>();
  app.add_option("TASKFILE", options->task_file,
                 Translate("CommandLine", "the lesson's task file"))
      ->required();
  app.add_option("--task", options->task_id,
                 Translate("CommandLine",
                           "prints only the sheet of the task with this id"))
      ->type_name("ID");
  app.add_option("-o", options->output,
                 Translate("CommandLine",
                           "writes the PDF into FILE; - writes it to "
                           "standard output"))
      ->type_name("FILE")
      ->required();
  return [options] { return PrintSheets(*options); };
}

}  // namespace varnock::cli
