// The line pass: each text line of a program in turn, as the loader reads
// it, with its number against the lines before it and its statement
// through the statement passes.

#include <optional>
#include <unordered_set>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/diagnostic_text.h"
#include "check/line_diagnostics.h"
#include "check/program_passes.h"
#include "check/statement_check.h"
#include "interpreter/int16.h"

namespace varnock {
namespace {

using enum FindingKind;

// The highest line number the program counter holds.
constexpr int32_t kHighestLine = 32767;

// The line pass over one program; what it learns goes into the program's
// facts, which the passes after it read.
class LinePass {
 public:
  LinePass(const std::vector<std::string>& lines, const ProgramTable& table,
           FindingList& findings)
      : program_{.lines = lines,
                 .table = table,
                 .first_fields = std::vector<LineSpan>(lines.size()),
                 .statements =
                     std::vector<std::optional<StatementFacts>>(lines.size()),
                 .warned_numbers = {},
                 .first_line_of = {}},
        findings_(findings) {}

  ProgramFacts Run() && {
    FindNeighbours();
    for (std::size_t i = 0; i < program_.lines.size(); ++i) CheckLine(i);
    return std::move(program_);
  }

 private:
  // The numbers of the program lines above and below each text line.
  void FindNeighbours() {
    const std::size_t size = program_.lines.size();
    neighbours_.resize(size);
    std::optional<int32_t> before;
    for (std::size_t i = 0; i < size; ++i) {
      neighbours_[i].before = before;
      if (program_.Accepted(i)) {
        before = program_.table[i].LineNumber;
        numbers_.insert(program_.table[i].LineNumber);
      }
    }
    std::optional<int32_t> after;
    for (std::size_t i = size; i-- > 0;) {
      neighbours_[i].after = after;
      if (program_.Accepted(i)) after = program_.table[i].LineNumber;
    }
  }

  // line ::= number REM "statement" [; comment], as the loader splits it:
  // the field splitter sees a line up to a zero byte.
  void CheckLine(std::size_t i) {
    const int line_number = static_cast<int>(i) + 1;
    const std::string_view whole = program_.lines[i];
    const std::string_view line = whole.substr(0, whole.find('\0'));
    const std::vector<std::string> fields = SplitLineFields(line);
    const std::vector<std::size_t> offsets = FieldOffsets(line, fields);
    if (!fields.empty()) {
      program_.first_fields[i] = {offsets[0], fields[0].size()};
    }
    const LineCharacters characters(whole);
    if (!program_.Accepted(i)) {
      CheckRejectedLine(line, line_number, characters, neighbours_[i],
                        findings_);
      return;
    }
    const std::size_t first = RunEnd(line, 0, IsBlank);
    if (line[first] == ';') {
      AddFinding(findings_, kSemicolonLine, line_number, {first, 1}, {});
    }
    CheckLineNumber(i);
    // Fields after the statement are ignored; after a ";" they are meant to.
    const std::size_t after = offsets[2] + fields[2].size();
    const std::size_t next = RunEnd(line, after, IsBlank);
    if (fields.size() > 3 && line[next] != ';') {
      std::string_view rest = line.substr(next);
      rest = TrimBlanks(rest.substr(0, rest.find(';')));
      AddFinding(findings_, kTextAfterStatement, line_number,
                 {next, rest.size()}, {rest});
    }
    program_.statements[i] =
        CheckStatement(fields[2], offsets[2], program_.table[i].StatementText,
                       line_number, characters, findings_);
  }

  // number ::= 0 to 32767, once each, higher than the lines above it.
  void CheckLineNumber(std::size_t i) {
    const int line_number = static_cast<int>(i) + 1;
    const int32_t number = program_.table[i].LineNumber;
    const LineSpan span = program_.first_fields[i];
    const std::string written = std::to_string(number);
    if (number < 0) {
      AddFinding(findings_, kLineNegative, line_number, span, {written});
      program_.warned_numbers.insert(i);
      return;
    }
    if (number > kHighestLine) {
      // The counter keeps the low 16 bits; the next lookup starts above them.
      const int16_t counted = Wrap16(number);
      const int row = program_.RowFound(Wrap16(counted + 1));
      if (row == -1 || !program_.Accepted(static_cast<std::size_t>(row))) {
        // A skipped row found there runs nothing and ends the program.
        AddFinding(findings_, kLineTooBigEnds, line_number, span,
                   {written, std::to_string(counted)});
      } else {
        AddFinding(findings_, kLineTooBigGoesOn, line_number, span,
                   {written, std::to_string(counted), program_.NumberOf(row)});
      }
    } else if (const auto first = program_.first_line_of.find(number);
               first != program_.first_line_of.end()) {
      const std::optional<int32_t> free = FreeLineNumber(neighbours_[i]);
      AddFinding(
          findings_, kDuplicateLine, line_number, span,
          {written, std::to_string(first->second),
           free && !numbers_.contains(*free)
               ? FillTemplate(Translate("Checker",
                                        ": give this one a free number, like "
                                        "{0}"),
                              {std::to_string(*free)})
               : ""});
      program_.warned_numbers.insert(i);
    } else if (highest_ && *highest_ >= number) {
      // A lookup that could find this line finds the higher one first.
      AddFinding(findings_, kLineNeverReached, line_number, span,
                 {written, std::to_string(*highest_)});
      program_.warned_numbers.insert(i);
    }
    if (number <= kHighestLine) {
      program_.first_line_of.emplace(number, line_number);
    }
    if (!highest_ || number > *highest_) highest_ = number;
  }

  ProgramFacts program_;
  FindingList& findings_;
  std::vector<LineNeighbours> neighbours_;
  std::unordered_set<int32_t> numbers_;  // of every program line
  std::optional<int32_t> highest_;       // highest line number so far, from 0
};

}  // namespace

ProgramFacts CheckLines(const std::vector<std::string>& lines,
                        const ProgramTable& table, FindingList& findings) {
  return LinePass(lines, table, findings).Run();
}

}  // namespace varnock
