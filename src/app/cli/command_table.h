#pragma once

#include <functional>
#include <span>

namespace CLI {
class App;
}  // namespace CLI

namespace varnock::cli {

/// What a command does once its command line has been parsed; returns the
/// exit code. Throws UsageError for bad input (exit code 2).
using CommandAction = std::function<int()>;

/// Adds a command's arguments and options to app and returns its action,
/// which reads the values the parser stored for them; an empty action for
/// the front end's stand-in of a command that the whole program runs.
using DefineCommand = CommandAction (*)(CLI::App& app);

/// One row of the command table.
struct CommandRow {
  /// The words that call the command: "run", or "task check" for a command
  /// inside the group "task", whose row comes first.
  const char* path;
  /// What it does, in one or two sentences, for help and the manual page.
  const char* summary;
  /// Adds its options; nullptr for a group, which only holds commands.
  DefineCommand define;
  /// The usage line after the command's words where the options alone
  /// cannot say it (options that exclude each other); nullptr to make it
  /// from the options.
  const char* usage = nullptr;
};

/// Every command of varnock-sim in the order help lists them.
///
/// A new command is one file cli/<name>_command.cc holding its Define
/// function, declared below, and one row in this table (command_table.cc);
/// help, error messages, the manual page and the shell completion follow
/// from them. The front end, varnock-sim itself, loads only the checker,
/// the walls and the robot's image: every other command has a stand-in
/// there (stand_in_commands.cc) that hands its command line to the whole
/// program.
std::span<const CommandRow> CommandTable();

CommandAction DefineRunCommand(CLI::App& app);
CommandAction DefineCheckCommand(CLI::App& app);
CommandAction DefineWallsCommand(CLI::App& app);
CommandAction DefineImageCommand(CLI::App& app);
CommandAction DefineDownloadCommand(CLI::App& app);
CommandAction DefineMelodyCommand(CLI::App& app);
CommandAction DefineClockCommand(CLI::App& app);
CommandAction DefineListenCommand(CLI::App& app);
CommandAction DefineGradeCommand(CLI::App& app);
CommandAction DefineTaskCheckCommand(CLI::App& app);
CommandAction DefinePrintCommand(CLI::App& app);
CommandAction DefineSheetCommand(CLI::App& app);

}  // namespace varnock::cli
