#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "check/diagnostic_text.h"
#include "check/finding_list.h"
#include "interpreter/statement_rule.h"

namespace varnock {

/// A place in a text line: byte offset from 0 and length in bytes.
struct LineSpan {
  std::size_t offset = 0;
  std::size_t length = 0;
};

/// A jump to a line number written as a plain number.
struct ConstantJump {
  int16_t target = 0;
  LineSpan span;  ///< where the number stands
};

/// Where the program goes after a statement, as far as its text tells.
enum class Flow {
  kOn,       ///< on to the next line (and perhaps elsewhere)
  kEnds,     ///< the program ends: END, or a jump to line 0
  kJumps,    ///< to another line only: GOTO
  kReturns,  ///< back after the last GOSUB: RETURN
};

/// What one statement tells about the program as a whole.
struct StatementFacts {
  LineSpan keyword;  ///< where the statement's keyword stands
  /// The statement carried out; nullptr for an assignment, or when the
  /// statement does nothing.
  const StatementRule* rule = nullptr;
  Flow flow = Flow::kOn;
  char for_letter = 0;               ///< the variable of a FOR, else 0
  char next_letter = 0;              ///< the variable of a NEXT, else 0
  std::optional<ConstantJump> jump;  ///< GOTO, GOSUB or THEN a number
  bool gosub = false;                ///< the jump is a GOSUB's
  bool computed_jump = false;        ///< a jump to a line worked out as it runs
  /// Variables the statement reads, with where they stand.
  std::vector<std::pair<char, LineSpan>> reads;
  /// Variables the statement sets.
  std::vector<char> sets;
};

/// Checks the statement of an accepted program line: whether the executor
/// carries it out as the keyword it starts with and uses all of its text.
/// Errors when it does not, warnings for what runs but perhaps not as meant.
/// quoted is field 3 of the line, in its canonical double-quoted form,
/// starting at quoted_offset of text line line_number, whose characters are
/// characters; executable is the statement's executable form.
StatementFacts CheckStatement(std::string_view quoted,
                              std::size_t quoted_offset,
                              std::string_view executable, int line_number,
                              const LineCharacters& characters,
                              FindingList& findings);

}  // namespace varnock
