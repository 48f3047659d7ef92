#include "check/diagnostics.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "check/diagnostic_text.h"
#include "check/finding_list.h"
#include "check/program_facts.h"
#include "check/program_passes.h"
#include "check/statement_check.h"
#include "interpreter/interpreter.h"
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
    {"conditions never or always true", CheckConditionValues},
    {"variables never set", CheckVariables},
};

// The highest line number the program counter holds.
constexpr int32_t kHighestLine = 32767;

// Whether a line written in place of a text line works there: the loader
// takes it, its number runs in that place (above every line before it,
// below every line after it, used by no other line, not before the
// header), and its statement runs as its keyword with all its text.
class FixCheck {
 public:
  explicit FixCheck(const ProgramTable& table)
      : table_(table),
        highest_before_(table.size()),
        lowest_after_(table.size()) {
    std::optional<int32_t> highest;
    for (std::size_t i = 0; i < table.size(); ++i) {
      highest_before_[i] = highest;
      if (const std::optional<int32_t> n = Number(i)) {
        highest = std::max(highest.value_or(*n), *n);
        ++uses_[*n];
        if (!first_row_) first_row_ = i;
      }
    }
    std::optional<int32_t> lowest;
    for (std::size_t i = table.size(); i-- > 0;) {
      lowest_after_[i] = lowest;
      if (const std::optional<int32_t> n = Number(i)) {
        lowest = std::min(lowest.value_or(*n), *n);
      }
    }
  }

  bool operator()(int line, std::string_view fixed) const {
    const auto row = static_cast<std::size_t>(line - 1);
    const ParsedLine parsed = ParseProgramLine(fixed);
    if (parsed.code != LineCheck::kAccepted || parsed.number < 0 ||
        parsed.number > kHighestLine || row >= table_.size()) {
      return false;
    }
    const int32_t number = parsed.number;
    const auto used = uses_.find(number);
    const int others =
        (used == uses_.end() ? 0 : used->second) - (Number(row) == number);
    if (others > 0 ||
        (highest_before_[row] && *highest_before_[row] >= number) ||
        (lowest_after_[row] && *lowest_after_[row] <= number)) {
      return false;
    }
    const std::string statement = UnquoteStatement(parsed.quoted);
    const std::string executable = RewriteStatement(statement);
    // The first program line must be the header, or Run does nothing.
    if ((!first_row_ || row <= *first_row_) && executable != kHeaderStatement) {
      return false;
    }
    const std::vector<std::string> fields = SplitLineFields(fixed);
    const std::vector<std::size_t> offsets = FieldOffsets(fixed, fields);
    const LineCharacters characters(fixed);
    // No fix of its own is offered inside, so this checks no further.
    FindingList scratch;
    CheckStatement(fields[2], offsets[2], executable, line, characters,
                   scratch);
    return !scratch.HasError();
  }

 private:
  // The number of row i when it runs in some place: 0 to 32767.
  std::optional<int32_t> Number(std::size_t i) const {
    const int32_t n = table_[i].LineNumber;
    if (table_[i].SourceText == kErrorText || n < 0 || n > kHighestLine) {
      return std::nullopt;
    }
    return n;
  }

  const ProgramTable& table_;
  std::vector<std::optional<int32_t>> highest_before_;
  std::vector<std::optional<int32_t>> lowest_after_;
  std::unordered_map<int32_t, int> uses_;  // line number to rows that have it
  std::optional<std::size_t> first_row_;   // the first program line
};

}  // namespace

// The pipeline: the line pass over each text line, then each pass over the
// program as a whole; every line a finding offers is checked in its place
// first.
std::vector<Finding> DiagnoseProgram(const std::vector<std::string>& lines) {
  const ProgramTable table = LoadProgramTable(lines);
  FindingList findings;
  findings.set_fix_check(FixCheck(table));
  const ProgramFacts program = CheckLines(lines, table, findings);
  for (const ProgramPass& pass : kProgramPasses) {
    pass.check(program, findings);
  }
  return std::move(findings).Sorted(lines);
}

}  // namespace varnock
