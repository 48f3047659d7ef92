// RunCommandLine on the command table. Like the table, it is linked into
// each program with that program's own commands: the front end's stand-ins,
// or the whole program's commands in full.
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/command_tree.h"
#include "cli/front_end.h"

namespace varnock::cli {

CommandLineOutcome RunCommandLine(const std::vector<std::string>& args) {
  CommandTree tree(CommandTable());
  return RunCommandLineOf(tree, args);
}

}  // namespace varnock::cli
