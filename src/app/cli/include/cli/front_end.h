#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/window_request.h"

namespace varnock::cli {

/// Parses the arguments after the program's name and runs the command they
/// name, or prints the help, the version, or a one-line error with the
/// usage. Returns the exit code (0 after help; 2 for a bad command line or
/// unreadable input), or the window to open when no command is named.
std::variant<int, WindowRequest> RunCommandLine(
    const std::vector<std::string>& args);

/// varnock-sim's manual page (section 1, man(7) markup) and its bash
/// completion script, both made from the command table.
std::string ManualPage();
std::string BashCompletion();

}  // namespace varnock::cli
