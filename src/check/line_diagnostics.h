#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "check/diagnostic_text.h"
#include "check/finding_list.h"

namespace varnock {

/// The numbers of the nearest program lines above and below a text line.
struct LineNeighbours {
  std::optional<int32_t> before;
  std::optional<int32_t> after;
};

/// A line number free between neighbours, 10 after the one before when
/// that is free; nullopt when there is none.
std::optional<int32_t> FreeLineNumber(LineNeighbours neighbours);

/// Says why the loader skips a text line, when the line looks like a program
/// line (it starts with a number or with REM, perhaps after characters that
/// look like blanks, quotes or minus signs); blank lines and other text are
/// comments and get no finding. line is text line number line_number, whose
/// characters are characters.
void CheckRejectedLine(std::string_view line, int line_number,
                       const LineCharacters& characters,
                       LineNeighbours neighbours, FindingList& findings);

}  // namespace varnock
