// The variables a program reads and sets.

#include <set>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/program_passes.h"

namespace varnock {

using enum FindingKind;

// A variable that the program reads but never sets is always 0.
void CheckVariables(const ProgramFacts& program, FindingList& findings) {
  std::set<char> set;
  for (const auto& facts : program.statements) {
    if (facts) set.insert(facts->sets.begin(), facts->sets.end());
  }
  std::set<char> warned;
  for (std::size_t i = 0; i < program.statements.size(); ++i) {
    if (!program.statements[i]) continue;
    for (const auto& [letter, span] : program.statements[i]->reads) {
      if (set.contains(letter) || !warned.insert(letter).second) continue;
      std::string message =
          FindingMessage(kNeverSet, {std::string_view(&letter, 1)});
      // PRINT O: the letter written for a zero.
      if (letter == 'O')
        message += DidYouMean(Translate("Checker", "the digit 0"));
      findings.Add(kNeverSet, static_cast<int>(i) + 1, span.offset, span.length,
                   std::move(message));
    }
  }
}

}  // namespace varnock
