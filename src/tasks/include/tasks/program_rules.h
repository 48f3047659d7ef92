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

}  // namespace varnock
