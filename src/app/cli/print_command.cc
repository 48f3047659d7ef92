/*
 * Prints a program as a PDF. PrintProgram fills a ProgramPaper with the name, the lines made fit
 * for display and the findings of the checker, and PaperPdf calls back to paint it before the
 * result goes to the output. The output is checked before the program is read.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "base/shown_text.h"
#include "base/translation.h"
#include "check/diagnostics.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "interpreter/program_text.h"
#include "painting/paper_pdf.h"
#include "painting/picture_text.h"
#include "painting/program_paper.h"

namespace varnock::cli {
namespace {

struct PrintOptions {
  std::string program;
  std::string output;
};

int PrintProgram(const PrintOptions& options) {
  CheckOutput(options.output);
  // Refuses an output that is also the input, which would overwrite the program with its own
  // print.
  CheckOutputIsNoInput(options.output, {options.program});
  const std::vector<std::string> lines =
      SplitProgramText(ReadProgramFile(options.program));
  ProgramPaper paper;
  paper.name = QString::fromStdString(ShownText(ProgramName(options.program)));
  // As check shows them: a byte that is no text is written as \xHH.
  for (const std::string& line : lines) {
    paper.lines << QString::fromStdString(ShownText(line));
  }
  // The checker gets the lines as read, not the shown ones, where an escaped byte such as \xFF
  // takes four characters.
  paper.findings = DiagnoseProgram(lines);
  const PictureText text;
  // The callback holds paper by reference, so paper must stay unchanged and alive until PaperPdf
  // returns.
  WriteOutput(options.output, PaperPdf(paper.name, [&](QPagedPaintDevice& d) {
                PaintProgramPaper(d, paper);
              }));
  return 0;
}

}  // namespace

CommandAction DefinePrintCommand(CLI::App& app) {
  // The action shares these fields with the parser, which fills them after this function returns.
  auto options = std::make_shared<PrintOptions>();
  app.add_option("PROGRAM.txt", options->program,
                 Translate("CommandLine",
                           "the program; - reads it from standard input"))
      ->required();
  app.add_option("-o", options->output,
                 Translate("CommandLine",
                           "writes the PDF into FILE; - writes it to "
                           "standard output"))
      ->type_name("FILE")
      ->required();
  return [options] { return PrintProgram(*options); };
}

}  // namespace varnock::cli
