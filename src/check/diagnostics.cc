#include "check/diagnostics.h"

#include <string_view>

#include "check/finding_list.h"
#include "check/program_facts.h"
#include "check/program_passes.h"
#include "interpreter/program_table.h"

namespace varnock {
namespace {

// A pass over the whole program once every line is checked.
struct ProgramPass {
  std::string_view name;  // what it looks for
  void (*check)(const ProgramFacts& program, FindingList& findings);
};

// Run in this order after the line pass; a finding of an earlier row comes
// first where two stand at the same place.
constexpr ProgramPass kProgramPasses[] = {
    {"the header", CheckHeader},
    {"FOR and NEXT", CheckLoops},
    {"jumps to lines that do not exist", CheckJumps},
    {"where the program goes", CheckFlow},
    {"variables never set", CheckVariables},
};

}  // namespace

// The pipeline: the line pass over each text line, then each pass over the
// program as a whole.
std::vector<Finding> DiagnoseProgram(const std::vector<std::string>& lines) {
  const ProgramTable table = LoadProgramTable(lines);
  FindingList findings;
  const ProgramFacts program = CheckLines(lines, table, findings);
  for (const ProgramPass& pass : kProgramPasses) {
    pass.check(program, findings);
  }
  return std::move(findings).Sorted(lines);
}

}  // namespace varnock
