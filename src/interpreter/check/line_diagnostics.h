#pragma once

#include <string_view>

#include "interpreter/check/finding_list.h"

namespace varnock {

/// Says why the loader skips a text line, when the line looks like a program
/// line (it starts with a number or with REM); blank lines and other text
/// are comments and get no finding. line is text line number line_number.
void CheckRejectedLine(std::string_view line, int line_number,
                       FindingList& findings);

}  // namespace varnock
