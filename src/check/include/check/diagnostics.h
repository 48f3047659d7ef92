#pragma once

#include <string>
#include <vector>

#include "check/finding.h"

namespace varnock {

/// Checks a program the way the loader and the executor read it and returns
/// what will not run as written, sorted by line, then column. lines are the
/// text lines as the editor holds them, without line breaks. Nothing is
/// found in a sound program, nor in a text of blank lines only. Fast enough
/// to call on every keystroke.
std::vector<Finding> DiagnoseProgram(const std::vector<std::string>& lines);

}  // namespace varnock
