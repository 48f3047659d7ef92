#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code = varnock::cli::RunCommand(args);
  if (code >= 0) return code;
  if (!args.empty() && args[0].size() > 1 && args[0][0] != '-' &&
      args[0].find('.') == std::string::npos) {
    std::cerr << "varnock-sim: unknown command " << args[0] << "\n";
    return 2;
  }
  std::cerr << "varnock-sim: the simulator window is not built yet\n";
  return 2;
}
