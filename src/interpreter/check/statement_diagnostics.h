#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "interpreter/check/finding_list.h"

namespace varnock {

/// A place in a text line: offset from 0 and length in characters.
struct LineSpan {
  std::size_t offset = 0;
  std::size_t length = 0;
};

/// A jump to a line number written as a plain number.
struct ConstantJump {
  int16_t target = 0;
  LineSpan span;  ///< where the number stands
};

/// What one statement tells about the program as a whole.
struct StatementFacts {
  LineSpan keyword;                  ///< where the statement's keyword stands
  char for_letter = 0;               ///< the variable of a FOR, else 0
  char next_letter = 0;              ///< the variable of a NEXT, else 0
  std::optional<ConstantJump> jump;  ///< GOTO, GOSUB or THEN a number
};

/// Checks the statement of an accepted program line: whether the executor
/// reads it as written. quoted is field 3 of the line, in its canonical
/// double-quoted form, starting at quoted_offset of text line line_number;
/// executable is the statement's executable form from the program table.
StatementFacts CheckStatement(std::string_view quoted,
                              std::size_t quoted_offset,
                              std::string_view executable, int line_number,
                              FindingList& findings);

}  // namespace varnock
