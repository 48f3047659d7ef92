#pragma once

#include <optional>
#include <string>

namespace varnock::cli {

/// A command line that names no command: the window opens, with this
/// program file when given.
struct WindowRequest {
  std::optional<std::string> program;
};

}  // namespace varnock::cli
