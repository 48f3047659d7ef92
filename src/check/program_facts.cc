/*
 * Searches the loaded table by 16-bit line number to tell where a program goes on, and words
 * findings for the finding list.
 */
#include "check/program_facts.h"

#include <limits>

#include "check/diagnostic_messages.h"
#include "interpreter/int16.h"
#include "interpreter/statement_buffer.h"

namespace varnock {

int ProgramFacts::RowFound(int16_t target) const {
  StatementBuffer buffer;
  int row = -1;
  FindLine(table, target, buffer, &row);
  return row;
}

int ProgramFacts::RowAfter(std::size_t i) const {
  const int32_t number = table[i].LineNumber;
  // 32767 plus one wraps to -32768, a target so low that the search would go back instead of
  // ending.
  if (Wrap16(number) == std::numeric_limits<int16_t>::max()) return -1;
  return RowFound(Wrap16(Wrap16(number) + 1));
}

// Rule out -1 first: the cast turns it into a huge index.
std::string ProgramFacts::NumberOf(int row) const {
  return std::to_string(table[static_cast<std::size_t>(row)].LineNumber);
}

void AddFinding(FindingList& findings, FindingKind kind, int line,
                LineSpan span,
                std::initializer_list<std::string_view> details) {
  findings.Add(kind, line, span.offset, span.length,
               FindingMessage(kind, details));
}

void AddOnFirstField(const ProgramFacts& program, FindingList& findings,
                     FindingKind kind, std::size_t i,
                     std::initializer_list<std::string_view> details) {
  const LineSpan span = program.first_fields[i];
  findings.AddAlways(kind, static_cast<int>(i) + 1, span.offset, span.length,
                     FindingMessage(kind, details));
}

}  // namespace varnock
