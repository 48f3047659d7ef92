#pragma once

#include <string>
#include <vector>

#include "cli/command_line_outcome.h"

namespace varnock::cli {

/// Parses the arguments after the program's name and runs the command they
/// name, or prints the help, the version, or a one-line error with the
/// usage. Returns the exit code (0 after help; 2 for a bad command line or
/// unreadable input), or the window to open when no command is named, or
/// that the whole program must run the command line.
CommandLineOutcome RunCommandLine(const std::vector<std::string>& args);

/// Loads the whole program (the window, and the commands that need the
/// simulator, sound, speech, the serial port or tasks) beside this
/// executable and runs it on argc and argv; returns its exit code, or 1
/// with a line on stderr when it cannot be loaded.
int RunWholeProgram(int argc, char** argv);

/// Loads the translations beside this executable and says every text in the
/// language of code ("de") from now on; false, and nothing changed, when
/// they cannot be loaded.
bool UseLanguageModule(const std::string& code);

/// varnock-sim's manual page (section 1, man(7) markup) and its bash
/// completion script, both made from the command table.
std::string ManualPage();
std::string BashCompletion();

}  // namespace varnock::cli
