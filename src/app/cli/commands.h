#pragma once

#include <string>
#include <vector>

namespace varnock::cli {

/// One headless subcommand: takes its arguments, returns the exit code.
using CommandFunction = int (*)(std::vector<std::string> args);

struct Command {
  const char* name;
  CommandFunction run;
};

/// The subcommands of varnock-sim.
const std::vector<Command>& Commands();

/// Runs the subcommand named args[0] with the rest; -1 when there is no such
/// subcommand. Bad input is reported on stderr in one line.
int RunCommand(const std::vector<std::string>& args);

int RunProgramCommand(std::vector<std::string> args);

}  // namespace varnock::cli
