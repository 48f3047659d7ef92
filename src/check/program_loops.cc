// FOR loops across the lines of a program.

#include <array>
#include <optional>
#include <set>

#include "check/program_passes.h"

namespace varnock {
namespace {

using enum FindingKind;

// A variable the program does not use, J or the first after it.
char UnusedLetter(const ProgramFacts& program) {
  std::set<char> used;
  for (const auto& facts : program.statements) {
    if (!facts) continue;
    used.insert(facts->sets.begin(), facts->sets.end());
    for (const auto& [letter, span] : facts->reads) used.insert(letter);
  }
  for (const char letter : std::string_view("JKLMNPQRSTUVWXYZABCDEFGHIO")) {
    if (!used.contains(letter)) return letter;
  }
  return 'J';
}

// FOR v inside the loop of FOR v, before its NEXT v, starts that loop
// again.
void CheckNestedLoops(const ProgramFacts& program, FindingList& findings) {
  std::array<std::optional<int32_t>, 26> open{};
  for (std::size_t i = 0; i < program.statements.size(); ++i) {
    if (!program.statements[i]) continue;
    const StatementFacts& facts = *program.statements[i];
    if (facts.for_letter != 0) {
      std::optional<int32_t>& outer =
          open[static_cast<std::size_t>(facts.for_letter - 'A')];
      if (outer) {
        const char letter = facts.for_letter;
        const char other = UnusedLetter(program);
        AddFinding(findings, kForInsideSameFor, static_cast<int>(i) + 1,
                   facts.keyword,
                   {std::string_view(&letter, 1), std::to_string(*outer),
                    std::string_view(&other, 1)});
      }
      outer = program.table[i].LineNumber;
    }
    if (facts.next_letter != 0) {
      open[static_cast<std::size_t>(facts.next_letter - 'A')].reset();
    }
  }
}

// The letters the statements of the program have in a field of their
// facts.
std::set<char> Letters(const ProgramFacts& program,
                       char StatementFacts::*field) {
  std::set<char> letters;
  for (const auto& facts : program.statements) {
    if (facts && (*facts).*field != 0) letters.insert((*facts).*field);
  }
  return letters;
}

// Each statement with a letter in field that is none of partners: a
// finding of kind on its keyword.
void ReportUnpaired(const ProgramFacts& program, char StatementFacts::*field,
                    const std::set<char>& partners, FindingKind kind,
                    FindingList& findings) {
  for (std::size_t i = 0; i < program.statements.size(); ++i) {
    const std::optional<StatementFacts>& facts = program.statements[i];
    if (!facts || (*facts).*field == 0 || partners.contains((*facts).*field)) {
      continue;
    }
    AddFinding(findings, kind, static_cast<int>(i) + 1, facts->keyword,
               {std::string_view(&((*facts).*field), 1)});
  }
}

}  // namespace

// loop ::= FOR v = a TO b ... NEXT v: a FOR on a letter no NEXT counts, and
// a NEXT on a letter no FOR starts.
void CheckLoops(const ProgramFacts& program, FindingList& findings) {
  CheckNestedLoops(program, findings);
  ReportUnpaired(program, &StatementFacts::for_letter,
                 Letters(program, &StatementFacts::next_letter),
                 kForWithoutNext, findings);
  ReportUnpaired(program, &StatementFacts::next_letter,
                 Letters(program, &StatementFacts::for_letter), kNextWithoutFor,
                 findings);
}

}  // namespace varnock
