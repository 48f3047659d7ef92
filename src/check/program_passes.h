#pragma once

// The passes over a program, in the order DiagnoseProgram runs them
// (check/diagnostics.cc): first the line pass over each text line, then
// the passes over the program as a whole, each one file and one row of the
// pipeline's table. They read the program's facts and add what they find
// to its findings; none keeps anything between programs.

#include <string>
#include <vector>

#include "check/finding_list.h"
#include "check/program_facts.h"
#include "interpreter/program_table.h"

namespace varnock {

/// Each text line in turn (program_lines.cc): a line the loader skips and
/// why, the line's number against those before it, text after its
/// statement, and its statement through the statement passes. table is
/// the program loaded from lines; the facts refer to both.
ProgramFacts CheckLines(const std::vector<std::string>& lines,
                        const ProgramTable& table, FindingList& findings);

/// The header VIDIZAV as the first program line (program_header.cc).
void CheckHeader(const ProgramFacts& program, FindingList& findings);

/// FOR and NEXT in pairs, and no FOR inside a loop on its own letter
/// (program_loops.cc).
void CheckLoops(const ProgramFacts& program, FindingList& findings);

/// Jumps to line numbers no line has (program_jumps.cc).
void CheckJumps(const ProgramFacts& program, FindingList& findings);

/// Where the program goes from line to line: subroutines run into, GOSUBs
/// that never come back, lines nothing leads to (program_flow.cc).
void CheckFlow(const ProgramFacts& program, FindingList& findings);

/// Conditions never or always true, judged by the values each function,
/// sensor and variable can have (program_values.cc).
void CheckConditionValues(const ProgramFacts& program, FindingList& findings);

/// Variables read but never set (program_variables.cc).
void CheckVariables(const ProgramFacts& program, FindingList& findings);

}  // namespace varnock
