#include "interpreter/check/statement_diagnostics.h"

#include <string>
#include <vector>

#include "interpreter/check/diagnostic_text.h"
#include "interpreter/check/statement_words.h"
#include "interpreter/diagnostic_messages.h"
#include "interpreter/evaluator.h"
#include "interpreter/int16.h"
#include "interpreter/interpreter.h"
#include "interpreter/keywords.h"
#include "interpreter/program_table.h"
#include "interpreter/statement_buffer.h"

namespace varnock {
namespace {

using enum FindingKind;
using enum StatementShape;

constexpr std::size_t kNone = std::string::npos;

// What expressions read while they are checked: nothing here changes what
// the evaluator consumes, only the values it yields.
EvaluatorInputs CheckingInputs() {
  static const Variables variables{};
  static const SensorState sensors{};
  static const int16_t reco = 0;
  static const Environment environment{
      .local_time = [] { return std::tm{}; },
      .random_seed = [] { return 1u; },
  };
  return {&variables, &sensors, &reco, &environment};
}

// Where each character of executable stands in statement. The executable
// form is the statement with blanks removed and some operators written with
// two or three characters replaced by one.
std::vector<std::size_t> SourcePositions(std::string_view statement,
                                         std::string_view executable) {
  std::vector<std::size_t> positions;
  positions.reserve(executable.size() + 1);
  std::size_t i = 0;
  for (const char c : executable) {
    i = RunEnd(statement, i, IsBlank);
    positions.push_back(i);
    if (i >= statement.size()) continue;
    if (statement[i] == c) {
      ++i;
    } else if (c == '~' || c == '}') {
      i += 3;  // NOT, AND
    } else if (c == '#' || c == '$' || c == '!' || c == '|') {
      i += 2;  // <>, <=, >=, OR
    } else {
      ++i;  // FZR written for FOR and the like
    }
  }
  positions.push_back(statement.size());
  return positions;
}

// One statement checked against the executor's reading of it. Positions in
// the statement as written are "source" positions; positions in the
// executable form, where the executor and the evaluator read, are
// "executable" positions.
class StatementCheck {
 public:
  StatementCheck(std::string_view quoted, std::size_t quoted_offset,
                 std::string_view executable, int line_number,
                 FindingList& findings)
      : source_(UnquoteStatement(quoted)),
        executable_(executable),
        line_number_(line_number),
        findings_(findings),
        evaluator_(buffer_, CheckingInputs()) {
    // Field 3 is canonical: each quote inside it is written twice.
    std::size_t column = quoted_offset + 1;
    columns_.reserve(source_.size() + 1);
    for (const char c : source_) {
      columns_.push_back(column);
      column += c == '"' ? 2 : 1;
    }
    columns_.push_back(column);
    positions_ = SourcePositions(source_, executable_);
    buffer_.Assign(executable_);
  }

  StatementFacts Check() {
    if (executable_.size() > kStatementCapacity) {
      AddExecutable(kTooLong, kStatementCapacity, executable_.size(), {});
    }
    word_begin_ = RunEnd(source_, 0, IsBlank);
    if (buffer_.At(1) == '=') {
      CheckAssignment();
      CheckNames(kNone, kNone, source_.size());
      return facts_;
    }
    word_end_ = RunEnd(source_, word_begin_, IsLetter);
    facts_.keyword = Span(word_begin_, word_end_);
    const StatementRule* rule = ReadKeyword();
    // A statement read as REM is a remark: its text is not read at all.
    if (rule != nullptr && rule->keyword == "REM") return facts_;
    // PLAY's argument is note digits, in either case.
    const std::size_t names_end = rule && rule->shape == kDigits
                                      ? Source(rule->keyword.size())
                                      : source_.size();
    CheckNames(word_begin_, word_end_, names_end);
    if (rule) CheckForm(*rule);
    return facts_;
  }

 private:
  // --- Places and findings.

  std::size_t Source(std::size_t executable_pos) const {
    return positions_[std::min(executable_pos, executable_.size())];
  }

  LineSpan Span(std::size_t begin, std::size_t end) const {
    while (end > begin && IsBlank(source_[end - 1])) --end;
    return {columns_[begin], columns_[end] - columns_[begin]};
  }

  // The statement as written from executable positions begin to end.
  std::string_view Written(std::size_t begin, std::size_t end) const {
    return TrimBlanks(std::string_view(source_).substr(
        Source(begin), Source(end) - Source(begin)));
  }

  void AddSource(FindingKind kind, std::size_t begin, std::size_t end,
                 std::string message) {
    const LineSpan span = Span(begin, end);
    findings_.Add(kind, line_number_, span.offset, span.length,
                  std::move(message));
  }

  void AddSource(FindingKind kind, std::size_t begin, std::size_t end,
                 std::initializer_list<std::string_view> details) {
    AddSource(kind, begin, end, FindingMessage(kind, details));
  }

  void AddExecutable(FindingKind kind, std::size_t begin, std::size_t end,
                     std::initializer_list<std::string_view> details) {
    AddSource(kind, Source(begin), Source(end), details);
  }

  // A finding about the statement's keyword.
  void AddKeyword(FindingKind kind,
                  std::initializer_list<std::string_view> details) {
    AddSource(kind, word_begin_, std::max(word_end_, word_begin_ + 1), details);
  }

  // --- Reading as the evaluator does.

  // Where an expression read from pos ends.
  std::size_t Evaluate(std::size_t pos) {
    evaluator_.set_cursor(pos);
    evaluator_.Evaluate();
    return evaluator_.cursor();
  }

  // Where the text from pos ends: at a terminator or the end.
  std::size_t TextEnd(std::size_t pos) const {
    return pos + buffer_.TextFrom(pos).size();
  }

  // Reads one expression from pos up to end and reports what it leaves;
  // false when there is no expression at all.
  bool CheckExpression(std::size_t pos, std::size_t end) {
    if (pos >= end) return false;
    const std::size_t stop = Evaluate(pos);
    if (stop < end) ReportLeftOver(stop, end);
    return true;
  }

  void ReportLeftOver(std::size_t stop, std::size_t end) {
    const std::string_view text = executable_;
    // A leading 0 makes a number octal, so 08 stops after its 0.
    std::size_t number = stop;
    while (number > 0 && IsAsciiDigit(text[number - 1])) --number;
    if (IsAsciiDigit(text[stop]) && number < stop && text[number] == '0' &&
        (number == 0 || !IsLetter(text[number - 1]))) {
      const std::size_t digits_end = RunEnd(text, stop, IsAsciiDigit);
      const int16_t value = Wrap16(ParseNumber(buffer_.data(), number).value);
      AddExecutable(
          kOctalNumber, number, digits_end,
          {text.substr(number, digits_end - number), std::to_string(value)});
      return;
    }
    const std::size_t token_end =
        IsAlnum(text[stop]) ? RunEnd(text, stop, IsAlnum) : stop + 1;
    AddExecutable(kIgnoredText, stop, end, {Written(stop, token_end)});
  }

  // The value of a plain number filling pos to end, if that is what it is.
  std::optional<int16_t> Constant(std::size_t pos, std::size_t end) const {
    if (pos >= end || !IsAsciiDigit(buffer_.At(pos))) return std::nullopt;
    const ParsedNumber number = ParseNumber(buffer_.data(), pos);
    if (number.end != end) return std::nullopt;
    return Wrap16(number.value);
  }

  void NoteJump(std::size_t pos, std::size_t end) {
    if (const std::optional<int16_t> target = Constant(pos, end)) {
      facts_.jump = ConstantJump{*target, Span(Source(pos), Source(end))};
    }
  }

  // --- The keyword.

  // Whether the statement word reads as form's keyword: written as it is,
  // or run together with what follows (PRINTX, GO TO, FORI=1TO3).
  static bool Fits(const StatementRule& form, std::string_view word,
                   std::string_view run) {
    if (word == form.keyword) return true;
    if (form.shape == kNothing || !run.starts_with(form.keyword)) return false;
    const std::string_view tail = run.substr(form.keyword.size());
    if (form.shape == kDigits) {
      return RunEnd(tail, 0, IsAsciiHexDigit) == tail.size();
    }
    return ReadsAsNames(tail);
  }

  // Whether the executor, taking the statement for rule, does nothing.
  bool DoesNothing(const StatementRule& rule) const {
    const std::string_view text = buffer_.Text();
    switch (rule.shape) {
      case kFor:
        return text.find("TO") == kNone || !IsUpperLetter(buffer_.At(3));
      case kIf:
        return text.find("THEN") == kNone;
      case kNext:
        return !IsUpperLetter(buffer_.At(4));
      case kTwoNumbers:
        return buffer_.TextFrom(5).find(',') == kNone;
      case kDigits:
        return buffer_.TextFrom(4).size() < 2;
      case kNothing:
        return rule.keyword == "REM";
      default:
        return false;
    }
  }

  // Checks the statement's first word against the rule the executor picks;
  // that rule when the statement is read as written, else nullptr.
  const StatementRule* ReadKeyword() {
    const std::string_view word =
        std::string_view(source_).substr(word_begin_, word_end_ - word_begin_);
    if (word.empty()) {
      AddSource(kNoKeyword, word_begin_, source_.size(), {});
      return nullptr;
    }
    std::string squeezed;
    for (const char c : source_) {
      if (!IsBlank(c)) squeezed += c;
    }
    // The header, and a header repeated later, do nothing by design.
    if (squeezed.starts_with(kHeaderStatement)) return nullptr;
    const std::string_view rest =
        TrimBlanks(std::string_view(source_).substr(word_end_));
    if (HasLowerLetter(word)) {
      const std::string upper = ToUpper(word);
      if (upper == kHeaderStatement || IsStatementKeyword(upper)) {
        AddKeyword(kCapitalsKeyword, {word, upper});
      } else {
        AddUnknown(kUnknownStatement, {word}, SuggestStatement(upper, rest));
      }
      return nullptr;
    }
    const StatementRule* rule = Interpreter::DispatchRule(buffer_);
    const std::string_view run =
        std::string_view(squeezed).substr(0, RunEnd(squeezed, 0, IsAlnum));
    const std::string_view own_run = std::string_view(source_).substr(
        word_begin_, RunEnd(source_, word_begin_, IsAlnum) - word_begin_);
    if (rule != nullptr) {
      if (Fits(*rule, word, own_run) || Fits(*rule, word, run)) return rule;
      if (IsStatementKeyword(word) && word.size() < squeezed.size()) {
        // FD X is read as FDX: the letter after the keyword changes it.
        AddSource(kReadAsOther, word_begin_, source_.size(),
                  {squeezed.substr(word.size(), 1), word, rule->keyword, rest});
        return nullptr;
      }
    }
    const std::string suggestion = SuggestStatement(word, rest);
    if (suggestion.empty() && run.size() < squeezed.size() &&
        squeezed[run.size()] == '=') {
      AddKeyword(kUnknownName, {run});
      return nullptr;
    }
    if (rule == nullptr) {
      AddUnknown(kUnknownStatement, {word}, suggestion);
    } else if (suggestion == rule->keyword) {
      AddUnknown(kMisspeltStatement, {word}, suggestion);
    } else {
      AddUnknown(DoesNothing(*rule) ? kMisreadStatementNoOp : kMisreadStatement,
                 {word, rule->keyword}, suggestion);
    }
    return nullptr;
  }

  void AddUnknown(FindingKind kind,
                  std::initializer_list<std::string_view> details,
                  const std::string& suggestion) {
    std::string message = FindingMessage(kind, details);
    if (!suggestion.empty()) message += DidYouMean(suggestion);
    AddSource(kind, word_begin_, word_end_, std::move(message));
  }

  // --- Names and quotes anywhere in the statement.

  // Checks every name and quote in the statement before end, leaving out
  // the keyword from skip_begin to skip_end.
  void CheckNames(std::size_t skip_begin, std::size_t skip_end,
                  std::size_t end) {
    std::size_t i = 0;
    while (i < end) {
      if (i == skip_begin && skip_end > i) {
        i = skip_end;
        continue;
      }
      const char c = source_[i];
      if (c == '"' || c == '\'') {
        const std::size_t close = source_.find(c, i + 1);
        const std::size_t after = close == kNone ? source_.size() : close + 1;
        AddSource(kQuotedText, i, after, {});
        i = after;
      } else if (IsAsciiDigit(c)) {
        i = RunEnd(source_, i, IsAlnum);
      } else if (IsLetter(c)) {
        const std::size_t name_end = RunEnd(source_, i, IsAlnum);
        CheckName(i, name_end);
        i = name_end;
      } else {
        ++i;
      }
    }
  }

  void CheckName(std::size_t begin, std::size_t end) {
    const std::string_view name =
        std::string_view(source_).substr(begin, end - begin);
    if (!HasLowerLetter(name)) {
      if (!ReadsAsNames(name)) AddSource(kUnknownName, begin, end, {name});
      return;
    }
    const std::string_view letters = name.substr(0, RunEnd(name, 0, IsLetter));
    for (const std::string_view written : {name, letters}) {
      const std::string upper = ToUpper(written);
      if (IsKnownWord(upper)) {
        AddSource(IsFunctionWord(upper) ? kCapitalsFunction : kCapitalsKeyword,
                  begin, begin + written.size(), {written, upper});
        return;
      }
    }
    if (letters.size() == 1) {
      AddSource(kCapitalsVariable, begin, begin + 1,
                {letters, ToUpper(letters)});
    } else {
      AddSource(kLowerCaseWord, begin, end, {name});
    }
  }

  // --- What follows the keyword.

  void CheckAssignment() {
    const char variable = buffer_.At(0);
    if (IsUpperLetter(variable)) {
      if (!CheckExpression(2, TextEnd(2))) {
        AddExecutable(kNeedsValue, 0, 2, {std::string_view(&variable, 1)});
      }
    } else if (!IsLowerLetter(variable)) {
      AddExecutable(kNotVariable, 0, 1, {Written(0, 1)});
    }
  }

  void CheckForm(const StatementRule& form) {
    const std::size_t args = form.keyword.size();
    switch (form.shape) {
      case kNothing:
        if (buffer_.At(args) != '\0') {
          AddExecutable(kTakesNothing, args, TextEnd(args),
                        {form.keyword, Written(args, TextEnd(args))});
        }
        break;
      case kNumber:
      case kJump:
        if (!CheckExpression(args, TextEnd(args))) {
          AddKeyword(kNeedsNumber, {form.keyword, form.example});
        } else if (form.shape == kJump) {
          NoteJump(args, TextEnd(args));
        }
        break;
      case kTwoNumbers:
        CheckTwoNumbers(form);
        break;
      case kFor:
        CheckFor();
        break;
      case kNext:
        CheckNext();
        break;
      case kIf:
        CheckIf();
        break;
      case kDigits:
        CheckDigits();
        break;
    }
  }

  void CheckTwoNumbers(const StatementRule& form) {
    const std::size_t args = form.keyword.size();
    std::size_t comma = buffer_.TextFrom(args).find(',');
    if (comma != kNone) {
      comma += args;
      buffer_.Terminate(comma);
    }
    if (comma == kNone || !CheckExpression(args, comma) ||
        !CheckExpression(comma + 1, TextEnd(comma + 1))) {
      AddKeyword(kNeedsTwoNumbers, {form.keyword, form.example});
    }
  }

  void CheckFor() {
    const std::size_t to = buffer_.Text().find("TO");
    if (to == kNone) {
      AddKeyword(kForNeedsTo, {});
      return;
    }
    buffer_.Terminate(to);
    const char variable = buffer_.At(3);
    if (!IsUpperLetter(variable)) {
      if (!IsLowerLetter(variable)) AddKeyword(kForNeedsVariable, {});
      return;
    }
    facts_.for_letter = variable;
    // The executor takes the character after the variable to be "=".
    if (buffer_.At(4) != '=' || !CheckExpression(5, to)) {
      AddKeyword(kForNeedsEquals, {});
    }
    const std::size_t limit = to + 2;
    const std::size_t end = TextEnd(limit);
    if (limit >= end) {
      AddKeyword(kForNeedsTo, {});
      return;
    }
    const std::size_t stop = Evaluate(limit);
    if (stop >= end) return;
    if (buffer_.TextFrom(stop).starts_with("STEP")) {
      AddExecutable(kStepIgnored, stop, end, {});
    } else {
      ReportLeftOver(stop, end);
    }
  }

  void CheckNext() {
    const char variable = buffer_.At(4);
    if (!IsUpperLetter(variable)) {
      if (!IsLowerLetter(variable)) AddKeyword(kNextNeedsVariable, {});
      return;
    }
    facts_.next_letter = variable;
    if (buffer_.At(5) != '\0') ReportLeftOver(5, TextEnd(5));
  }

  void CheckIf() {
    const std::size_t then = buffer_.Text().find("THEN");
    if (then == kNone) {
      AddKeyword(kIfNeedsThen, {});
      return;
    }
    buffer_.Terminate(then);
    if (!CheckExpression(2, then)) AddKeyword(kIfNeedsCondition, {});
    const std::size_t target = then + 4;
    const std::size_t end = TextEnd(target);
    const std::string_view after = buffer_.TextFrom(target);
    const std::string_view word = after.substr(0, RunEnd(after, 0, IsAlnum));
    bool statement = false;
    for (const StatementRule& rule : Interpreter::kStatements) {
      statement = statement || word.starts_with(rule.keyword);
    }
    if (target < end && !statement) {
      // A line number with something after it (THEN 60 ELSE 70).
      if (CheckExpression(target, end)) NoteJump(target, end);
      return;
    }
    // IF X>3 THEN GOTO 60 means IF X>3 THEN 60.
    std::string example = "IF X > 3 THEN 60";
    const std::size_t number = target + 4;
    if (word.starts_with("GOTO") && Constant(number, end)) {
      example = "IF " + std::string(Written(2, then)) + " THEN " +
                std::string(Written(number, end));
    }
    AddExecutable(kThenNotNumber, target < end ? target : then,
                  target < end ? end : target, {example});
  }

  void CheckDigits() {
    const std::size_t args = 4;
    const std::string_view digits = buffer_.TextFrom(args);
    if (digits.size() < 2) {
      AddKeyword(kPlayNeedsDigits, {});
      return;
    }
    const std::size_t played = digits.size() / 2 * 2;
    const std::size_t bad = RunEnd(digits, 0, IsAsciiHexDigit);
    if (bad < played) {
      AddExecutable(kPlayBadDigit, args + bad, args + bad + 1,
                    {digits.substr(bad, 1)});
    }
    if (played < digits.size()) {
      AddExecutable(kPlayOddDigit, args + played, args + played + 1,
                    {digits.substr(played, 1)});
    }
  }

  std::string source_;
  std::string executable_;
  std::vector<std::size_t> columns_;    // source position to line offset
  std::vector<std::size_t> positions_;  // executable to source position
  int line_number_;
  FindingList& findings_;
  StatementBuffer buffer_;
  Evaluator evaluator_;
  std::size_t word_begin_ = 0;
  std::size_t word_end_ = 0;
  StatementFacts facts_;
};

}  // namespace

StatementFacts CheckStatement(std::string_view quoted,
                              std::size_t quoted_offset,
                              std::string_view executable, int line_number,
                              FindingList& findings) {
  return StatementCheck(quoted, quoted_offset, executable, line_number,
                        findings)
      .Check();
}

}  // namespace varnock
