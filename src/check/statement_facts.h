#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "check/statement_text.h"
#include "interpreter/statement_rule.h"

namespace varnock {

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
  /// The statement has no error: it runs as the keyword it starts with and
  /// uses all of its text.
  bool clean = false;
};

}  // namespace varnock
