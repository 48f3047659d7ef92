// Where a program goes from line to line: on to the next, by its jumps, in
// and out of its subroutines.

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/translation.h"
#include "check/line_diagnostics.h"
#include "check/program_passes.h"

namespace varnock {
namespace {

using enum FindingKind;

// The rows a run can reach from its start, by going on, jumping and
// calling: in the main program, where no GOSUB waits for a RETURN, and
// inside a subroutine, where one does.
struct Reached {
  std::vector<bool> main;
  std::vector<bool> called;
  bool Any(std::size_t row) const { return main[row] || called[row]; }
};

Reached ReachedRows(const ProgramFacts& program) {
  Reached reached{std::vector<bool>(program.table.size(), false),
                  std::vector<bool>(program.table.size(), false)};
  std::vector<std::pair<int, bool>> queue;
  const auto reach = [&](int row, bool called) {
    if (row < 0) return;
    std::vector<bool>& in = called ? reached.called : reached.main;
    if (in[static_cast<std::size_t>(row)]) return;
    in[static_cast<std::size_t>(row)] = true;
    queue.emplace_back(row, called);
  };
  // The header numbered 0 is skipped: the run starts at line 1 or more.
  reach(program.RowFound(1), false);
  while (!queue.empty()) {
    const auto [row, called] = queue.back();
    queue.pop_back();
    const auto i = static_cast<std::size_t>(row);
    const std::optional<StatementFacts>& facts = program.statements[i];
    const Flow flow = facts ? facts->flow : Flow::kOn;
    // RETURN with no GOSUB waiting does nothing: the program goes on.
    if (flow == Flow::kOn || (flow == Flow::kReturns && !called)) {
      reach(program.RowAfter(i), called);
    }
    if (facts && facts->jump && facts->jump->target > 0) {
      reach(program.RowFound(facts->jump->target), called || facts->gosub);
    }
  }
  return reached;
}

// Whether the lines from row on, as the program goes on through them, come
// to a RETURN: a subroutine. Each row's answer is kept in known (-1 not
// known, 0 no, 1 yes), since many subroutines share their last lines.
bool EndsInReturn(const ProgramFacts& program, std::size_t row,
                  std::vector<int>& known) {
  std::vector<std::size_t> path;
  bool result = false;
  for (std::size_t steps = 0; steps <= program.statements.size(); ++steps) {
    if (known[row] >= 0) {
      result = known[row] == 1;
      break;
    }
    path.push_back(row);
    const std::optional<StatementFacts>& facts = program.statements[row];
    if (facts && facts->flow != Flow::kOn) {
      result = facts->flow == Flow::kReturns;
      break;
    }
    const int next = program.RowAfter(row);
    if (next < 0) break;
    row = static_cast<std::size_t>(next);
  }
  for (const std::size_t r : path) known[r] = result ? 1 : 0;
  return result;
}

// Whether the lines from row on run straight to END or past the last line,
// with no jump or RETURN on the way that could lead elsewhere.
bool RunsToTheEnd(const ProgramFacts& program, std::size_t row) {
  for (std::size_t steps = 0; steps <= program.statements.size(); ++steps) {
    const std::optional<StatementFacts>& facts = program.statements[row];
    if (facts &&
        (facts->jump || facts->computed_jump || facts->flow == Flow::kJumps ||
         facts->flow == Flow::kReturns)) {
      return false;
    }
    if (facts && facts->flow == Flow::kEnds) return true;
    const int next = program.RowAfter(row);
    if (next < 0) return true;
    row = static_cast<std::size_t>(next);
  }
  return false;  // round and round without a jump: cannot happen
}

std::string FlowWords(Flow flow) {
  switch (flow) {
    case Flow::kEnds:
      return Translate("Checker", "ends the program");
    case Flow::kJumps:
      return Translate("Checker", "jumps to another line");
    case Flow::kReturns:
      return Translate("Checker", "goes back after its GOSUB");
    case Flow::kOn:
      break;
  }
  return Translate("Checker", "goes on");
}

// The row of the subroutine GOSUB row i calls; -1 when row i is no GOSUB
// to a plain number or no line is found there.
int SubroutineOf(const ProgramFacts& program, std::size_t i) {
  const std::optional<StatementFacts>& facts = program.statements[i];
  if (!facts || !facts->gosub || !facts->jump) return -1;
  return program.RowFound(facts->jump->target);
}

// A subroutine the line before it runs into, without a jump or an END.
void CheckRunInto(const ProgramFacts& program, const Reached& reached,
                  FindingList& findings) {
  const std::vector<std::optional<StatementFacts>>& statements =
      program.statements;
  std::vector<int> ends_in_return(statements.size(), -1);
  std::set<int> warned;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    const int sub = SubroutineOf(program, i);
    if (sub < 0 ||
        !EndsInReturn(program, static_cast<std::size_t>(sub), ends_in_return) ||
        !warned.insert(sub).second) {
      continue;
    }
    for (std::size_t p = 0; p < statements.size(); ++p) {
      // Lines of another subroutine may run on into this one on purpose,
      // sharing its last lines.
      if (!statements[p] || !reached.main[p] ||
          p == static_cast<std::size_t>(sub) ||
          statements[p]->flow != Flow::kOn || program.RowAfter(p) != sub) {
        continue;
      }
      const auto s = static_cast<std::size_t>(sub);
      const std::optional<int32_t> free = FreeLineNumber(
          {program.table[p].LineNumber, program.table[s].LineNumber});
      AddOnFirstField(
          program, findings, kNoEndBeforeSubroutine, s,
          {std::to_string(program.table[p].LineNumber), program.NumberOf(sub),
           free ? std::to_string(*free) + " REM \"END\""
                : std::string("\"END\"")});
      break;
    }
  }
}

// A GOSUB whose lines run straight to END or to the end of the program
// never comes back.
void CheckReturns(const ProgramFacts& program, FindingList& findings) {
  std::set<int> warned;
  for (std::size_t i = 0; i < program.statements.size(); ++i) {
    const int sub = SubroutineOf(program, i);
    if (sub < 0 || !warned.insert(sub).second ||
        !RunsToTheEnd(program, static_cast<std::size_t>(sub))) {
      continue;
    }
    AddFinding(findings, kNoReturn, static_cast<int>(i) + 1,
               program.statements[i]->jump->span, {program.NumberOf(sub)});
  }
}

// One warning for each stretch of lines nothing leads to.
void CheckNeverRuns(const ProgramFacts& program, const Reached& reached,
                    FindingList& findings) {
  const std::vector<std::optional<StatementFacts>>& statements =
      program.statements;
  std::optional<std::size_t> before;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    if (!program.Accepted(i)) continue;
    if (!reached.Any(i) && before && reached.Any(*before) &&
        statements[*before] && statements[*before]->flow != Flow::kOn &&
        !program.warned_numbers.contains(i) &&
        program.table[i].LineNumber > 0) {
      AddOnFirstField(program, findings, kNeverRuns, i,
                      {std::to_string(program.table[i].LineNumber),
                       FlowWords(statements[*before]->flow)});
    }
    before = i;
  }
}

// A RETURN of a program with subroutines that only the main program comes
// to, with no GOSUB waiting: it does nothing, and the program goes on below
// it. One a GOSUB leads to as well is said by the run into its subroutine.
void CheckReturnWithoutGosub(const ProgramFacts& program,
                             const Reached& reached, FindingList& findings) {
  if (std::ranges::none_of(reached.called, [](bool row) { return row; })) {
    return;
  }
  for (std::size_t i = 0; i < program.statements.size(); ++i) {
    const std::optional<StatementFacts>& facts = program.statements[i];
    if (facts && facts->flow == Flow::kReturns && reached.main[i] &&
        !reached.called[i]) {
      AddFinding(findings, kReturnWithoutGosub, static_cast<int>(i) + 1,
                 facts->keyword, {});
    }
  }
}

}  // namespace

// flow ::= each line goes on to the next numbered one, jumps, calls or
// returns; a jump worked out as it runs may reach any line, and then
// nothing is said.
void CheckFlow(const ProgramFacts& program, FindingList& findings) {
  for (const auto& facts : program.statements) {
    if (facts && facts->computed_jump) return;
  }
  const Reached reached = ReachedRows(program);
  CheckRunInto(program, reached, findings);
  CheckReturns(program, findings);
  CheckNeverRuns(program, reached, findings);
  CheckReturnWithoutGosub(program, reached, findings);
}

}  // namespace varnock
