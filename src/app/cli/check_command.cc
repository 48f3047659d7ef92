#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "interpreter/diagnostics.h"
#include "interpreter/program_text.h"

namespace varnock::cli {

int CheckCommand(std::vector<std::string> args) {
  const std::vector<std::string> paths =
      Arguments(std::move(args))
          .AllPositionals("varnock-sim check FILE.txt ...");
  bool errors = false;
  bool unreadable = false;
  for (const std::string& path : paths) {
    std::string text;
    try {
      text = ReadProgramFile(path);
    } catch (const UsageError& e) {
      // Check the other files first; the exit code tells of this one.
      std::cerr << "varnock-sim check: " << e.what() << "\n";
      unreadable = true;
      continue;
    }
    std::string out;
    for (const Finding& finding : DiagnoseProgram(SplitProgramText(text))) {
      out += path + ":" + std::to_string(finding.line) + ":" +
             std::to_string(finding.column) + ": " +
             std::string(SeverityName(finding.severity)) + ": " +
             finding.message + "\n";
      errors = errors || finding.severity == Severity::kError;
    }
    std::cout << out << std::flush;
  }
  if (unreadable) return 2;
  return errors ? 1 : 0;
}

}  // namespace varnock::cli
