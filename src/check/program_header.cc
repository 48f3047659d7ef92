// The header of a program, which Run looks for before anything runs.

#include "check/program_passes.h"
#include "interpreter/interpreter.h"
#include "interpreter/statement_buffer.h"

namespace varnock {

using enum FindingKind;

// program ::= header line*: Run starts only when the first line numbered 0
// or more is the header.
void CheckHeader(const ProgramFacts& program, FindingList& findings) {
  const ProgramTable& table = program.table;
  StatementBuffer buffer;
  int row = -1;
  if (FindLine(table, 0, buffer, &row) != -1 &&
      buffer.Text() == kHeaderStatement) {
    return;
  }
  if (row == -1) {
    // No line numbered 0 or more: mark the first line with any text.
    for (std::size_t i = 0; i < program.lines.size(); ++i) {
      if (program.first_fields[i].length > 0) {
        AddOnFirstField(program, findings, kNoHeader, i, {});
        return;
      }
    }
    return;
  }
  const auto found = static_cast<std::size_t>(row);
  bool header_later = false;
  for (std::size_t i = found + 1; i < table.size(); ++i) {
    header_later = header_later || (program.Accepted(i) &&
                                    table[i].StatementText == kHeaderStatement);
  }
  AddOnFirstField(program, findings, header_later ? kHeaderNotFirst : kNoHeader,
                  found, {});
}

}  // namespace varnock
