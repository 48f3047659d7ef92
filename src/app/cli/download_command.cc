#include "cli/command_line.h"
#include "cli/commands.h"

namespace varnock::cli {

int DownloadCommand(std::vector<std::string>) {
  throw UsageError("this command is not available yet");
}

}  // namespace varnock::cli
