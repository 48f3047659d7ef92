/*
 * Runs the checker over programs and prints one line per finding on standard output. CheckPrograms
 * reads, splits and diagnoses the files one after another, while two flags gather the exit code
 * over all of them.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/shown_text.h"
#include "base/translation.h"
#include "check/diagnostics.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "interpreter/program_text.h"

namespace varnock::cli {
namespace {

int CheckPrograms(const std::vector<std::string>& paths) {
  // The test stands before the loop, so a repeated - fails before any file is read or any finding
  // is printed.
  if (std::count(paths.begin(), paths.end(), kStandardInput) > 1) {
    throw CommandLineError(Translate(
        "CommandLine", "- names standard input, which can be read once"));
  }
  bool errors = false;
  bool unreadable = false;
  for (const std::string& path : paths) {
    std::string text;
    try {
      text = ReadProgramFile(path);
    } catch (const UsageError& e) {
      // Check the other files first; the exit code tells of this one.
      std::cerr << "varnock-sim check: " << ShownText(e.what()) << "\n";
      unreadable = true;
      continue;
    }
    const std::string name = ShownText(ProgramName(path));
    std::string out;
    for (const Finding& finding : DiagnoseProgram(SplitProgramText(text))) {
      out += name + ":" + std::to_string(finding.line) + ":" +
             std::to_string(finding.column) + ": " +
             std::string(SeverityName(finding.severity)) + ": " +
             finding.message + "\n";
      errors = errors || finding.severity == Severity::kError;
    }
    std::cout << out << std::flush;
  }
  // An unreadable file outranks errors: one program with an error and one that cannot be read give
  // 2, not 1. Findings below kError leave the code at 0.
  if (unreadable) return 2;
  return errors ? 1 : 0;
}

}  // namespace

CommandAction DefineCheckCommand(CLI::App& app) {
  // The parser fills this vector after the function has returned, so the action shares its
  // ownership.
  auto paths = std::make_shared<std::vector<std::string>>();
  app.add_option(
         "FILE.txt", *paths,
         Translate("CommandLine",
                   "the programs; - reads one from standard input, named "
                   "<stdin> in the findings"))
      ->required();
  return [paths] { return CheckPrograms(*paths); };
}

}  // namespace varnock::cli
