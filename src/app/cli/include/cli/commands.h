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

/// Their names as the usage text lists them: "run, walls, ..., listen".
std::string CommandList();

/// Runs the subcommand named args[0] with the rest; -1 when there is no such
/// subcommand. Bad input is reported on stderr in one line.
int RunCommand(const std::vector<std::string>& args);

// Each lives in its own file, cli/<name>_command.cc.
int RunProgramCommand(std::vector<std::string> args);
int WallsCommand(std::vector<std::string> args);
int ImageCommand(std::vector<std::string> args);
int DownloadCommand(std::vector<std::string> args);
int MelodyCommand(std::vector<std::string> args);
int ClockCommand(std::vector<std::string> args);
int ListenCommand(std::vector<std::string> args);
int CheckCommand(std::vector<std::string> args);

}  // namespace varnock::cli
