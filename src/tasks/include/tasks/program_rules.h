#pragma once

#include <string>
#include <vector>

#include "tasks/task.h"

namespace varnock {

/// Where a program breaks a task's rules, one sentence each, in line order:
/// "line 40 uses GOTO, which this task forbids". Read without running it,
/// as the loader reads the lines; empty when it keeps them.
std::vector<std::string> CheckProgramRules(
    const ProgramRules& rules, const std::vector<std::string>& lines);

/// The first error `check` finds in lines, as "check finds an error at text
/// line N:C: message"; "" when it finds none. Such a program is not run.
std::string FirstCheckError(const std::vector<std::string>& lines);

}  // namespace varnock
