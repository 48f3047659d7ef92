// Jumps to a line number written as a plain number.

#include "check/program_passes.h"

namespace varnock {

using enum FindingKind;

// GOTO n, GOSUB n, THEN n: a jump to a number no line has goes on at the
// next higher line, or ends the program when there is none.
void CheckJumps(const ProgramFacts& program, FindingList& findings) {
  for (std::size_t i = 0; i < program.statements.size(); ++i) {
    const std::optional<StatementFacts>& facts = program.statements[i];
    if (!facts || !facts->jump) continue;
    const ConstantJump& jump = *facts->jump;
    // A jump to line 0 ends the program, as the guide says.
    if (jump.target <= 0 || program.first_line_of.contains(jump.target)) {
      continue;
    }
    const std::string target = std::to_string(jump.target);
    const int line = static_cast<int>(i) + 1;
    const int row = program.RowFound(jump.target);
    if (row == -1) {
      AddFinding(findings, kJumpEnds, line, jump.span, {target});
    } else {
      AddFinding(findings, kJumpGoesOn, line, jump.span,
                 {target, program.NumberOf(row)});
    }
  }
}

}  // namespace varnock
