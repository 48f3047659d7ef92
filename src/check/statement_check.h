#pragma once

#include <cstddef>
#include <string_view>

#include "check/diagnostic_text.h"
#include "check/finding_list.h"
#include "check/statement_facts.h"

namespace varnock {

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
