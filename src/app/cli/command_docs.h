#pragma once

#include <string>

#include "cli/command_tree.h"

namespace varnock::cli {

/// The manual page of the commands in tree: man(7) markup for section 1,
/// with a part for every command and its arguments and options.
std::string ManualPageOf(const CommandTree& tree);

/// A bash completion script for the commands in tree, needing nothing but
/// bash: it completes command words, option names, and the files an
/// argument or option value takes, by the extension in its name
/// ("FILE.wls": *.wls files and folders; "FILE": any file; "DIR": folders).
std::string BashCompletionOf(const CommandTree& tree);

}  // namespace varnock::cli
