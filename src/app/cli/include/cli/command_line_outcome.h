#pragma once

#include <optional>
#include <string>
#include <variant>

namespace varnock::cli {

/// A command line that names no command: the window opens, with this
/// program file when given.
struct WindowRequest {
  std::optional<std::string> program;
  /// A task file to open, and the id of its task ("" for the first); empty
  /// for none.
  std::string task_file;
  std::string task_id;
  /// A task file to show in the task editor, at task_id's task; empty for
  /// none.
  std::string edit_task;
};

/// A command line that this program leaves to the whole program: it names a
/// command whose work needs more than the front end holds.
struct WholeProgramRequest {};

/// What a command line comes to: the exit code of a command run, the window
/// to open, or the whole program to start.
using CommandLineOutcome =
    std::variant<int, WindowRequest, WholeProgramRequest>;

}  // namespace varnock::cli
