#include "cli/commands.h"

#include <exception>
#include <iostream>

#include "cli/command_line.h"

namespace varnock::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"run", RunProgramCommand}, {"walls", WallsCommand},
      {"image", ImageCommand},    {"download", DownloadCommand},
      {"melody", MelodyCommand},  {"clock", ClockCommand},
      {"listen", ListenCommand},  {"check", CheckCommand},
  };
  return commands;
}

std::string CommandList() {
  std::string list;
  for (const Command& command : Commands()) {
    if (!list.empty()) list += ", ";
    list += command.name;
  }
  return list;
}

int RunCommand(const std::vector<std::string>& args) {
  if (args.empty()) return -1;
  for (const Command& command : Commands()) {
    if (args[0] != command.name) continue;
    try {
      return command.run(
          std::vector<std::string>(args.begin() + 1, args.end()));
    } catch (const UsageError& e) {
      std::cerr << "varnock-sim " << command.name << ": " << e.what() << "\n";
      return 2;
    } catch (const std::exception& e) {
      std::cerr << "varnock-sim " << command.name << ": " << e.what() << "\n";
      return 1;
    }
  }
  return -1;
}

}  // namespace varnock::cli
