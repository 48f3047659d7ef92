#include "interpreter/diagnostics.h"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "interpreter/check/diagnostic_text.h"
#include "interpreter/check/finding_list.h"
#include "interpreter/check/line_diagnostics.h"
#include "interpreter/check/statement_diagnostics.h"
#include "interpreter/diagnostic_messages.h"
#include "interpreter/int16.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_table.h"
#include "interpreter/statement_buffer.h"

namespace varnock {
namespace {

using enum FindingKind;

// The highest line number the program counter holds.
constexpr int32_t kHighestLine = 32767;

// A fact of one statement with the text line it stands on.
template <typename Fact>
struct OnLine {
  int line;
  Fact fact;
};

// Checks a whole program: each line, then what the lines say together.
class ProgramCheck {
 public:
  explicit ProgramCheck(const std::vector<std::string>& lines)
      : lines_(lines), table_(LoadProgramTable(lines)) {}

  std::vector<Finding> Run() && {
    first_fields_.resize(lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) CheckLine(i);
    CheckHeader();
    CheckLoops();
    CheckJumps();
    return std::move(findings_).Sorted();
  }

 private:
  // The line as the field splitter sees it: up to a zero byte.
  std::string_view Line(std::size_t i) const {
    const std::string_view line = lines_[i];
    return line.substr(0, line.find('\0'));
  }

  bool Accepted(std::size_t i) const {
    return table_[i].SourceText != kErrorText;
  }

  void CheckLine(std::size_t i) {
    const int line_number = static_cast<int>(i) + 1;
    const std::string_view line = Line(i);
    const std::vector<std::string> fields = SplitLineFields(line);
    const std::vector<std::size_t> offsets = FieldOffsets(line, fields);
    if (!fields.empty()) first_fields_[i] = {offsets[0], fields[0].size()};
    if (!Accepted(i)) {
      CheckRejectedLine(line, line_number, findings_);
      return;
    }
    const std::size_t first = RunEnd(line, 0, IsBlank);
    if (line[first] == ';') {
      Add(kSemicolonLine, line_number, {first, 1}, {});
    }
    CheckLineNumber(i);
    // Fields after the statement are ignored; after a ";" they are meant to.
    const std::size_t after = offsets[2] + fields[2].size();
    const std::size_t next = RunEnd(line, after, IsBlank);
    if (fields.size() > 3 && line[next] != ';') {
      std::string_view rest = line.substr(next);
      rest = TrimBlanks(rest.substr(0, rest.find(';')));
      Add(kTextAfterStatement, line_number, {next, rest.size()}, {rest});
    }
    const StatementFacts facts = CheckStatement(
        fields[2], offsets[2], table_[i].StatementText, line_number, findings_);
    if (facts.for_letter != 0) fors_.push_back({line_number, facts});
    if (facts.next_letter != 0) nexts_.push_back({line_number, facts});
    if (facts.jump) jumps_.push_back({line_number, *facts.jump});
  }

  // The first row, in text order, numbered target or more, as FindLine
  // finds it; -1 when there is none.
  int RowFound(int16_t target) const {
    StatementBuffer buffer;
    int row = -1;
    FindLine(table_, target, buffer, &row);
    return row;
  }

  void CheckLineNumber(std::size_t i) {
    const int line_number = static_cast<int>(i) + 1;
    const int32_t number = table_[i].LineNumber;
    const LineSpan span = first_fields_[i];
    const std::string written = std::to_string(number);
    if (number < 0) {
      Add(kLineNegative, line_number, span, {written});
      return;
    }
    if (number > kHighestLine) {
      // The counter keeps the low 16 bits; the next lookup starts above them.
      const int16_t counted = Wrap16(number);
      const int row = RowFound(Wrap16(counted + 1));
      if (row == -1 || !Accepted(static_cast<std::size_t>(row))) {
        // A skipped row found there runs nothing and ends the program.
        Add(kLineTooBigEnds, line_number, span,
            {written, std::to_string(counted)});
      } else {
        Add(kLineTooBigGoesOn, line_number, span,
            {written, std::to_string(counted),
             std::to_string(table_[static_cast<std::size_t>(row)].LineNumber)});
      }
    } else if (const auto first = first_line_of_.find(number);
               first != first_line_of_.end()) {
      Add(kDuplicateLine, line_number, span,
          {written, std::to_string(first->second)});
    } else if (highest_ && *highest_ >= number) {
      // A lookup that could find this line finds the higher one first.
      Add(kLineNeverReached, line_number, span,
          {written, std::to_string(*highest_)});
    }
    if (number <= kHighestLine) first_line_of_.emplace(number, line_number);
    if (!highest_ || number > *highest_) highest_ = number;
  }

  // Run starts only when the first line numbered 0 or more is the header.
  void CheckHeader() {
    StatementBuffer buffer;
    int row = -1;
    if (FindLine(table_, 0, buffer, &row) != -1 &&
        buffer.Text() == kHeaderStatement) {
      return;
    }
    if (row == -1) {
      // No line numbered 0 or more: mark the first line with any text.
      for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (first_fields_[i].length > 0) {
          AddAlways(kNoHeader, i, {});
          return;
        }
      }
      return;
    }
    const auto found = static_cast<std::size_t>(row);
    bool header_later = false;
    for (std::size_t i = found + 1; i < table_.size(); ++i) {
      header_later = header_later || (Accepted(i) && table_[i].StatementText ==
                                                         kHeaderStatement);
    }
    AddAlways(header_later ? kHeaderNotFirst : kNoHeader, found, {});
  }

  // A FOR on a letter no NEXT counts, and a NEXT on a letter no FOR starts.
  void CheckLoops() {
    const auto has_letter = [](const auto& list, char letter, auto field) {
      for (const auto& entry : list) {
        if (entry.fact.*field == letter) return true;
      }
      return false;
    };
    for (const auto& [line, facts] : fors_) {
      if (!has_letter(nexts_, facts.for_letter, &StatementFacts::next_letter)) {
        Add(kForWithoutNext, line, facts.keyword,
            {std::string_view(&facts.for_letter, 1)});
      }
    }
    for (const auto& [line, facts] : nexts_) {
      if (!has_letter(fors_, facts.next_letter, &StatementFacts::for_letter)) {
        Add(kNextWithoutFor, line, facts.keyword,
            {std::string_view(&facts.next_letter, 1)});
      }
    }
  }

  // A jump to a line number no line has goes on at the next higher line.
  void CheckJumps() {
    for (const auto& [line, jump] : jumps_) {
      // A jump to line 0 ends the program, as the guide says.
      if (jump.target <= 0 || first_line_of_.contains(jump.target)) continue;
      const std::string target = std::to_string(jump.target);
      const int row = RowFound(jump.target);
      if (row == -1) {
        Add(kJumpEnds, line, jump.span, {target});
      } else {
        Add(kJumpGoesOn, line, jump.span,
            {target,
             std::to_string(table_[static_cast<std::size_t>(row)].LineNumber)});
      }
    }
  }

  void Add(FindingKind kind, int line, LineSpan span,
           std::initializer_list<std::string_view> details) {
    findings_.Add(kind, line, span.offset, span.length,
                  FindingMessage(kind, details));
  }

  // A finding on the first field of line i, whatever else the line has.
  void AddAlways(FindingKind kind, std::size_t i,
                 std::initializer_list<std::string_view> details) {
    const LineSpan span = first_fields_[i];
    findings_.AddAlways(kind, static_cast<int>(i) + 1, span.offset, span.length,
                        FindingMessage(kind, details));
  }

  const std::vector<std::string>& lines_;
  const ProgramTable table_;
  FindingList findings_;
  std::vector<LineSpan> first_fields_;              // empty for a blank line
  std::unordered_map<int32_t, int> first_line_of_;  // number to text line
  std::optional<int32_t> highest_;  // highest line number so far, from 0
  std::vector<OnLine<StatementFacts>> fors_;
  std::vector<OnLine<StatementFacts>> nexts_;
  std::vector<OnLine<ConstantJump>> jumps_;
};

}  // namespace

std::vector<Finding> DiagnoseProgram(const std::vector<std::string>& lines) {
  return ProgramCheck(lines).Run();
}

}  // namespace varnock
