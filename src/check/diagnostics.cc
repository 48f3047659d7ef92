#include "check/diagnostics.h"

#include <array>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "check/diagnostic_messages.h"
#include "check/diagnostic_text.h"
#include "check/finding_list.h"
#include "check/line_diagnostics.h"
#include "check/statement_check.h"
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
    facts_.resize(lines_.size());
    FindNeighbours();
    for (std::size_t i = 0; i < lines_.size(); ++i) CheckLine(i);
    CheckHeader();
    CheckLoops();
    CheckJumps();
    CheckFlow();
    CheckVariables();
    return std::move(findings_).Sorted(lines_);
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

  // The numbers of the program lines above and below each text line.
  void FindNeighbours() {
    neighbours_.resize(lines_.size());
    std::optional<int32_t> before;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      neighbours_[i].before = before;
      if (Accepted(i)) {
        before = table_[i].LineNumber;
        numbers_.insert(table_[i].LineNumber);
      }
    }
    std::optional<int32_t> after;
    for (std::size_t i = lines_.size(); i-- > 0;) {
      neighbours_[i].after = after;
      if (Accepted(i)) after = table_[i].LineNumber;
    }
  }

  void CheckLine(std::size_t i) {
    const int line_number = static_cast<int>(i) + 1;
    const std::string_view line = Line(i);
    const std::vector<std::string> fields = SplitLineFields(line);
    const std::vector<std::size_t> offsets = FieldOffsets(line, fields);
    if (!fields.empty()) first_fields_[i] = {offsets[0], fields[0].size()};
    const LineCharacters characters(lines_[i]);
    if (!Accepted(i)) {
      CheckRejectedLine(line, line_number, characters, neighbours_[i],
                        findings_);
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
    const StatementFacts facts =
        CheckStatement(fields[2], offsets[2], table_[i].StatementText,
                       line_number, characters, findings_);
    if (facts.for_letter != 0) fors_.push_back({line_number, facts});
    if (facts.next_letter != 0) nexts_.push_back({line_number, facts});
    if (facts.jump) jumps_.push_back({line_number, *facts.jump});
    facts_[i] = facts;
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
      warned_number_.insert(i);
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
      const std::optional<int32_t> free = FreeLineNumber(neighbours_[i]);
      Add(kDuplicateLine, line_number, span,
          {written, std::to_string(first->second),
           free && !numbers_.contains(*free)
               ? ": give this one a free number, like " + std::to_string(*free)
               : ""});
      warned_number_.insert(i);
    } else if (highest_ && *highest_ >= number) {
      // A lookup that could find this line finds the higher one first.
      Add(kLineNeverReached, line_number, span,
          {written, std::to_string(*highest_)});
      warned_number_.insert(i);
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
    CheckNestedLoops();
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

  // A FOR that starts again the loop of the same letter before its NEXT.
  void CheckNestedLoops() {
    std::array<std::optional<int32_t>, 26> open{};
    for (std::size_t i = 0; i < facts_.size(); ++i) {
      if (!facts_[i]) continue;
      const StatementFacts& facts = *facts_[i];
      if (facts.for_letter != 0) {
        std::optional<int32_t>& outer =
            open[static_cast<std::size_t>(facts.for_letter - 'A')];
        if (outer) {
          const char letter = facts.for_letter;
          const char other = UnusedLetter();
          Add(kForInsideSameFor, static_cast<int>(i) + 1, facts.keyword,
              {std::string_view(&letter, 1), std::to_string(*outer),
               std::string_view(&other, 1)});
        }
        outer = table_[i].LineNumber;
      }
      if (facts.next_letter != 0) {
        open[static_cast<std::size_t>(facts.next_letter - 'A')].reset();
      }
    }
  }

  // A variable the program does not use, J or the first after it.
  char UnusedLetter() const {
    std::set<char> used;
    for (const auto& facts : facts_) {
      if (!facts) continue;
      used.insert(facts->sets.begin(), facts->sets.end());
      for (const auto& [letter, span] : facts->reads) used.insert(letter);
    }
    for (const char letter : std::string_view("JKLMNPQRSTUVWXYZABCDEFGHIO")) {
      if (!used.contains(letter)) return letter;
    }
    return 'J';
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

  // The row the program goes on at after row i when it does not jump;
  // -1 when it ends.
  int RowAfter(std::size_t i) const {
    const int32_t number = table_[i].LineNumber;
    if (Wrap16(number) == std::numeric_limits<int16_t>::max()) return -1;
    return RowFound(Wrap16(Wrap16(number) + 1));
  }

  // Subroutines the program runs into from the line before, and lines that
  // nothing leads to.
  void CheckFlow() {
    for (const auto& facts : facts_) {
      if (facts && facts->computed_jump) return;  // any line may be reached
    }
    const std::vector<bool> reached = ReachedRows();
    std::set<int> warned_subroutines;
    for (std::size_t i = 0; i < facts_.size(); ++i) {
      if (!facts_[i] || !facts_[i]->gosub || !facts_[i]->jump) continue;
      const int sub = RowFound(facts_[i]->jump->target);
      if (sub < 0 || !EndsInReturn(static_cast<std::size_t>(sub)) ||
          !warned_subroutines.insert(sub).second) {
        continue;
      }
      for (std::size_t p = 0; p < facts_.size(); ++p) {
        if (!facts_[p] || !reached[p] || p == static_cast<std::size_t>(sub) ||
            facts_[p]->flow != Flow::kOn || RowAfter(p) != sub) {
          continue;
        }
        const auto s = static_cast<std::size_t>(sub);
        const std::optional<int32_t> free =
            FreeLineNumber({table_[p].LineNumber, table_[s].LineNumber});
        AddAlways(kNoEndBeforeSubroutine, s,
                  {std::to_string(table_[p].LineNumber),
                   std::to_string(table_[s].LineNumber),
                   free ? std::to_string(*free) + " REM \"END\""
                        : std::string("\"END\"")});
        break;
      }
    }
    CheckReturns();
    // One warning for each stretch of lines nothing leads to.
    std::optional<std::size_t> before;
    for (std::size_t i = 0; i < facts_.size(); ++i) {
      if (!Accepted(i)) continue;
      if (!reached[i] && before && reached[*before] && facts_[*before] &&
          facts_[*before]->flow != Flow::kOn && !warned_number_.contains(i) &&
          table_[i].LineNumber > 0) {
        AddAlways(kNeverRuns, i,
                  {std::to_string(table_[i].LineNumber),
                   FlowWords(facts_[*before]->flow)});
      }
      before = i;
    }
  }

  // A GOSUB whose lines run straight to END or to the end of the program
  // never comes back.
  void CheckReturns() {
    std::set<int> warned;
    for (std::size_t i = 0; i < facts_.size(); ++i) {
      if (!facts_[i] || !facts_[i]->gosub || !facts_[i]->jump) continue;
      const int sub = RowFound(facts_[i]->jump->target);
      if (sub < 0 || !warned.insert(sub).second ||
          !RunsToTheEnd(static_cast<std::size_t>(sub))) {
        continue;
      }
      Add(kNoReturn, static_cast<int>(i) + 1, facts_[i]->jump->span,
          {std::to_string(table_[static_cast<std::size_t>(sub)].LineNumber)});
    }
  }

  // Whether the lines from row on run straight to END or past the last
  // line, with no jump or RETURN on the way that could lead elsewhere.
  bool RunsToTheEnd(std::size_t row) const {
    for (std::size_t steps = 0; steps <= facts_.size(); ++steps) {
      const std::optional<StatementFacts>& facts = facts_[row];
      if (facts &&
          (facts->jump || facts->computed_jump || facts->flow == Flow::kJumps ||
           facts->flow == Flow::kReturns)) {
        return false;
      }
      if (facts && facts->flow == Flow::kEnds) return true;
      const int next = RowAfter(row);
      if (next < 0) return true;
      row = static_cast<std::size_t>(next);
    }
    return false;  // round and round without a jump: cannot happen
  }

  // Whether the lines from row on, as the program goes on through them,
  // come to a RETURN: a subroutine. Each row's answer is kept, since many
  // subroutines share their last lines.
  bool EndsInReturn(std::size_t row) {
    ends_in_return_.resize(facts_.size(), -1);
    std::vector<std::size_t> path;
    bool result = false;
    for (std::size_t steps = 0; steps <= facts_.size(); ++steps) {
      if (ends_in_return_[row] >= 0) {
        result = ends_in_return_[row] == 1;
        break;
      }
      path.push_back(row);
      const std::optional<StatementFacts>& facts = facts_[row];
      if (facts && facts->flow != Flow::kOn) {
        result = facts->flow == Flow::kReturns;
        break;
      }
      const int next = RowAfter(row);
      if (next < 0) break;
      row = static_cast<std::size_t>(next);
    }
    for (const std::size_t r : path) ends_in_return_[r] = result ? 1 : 0;
    return result;
  }

  static std::string FlowWords(Flow flow) {
    switch (flow) {
      case Flow::kEnds:
        return "ends the program";
      case Flow::kJumps:
        return "jumps to another line";
      case Flow::kReturns:
        return "goes back after its GOSUB";
      case Flow::kOn:
        break;
    }
    return "goes on";
  }

  // The rows a run can reach from its start, by going on, jumping and
  // calling.
  std::vector<bool> ReachedRows() const {
    std::vector<bool> reached(table_.size(), false);
    std::vector<int> queue;
    const auto reach = [&](int row) {
      if (row < 0 || reached[static_cast<std::size_t>(row)]) return;
      reached[static_cast<std::size_t>(row)] = true;
      queue.push_back(row);
    };
    // The header numbered 0 is skipped: the run starts at line 1 or more.
    reach(RowFound(1));
    while (!queue.empty()) {
      const auto i = static_cast<std::size_t>(queue.back());
      queue.pop_back();
      const std::optional<StatementFacts>& facts = facts_[i];
      const Flow flow = facts ? facts->flow : Flow::kOn;
      if (flow == Flow::kOn) reach(RowAfter(i));
      if (facts && facts->jump && facts->jump->target > 0) {
        reach(RowFound(facts->jump->target));
      }
    }
    return reached;
  }

  // A variable that the program reads but never sets is always 0.
  void CheckVariables() {
    std::set<char> set;
    for (const auto& facts : facts_) {
      if (facts) set.insert(facts->sets.begin(), facts->sets.end());
    }
    std::set<char> warned;
    for (std::size_t i = 0; i < facts_.size(); ++i) {
      if (!facts_[i]) continue;
      for (const auto& [letter, span] : facts_[i]->reads) {
        if (set.contains(letter) || !warned.insert(letter).second) continue;
        std::string message =
            FindingMessage(kNeverSet, {std::string_view(&letter, 1)});
        // PRINT O: the letter written for a zero.
        if (letter == 'O') message += DidYouMean("the digit 0");
        findings_.Add(kNeverSet, static_cast<int>(i) + 1, span.offset,
                      span.length, std::move(message));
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
  std::vector<LineNeighbours> neighbours_;
  std::vector<std::optional<StatementFacts>> facts_;  // of accepted lines
  std::set<std::size_t> warned_number_;  // rows whose number has a warning
  std::vector<int> ends_in_return_;      // per row: -1 not known, 0 no, 1 yes
  std::vector<LineSpan> first_fields_;   // empty for a blank line
  std::unordered_map<int32_t, int> first_line_of_;  // number to text line
  std::unordered_set<int32_t> numbers_;             // of every program line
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
