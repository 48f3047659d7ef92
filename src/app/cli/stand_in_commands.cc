// The front end's stand-ins for the commands that need the simulator,
// sound, speech, the serial port, tasks or paper. The command table names them
// as it names every command; the front end then hands their command lines, as
// they are, to the whole program, which defines them in full.
#include <CLI/CLI.hpp>

#include "cli/command_table.h"

namespace varnock::cli {
namespace {

CommandAction StandIn(CLI::App& app) {
  // Every argument, --help among them, is for the whole program to read.
  app.set_help_flag();
  app.allow_extras();
  return {};
}

}  // namespace

CommandAction DefineRunCommand(CLI::App& app) { return StandIn(app); }
CommandAction DefineDownloadCommand(CLI::App& app) { return StandIn(app); }
CommandAction DefineMelodyCommand(CLI::App& app) { return StandIn(app); }
CommandAction DefineClockCommand(CLI::App& app) { return StandIn(app); }
CommandAction DefineListenCommand(CLI::App& app) { return StandIn(app); }
CommandAction DefineGradeCommand(CLI::App& app) { return StandIn(app); }
CommandAction DefineTaskCheckCommand(CLI::App& app) { return StandIn(app); }
CommandAction DefinePrintCommand(CLI::App& app) { return StandIn(app); }
CommandAction DefineSheetCommand(CLI::App& app) { return StandIn(app); }

}  // namespace varnock::cli
