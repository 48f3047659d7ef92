/*
 * Looks up a headless subcommand by name in a fixed table and runs it with the remaining
 * arguments, while std::cout is set to throw on a failed write. What the command throws ends here
 * as one line on stderr and an exit code: 2 for a UsageError, 1 for the other standard exceptions.
 * A result of -1 means that no name matched, so nothing ran.
 */
#include "cli/commands.h"

#include <cerrno>
#include <csignal>
#include <cstring>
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
      // Output that cannot be written (a full disk, a closed pipe) ends the
      // command at once with its reason instead of being lost without a word
      // or ending it by a signal.
      std::signal(SIGPIPE, SIG_IGN);
      std::cout.exceptions(std::ios::badbit | std::ios::failbit);
      const int code =
          command.run(std::vector<std::string>(args.begin() + 1, args.end()));
      // Flushed inside the try, so that a write error which shows only when the buffer empties
      // still gives exit code 1.
      std::cout.flush();
      return code;
    } catch (const std::ios_base::failure&) {
      // Read first, because the stream calls below can change errno.
      const int error = errno;
      // Stops later uses of std::cout, whose error state is still set, from throwing out of this
      // handler.
      std::cout.exceptions(std::ios::goodbit);
      std::cerr << "varnock-sim " << command.name
                << ": cannot write the output: " << std::strerror(error)
                << "\n";
      return 1;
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
