#include "cli/command_line.h"
#include "cli/commands.h"

namespace varnock::cli {

int MelodyCommand(std::vector<std::string>) {
  throw UsageError("this command is not available yet");
}

}  // namespace varnock::cli
