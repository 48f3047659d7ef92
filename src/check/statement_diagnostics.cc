#include "check/statement_diagnostics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check/diagnostic_messages.h"
#include "check/statement_words.h"
#include "interpreter/evaluator.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_table.h"
#include "interpreter/statement_buffer.h"
#include "interpreter/statement_reading.h"

namespace varnock {
namespace {

using enum FindingKind;
using Step = ReadStep::Kind;

constexpr std::size_t kNone = std::string::npos;

bool IsComparison(char c) {
  return c == '=' || c == '#' || c == '<' || c == '>' || c == '!' || c == '$';
}

// Signs pupils write for comparisons the language spells otherwise, and the
// spelling.
constexpr std::pair<std::string_view, std::string_view> kWrongSigns[] = {
    {"=>", ">="}, {"=<", "<="}, {"!=", "<>"}, {"==", "="}, {"><", "<>"},
};

// One statement checked against the executor's reading of it. Positions in
// the statement as written are "source" positions; positions in the
// executable form, where the executor and the evaluator read, are
// "executable" positions.
class StatementCheck {
 public:
  StatementCheck(std::string_view quoted, std::size_t quoted_offset,
                 std::string_view executable, int line_number,
                 const LineCharacters& characters, FindingList& findings)
      : source_(UnquoteStatement(quoted)),
        executable_(executable),
        line_number_(line_number),
        characters_(characters),
        findings_(findings),
        reading_(ReadStatement(executable)) {
    // Field 3 is canonical: each quote inside it is written twice.
    std::size_t column = quoted_offset + 1;
    columns_.reserve(source_.size() + 1);
    for (const char c : source_) {
      columns_.push_back(column);
      column += c == '"' ? 2 : 1;
    }
    columns_.push_back(column);
    // executable is the loader's rewriting of source_; the rewriting tells
    // where each of its characters was written.
    RewriteStatement(source_, &positions_);
    positions_.push_back(source_.size());
    used_.assign(executable_.size(), false);
  }

  StatementFacts Check() {
    if (executable_.size() > kStatementCapacity) {
      AddExecutable(kTooLong, kStatementCapacity, executable_.size(), {});
    }
    word_begin_ = RunEnd(source_, 0, IsBlank);
    word_end_ = RunEnd(source_, word_begin_, IsLetter);
    facts_.keyword = Span(word_begin_, std::max(word_end_, word_begin_ + 1));
    const StatementRule* rule = reading_.rule;
    facts_.rule = rule;
    const bool remark = rule != nullptr && rule->keyword == "REM" &&
                        LongestKeywordPrefix(executable_) == "REM";
    if (executable_ == kHeaderStatement || remark) return facts_;
    CheckCharacters();
    if (reading_.assignment) {
      CheckAssignment();
    } else if (CheckKeyword()) {
      CheckArguments();
    }
    NoteFacts();
    if (errors_ == 0) CheckEverythingUsed();
    // The S of SQR(4) is no variable the pupil meant to read.
    std::erase_if(facts_.reads, [this](const auto& read) {
      return std::ranges::any_of(error_spans_, [&read](const LineSpan& error) {
        return read.second.offset >= error.offset &&
               read.second.offset < error.offset + error.length;
      });
    });
    return facts_;
  }

 private:
  // --- Places and findings.

  std::size_t Source(std::size_t executable_pos) const {
    return positions_[std::min(executable_pos, executable_.size())];
  }

  LineSpan Span(std::size_t begin, std::size_t end) const {
    begin = std::min(begin, source_.size());
    end = std::min(end, source_.size());
    while (end > begin && IsBlank(source_[end - 1])) --end;
    return {columns_[begin], columns_[end] - columns_[begin]};
  }

  // Whether source position i lies inside a character, after its first byte.
  bool InsideCharacter(std::size_t i) const {
    return characters_.utf8() && i < source_.size() &&
           (static_cast<unsigned char>(source_[i]) & 0xC0) == 0x80;
  }

  // The statement as written from executable positions begin to end.
  std::string Written(std::size_t begin, std::size_t end) const {
    std::size_t from = Source(begin);
    std::size_t to = std::max(from, Source(end));
    // Whole characters only: a UTF-8 sequence is never cut.
    while (from > 0 && InsideCharacter(from)) --from;
    while (InsideCharacter(to)) ++to;
    return std::string(
        TrimBlanks(std::string_view(source_).substr(from, to - from)));
  }

  // The whole statement with executable positions begin to end written as
  // replacement.
  std::string Replaced(std::size_t begin, std::size_t end,
                       std::string_view replacement) const {
    const std::size_t from = Source(begin);
    const std::size_t to =
        end > begin ? std::max(from, Source(end - 1) + 1) : from;
    std::string text = source_.substr(0, from) + std::string(replacement) +
                       source_.substr(std::min(to, source_.size()));
    return std::string(TrimBlanks(text));
  }

  void AddSource(FindingKind kind, std::size_t begin, std::size_t end,
                 std::string message) {
    end = std::max(end, begin + 1);
    // Whole characters, so that a finding inside one is covered by it.
    while (begin > 0 && InsideCharacter(begin)) --begin;
    while (InsideCharacter(end)) ++end;
    const LineSpan span = Span(begin, end);
    if (SeverityOf(kind) == Severity::kError) {
      ++errors_;
      error_spans_.push_back(span);
    }
    findings_.Add(kind, line_number_, span.offset, span.length,
                  std::move(message));
  }

  void AddSource(FindingKind kind, std::size_t begin, std::size_t end,
                 std::initializer_list<std::string_view> details) {
    AddSource(kind, begin, end, FindingMessage(kind, details));
  }

  void AddExecutable(FindingKind kind, std::size_t begin, std::size_t end,
                     std::initializer_list<std::string_view> details) {
    AddSource(kind, Source(begin), Source(std::max(end, begin + 1)), details);
  }

  void AddExecutable(FindingKind kind, std::size_t begin, std::size_t end,
                     std::string message) {
    AddSource(kind, Source(begin), Source(std::max(end, begin + 1)),
              std::move(message));
  }

  // A finding about the statement's keyword.
  void AddKeyword(FindingKind kind,
                  std::initializer_list<std::string_view> details) {
    AddSource(kind, word_begin_, std::max(word_end_, word_begin_ + 1), details);
  }

  void Use(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end && i < used_.size(); ++i) {
      used_[i] = true;
    }
  }

  char At(std::size_t pos) const {
    return pos < reading_.text.size() ? reading_.text[pos] : '\0';
  }

  // --- Characters the language does not know, anywhere.

  // Whether source position i lies where the statement takes any text: note
  // digits.
  bool InDigits(std::size_t i) const {
    return digits_begin_ != kNone && i >= digits_begin_;
  }

  void CheckCharacters() {
    const StatementRule* rule = reading_.rule;
    if (rule != nullptr && rule->shape == StatementShape::kDigits &&
        LongestKeywordPrefix(executable_) == rule->keyword) {
      digits_begin_ = Source(rule->arguments[0].position);
    }
    std::vector<bool> in_number(source_.size() + 1, false);
    for (const ArgumentReading& argument : reading_.arguments) {
      for (const ReadStep& step : argument.steps) {
        if (step.kind != Step::kNumber) continue;
        for (std::size_t p = step.begin; p < step.end; ++p) {
          in_number[std::min(Source(p), source_.size())] = true;
        }
      }
    }
    std::size_t i = 0;
    while (i < source_.size()) {
      const char c = source_[i];
      // After a ; comes a comment that belongs outside the quotes: the ;
      // gets the one error.
      if (InDigits(i) || c == ';') break;
      if (static_cast<unsigned char>(c) >= 0x80) {
        i = CheckSpecialCharacter(i);
      } else if (c == '"' || c == '\'') {
        const std::size_t close = source_.find(c, i + 1);
        const std::size_t after = close == kNone ? source_.size() : close + 1;
        AddSource(kQuotedText, i, after, {});
        i = after;
      } else if (IsAsciiDigit(c)) {
        i = RunEnd(source_, i, IsAlnum);
      } else if (IsLetter(c)) {
        const std::size_t name_end = RunEnd(source_, i, IsAlnum);
        // The x of 0x and the digits a to f belong to a number.
        bool outside_numbers = false;
        for (std::size_t j = i; j < name_end; ++j) {
          outside_numbers =
              outside_numbers || (IsLowerLetter(source_[j]) && !in_number[j]);
        }
        if (outside_numbers && (i != word_begin_ || reading_.assignment)) {
          CheckLowerCase(i, name_end);
        }
        i = name_end;
      } else {
        ++i;
      }
    }
  }

  // Reports the character that is not ASCII at source position i; returns
  // the position after it.
  std::size_t CheckSpecialCharacter(std::size_t i) {
    const Character c = characters_.At(columns_[i]);
    const std::size_t bytes = std::max<std::size_t>(c.end - c.begin, 1);
    const std::size_t end = std::min(i + bytes, source_.size());
    const std::string shown = characters_.Show(c.begin, c.end);
    switch (LookAlikeOf(c.code)) {
      case LookAlike::kQuote: {
        // One finding up to the closing quote, as for straight quotes.
        std::size_t after = end;
        while (after < source_.size()) {
          const Character next = characters_.At(columns_[after]);
          after += std::max<std::size_t>(next.end - next.begin, 1);
          if (LookAlikeOf(next.code) == LookAlike::kQuote) break;
        }
        AddSource(kQuotedText, i, after, {});
        return after;
      }
      case LookAlike::kSpace:
        AddSource(kSpecialSpace, i, end, {SpaceName(c.code)});
        break;
      case LookAlike::kDash:
        AddSource(kDash, i, end, {shown});
        break;
      case LookAlike::kNone:
        if (const std::string_view sign = AsciiSignFor(c.code); !sign.empty()) {
          AddSource(kWrongOperator, i, end, {shown, sign});
        } else {
          AddSource(kStrangeCharacter, i, end, {shown});
        }
        break;
    }
    return end;
  }

  // A name in small letters: the keyword, function or variable it stands
  // for, or a word the language does not know.
  void CheckLowerCase(std::size_t begin, std::size_t end) {
    const std::string_view name =
        std::string_view(source_).substr(begin, end - begin);
    if (!HasLowerLetter(name)) return;
    const std::string_view letters = name.substr(0, RunEnd(name, 0, IsLetter));
    for (const std::string_view written : {name, letters}) {
      const std::string upper = ToUpper(written);
      // I40000print: the small letters lie past the capital I.
      if (HasLowerLetter(written) && IsKnownWord(upper)) {
        AddSource(IsFunctionWord(upper) ? kCapitalsFunction : kCapitalsKeyword,
                  begin, begin + written.size(), {written, upper});
        return;
      }
    }
    if (letters.size() == 1 && HasLowerLetter(letters)) {
      AddSource(kCapitalsVariable, begin, begin + 1,
                {letters, ToUpper(letters)});
    } else {
      AddSource(kLowerCaseWord, begin, end, {name});
    }
  }

  // --- The keyword.

  // Whether the statement runs as the keyword it starts with; reports it
  // when not.
  bool CheckKeyword() {
    const StatementRule* rule = reading_.rule;
    const std::string_view keyword = LongestKeywordPrefix(executable_);
    const std::string_view word =
        std::string_view(source_).substr(word_begin_, word_end_ - word_begin_);
    const std::string rest =
        std::string(TrimBlanks(std::string_view(source_).substr(word_end_)));
    // FORWARD 50 starts with FOR, but means FD.
    const std::string_view alias = AliasOf(word);
    if (!keyword.empty() && rule != nullptr && keyword == rule->keyword &&
        (alias.empty() || alias == keyword || word.size() <= keyword.size())) {
      Use(0, keyword.size());
      const std::size_t end = Source(keyword.size() - 1) + 1;
      if (word.size() < end - word_begin_) {
        const std::string_view own = LongestKeywordPrefix(word);
        if (!own.empty() && own.size() == word.size()) {
          // FD X is FDX: a letter after the keyword joins it.
          joined_keyword_ = own;
        } else {
          AddSource(kWordSplit, word_begin_, end, {keyword});
        }
      }
      return true;
    }
    if (word.empty()) {
      AddSource(kNoKeyword, word_begin_, source_.size(), {});
      return false;
    }
    if (HasLowerLetter(word)) {
      const std::string upper = ToUpper(word);
      if (upper == kHeaderStatement || IsStatementKeyword(upper)) {
        AddKeyword(kCapitalsKeyword, {word, upper});
      } else {
        AddUnknown(kUnknownStatement, {word}, SuggestStatement(upper, rest));
      }
      return false;
    }
    if (!keyword.empty() && rule != nullptr &&
        (alias.empty() || word.size() <= keyword.size())) {
      // LT D reads as LED: a letter after the keyword makes another one.
      AddSource(kReadAsOther, word_begin_, source_.size(),
                {Written(0, rule->keyword.size()), rule->keyword, Effect(),
                 std::string(keyword) + " (" +
                     Written(keyword.size(), executable_.size()) + ")"});
      return false;
    }
    const std::string suggestion = SuggestStatement(word, rest);
    const std::size_t equals = executable_.find('=');
    if (suggestion.empty() && equals != kNone &&
        RunEnd(executable_, 0, IsAlnum) == equals) {
      AddKeyword(kUnknownName, {Written(0, equals)});
      return false;
    }
    if (rule == nullptr) {
      AddUnknown(kUnknownStatement, {word}, suggestion);
    } else {
      AddUnknown(kMisreadStatement, {word, Effect()}, suggestion);
    }
    return false;
  }

  // A word that is no statement, with the statement likely meant: the
  // pupil's line with the word put right.
  void AddUnknown(FindingKind kind,
                  std::initializer_list<std::string_view> details,
                  const std::string& suggestion) {
    std::string message = FindingMessage(kind, details);
    if (!suggestion.empty()) {
      const std::string rest =
          std::string(TrimBlanks(std::string_view(source_).substr(word_end_)));
      message += DidYouMean(IsStatementKeyword(suggestion) && !rest.empty()
                                ? suggestion + " " + rest
                                : suggestion);
    } else {
      message += StatementWordHint();
    }
    AddSource(kind, word_begin_, word_end_, std::move(message));
  }

  // What the line does as the executor reads it, in a pupil's words.
  std::string Effect() const {
    const StatementRule* rule = reading_.rule;
    if (rule == nullptr || reading_.separator_missing) return "does nothing";
    for (const ArgumentReading& argument : reading_.arguments) {
      if (argument.rule->kind == ArgumentKind::kVariable &&
          !IsUpperLetter(At(argument.begin))) {
        return "does nothing";
      }
      if (argument.rule->kind == ArgumentKind::kDigits &&
          argument.end - argument.begin < 2) {
        return "does nothing";
      }
      if (argument.constant && argument.rule->separator.empty() &&
          !argument.rule->Acts(argument.value)) {
        return "does nothing";
      }
    }
    if (rule->shape == StatementShape::kJump &&
        reading_.arguments[0].constant && reading_.arguments[0].value == 0 &&
        rule->keyword == "GOTO") {
      return "ends the program";
    }
    return std::string(rule->does);
  }

  // --- Assignment and arguments.

  void CheckAssignment() {
    const char variable = At(0);
    Use(0, 2);
    if (IsUpperLetter(variable)) {
      facts_.sets.push_back(variable);
      const ArgumentReading& value = reading_.arguments[0];
      if (value.begin >= value.end) {
        AddExecutable(kNeedsValue, 0, 2, {std::string_view(&variable, 1)});
        return;
      }
      CheckExpression(value);
    } else if (!IsLowerLetter(variable)) {
      AddExecutable(kNotVariable, 0, 1, {Written(0, 1)});
    }
  }

  void CheckArguments() {
    const StatementRule& rule = *reading_.rule;
    if (rule.arguments.count == 0) {
      const std::size_t begin = rule.keyword.size();
      const std::size_t end = reading_.text.size();
      if (begin < end && reading_.text.find_first_not_of(')', begin) == kNone) {
        ReportLeftOver(begin, begin, end);
      } else if (begin < end) {
        AddExecutable(kTakesNothing, begin, end,
                      {rule.keyword, Written(begin, end)});
      }
      if (joined_keyword_.size() > 0) ReportJoinedKeyword();
      return;
    }
    if (reading_.separator_missing) {
      ReportMissingSeparator(rule);
    }
    for (std::size_t i = 0; i < reading_.arguments.size(); ++i) {
      const ArgumentReading& argument = reading_.arguments[i];
      if (argument.separator != kNone) {
        Use(argument.separator,
            argument.separator + argument.rule->separator.size());
      }
      switch (argument.rule->kind) {
        case ArgumentKind::kVariable:
          CheckLetter(rule, argument, ArgumentEnd(i));
          break;
        case ArgumentKind::kDigits:
          CheckDigits(argument);
          break;
        case ArgumentKind::kNumber:
        case ArgumentKind::kLine:
          if (!CheckWrittenBefore(argument)) break;
          if (argument.begin >= argument.end) {
            ReportEmpty(rule, argument);
            break;
          }
          if (argument.separator != kNone &&
              rule.shape == StatementShape::kIf &&
              !LongestKeywordPrefix(
                   std::string_view(reading_.text).substr(argument.begin))
                   .empty()) {
            ReportStatementAfterThen(argument);
            break;
          }
          // 050 as a count or a line number is a slip; in a sum it may be
          // meant.
          counted_argument_ = argument.rule->kind == ArgumentKind::kLine ||
                              argument.rule->outside != OutOfRange::kNone;
          CheckExpression(argument);
          counted_argument_ = false;
          CheckValue(rule, argument);
          break;
      }
    }
    if (rule.shape == StatementShape::kIf && reading_.arguments.size() == 2) {
      CheckCondition(reading_.arguments[0]);
    }
    if (rule.shape == StatementShape::kFor && reading_.arguments.size() == 3 &&
        for_letter_ != 0) {
      CheckCountsUp(reading_.arguments[1], reading_.arguments[2]);
    }
  }

  // Where argument i's text ends: at its separator's end, or where the next
  // argument of a fixed position starts.
  std::size_t ArgumentEnd(std::size_t i) const {
    const ArgumentReading& argument = reading_.arguments[i];
    if (i + 1 < reading_.arguments.size()) {
      const ArgumentReading& next = reading_.arguments[i + 1];
      if (next.separator == kNone) {
        return std::min(argument.end,
                        next.begin - next.rule->written_before.size());
      }
    }
    return argument.end;
  }

  void ReportMissingSeparator(const StatementRule& rule) {
    switch (rule.shape) {
      case StatementShape::kFor:
        AddKeyword(kForNeedsTo, {});
        break;
      case StatementShape::kIf: {
        // IF X > 3 GOTO 60: GOTO written for THEN.
        const std::size_t go = reading_.text.find("GOTO", 2);
        if (go != kNone) {
          goto_for_then_ = true;
          AddKeyword(kIfNeedsThen, {Replaced(go, go + 4, "THEN")});
        } else {
          AddKeyword(kIfNeedsThen, {"IF X > 3 THEN 60"});
        }
        break;
      }
      default:
        AddKeyword(kNeedsTwoNumbers, {rule.keyword, WithComma(rule)});
        break;
    }
  }

  // MOTOR 100 100: the pupil's line with the blank between the numbers
  // made a comma; the statement's example when there is no such blank.
  std::string WithComma(const StatementRule& rule) const {
    if (reading_.arguments.empty()) return std::string(rule.example);
    // MOTOR 100; 100 or MOTOR 100. 100: another sign for the comma.
    const ArgumentReading& first = reading_.arguments[0];
    if (first.stop < first.end &&
        (At(first.stop) == ';' || At(first.stop) == '.' ||
         At(first.stop) == ':')) {
      return Replaced(first.stop, first.stop + 1, ",");
    }
    for (const ReadStep& step : reading_.arguments[0].steps) {
      const std::size_t blank =
          step.kind == Step::kNumber ? BlankInside(step) : kNone;
      if (blank == kNone) continue;
      return std::string(
          TrimBlanks(source_.substr(0, blank) + ", " +
                     source_.substr(RunEnd(source_, blank, IsBlank))));
    }
    return std::string(rule.example);
  }

  void ReportEmpty(const StatementRule& rule, const ArgumentReading& argument) {
    switch (rule.shape) {
      case StatementShape::kFor:
        AddKeyword(argument.separator == kNone ? kForNeedsEquals : kForNeedsTo,
                   {});
        break;
      case StatementShape::kIf:
        if (argument.separator == kNone) {
          AddKeyword(kIfNeedsCondition, {});
        } else {
          AddExecutable(kThenNotNumber, argument.separator,
                        argument.separator + 4, {"write IF X > 3 THEN 60"});
        }
        break;
      case StatementShape::kTwoNumbers:
        AddKeyword(kNeedsTwoNumbers, {rule.keyword, rule.example});
        break;
      default:
        AddKeyword(kNeedsNumber, {rule.keyword, rule.example});
        break;
    }
  }

  // IF X>3 THEN GOTO 60 means IF X>3 THEN 60.
  // IF X>3 THEN PRINT 5: the statement goes on a line of its own.
  void ReportStatementAfterThen(const ArgumentReading& target) {
    const std::string_view text =
        std::string_view(reading_.text).substr(target.begin);
    const std::size_t number = target.begin + 4;
    std::string fix = "put " + Written(target.begin, target.end) +
                      " on a line of its own and write that line's number "
                      "after THEN";
    if (text.starts_with("GOTO") && number < target.end &&
        RunEnd(reading_.text, number, IsAsciiDigit) == target.end) {
      fix = "write IF " + Written(2, target.separator) + " THEN " +
            Written(number, target.end);
    }
    AddExecutable(kThenNotNumber, target.begin, target.end, {fix});
  }

  // The letter of FOR and NEXT.
  void CheckLetter(const StatementRule& rule, const ArgumentReading& argument,
                   std::size_t end) {
    const char letter = At(argument.begin);
    if (!IsUpperLetter(letter)) {
      if (!IsLowerLetter(letter)) {
        AddKeyword(rule.shape == StatementShape::kFor ? kForNeedsVariable
                                                      : kNextNeedsVariable,
                   {});
      }
      return;
    }
    Use(argument.begin, argument.begin + 1);
    if (rule.shape == StatementShape::kFor) {
      for_letter_ = letter;
    } else {
      facts_.next_letter = letter;
    }
    if (argument.begin + 1 < end) {
      ReportLeftOver(argument.begin, argument.begin + 1, end);
    }
  }

  // The "=" of FOR, which the executor takes to be there.
  bool CheckWrittenBefore(const ArgumentReading& argument) {
    const std::string_view before = argument.rule->written_before;
    if (before.empty()) return true;
    const std::size_t at = argument.begin - before.size();
    if (argument.begin > reading_.text.size() ||
        reading_.text.compare(at, before.size(), before) != 0) {
      AddKeyword(kForNeedsEquals, {});
      return false;
    }
    Use(at, argument.begin);
    return true;
  }

  void CheckDigits(const ArgumentReading& argument) {
    const std::string_view digits =
        std::string_view(reading_.text)
            .substr(argument.begin, argument.end - argument.begin);
    if (digits.size() < 2) {
      AddKeyword(kPlayNeedsDigits, {});
      return;
    }
    const std::size_t played = digits.size() / 2 * 2;
    const std::size_t bad = RunEnd(digits, 0, IsAsciiHexDigit);
    if (bad < digits.size()) {
      AddExecutable(kPlayBadDigit, argument.begin + bad,
                    argument.begin + bad + 1,
                    {Written(argument.begin + bad, argument.begin + bad + 1)});
    }
    if (played < digits.size()) {
      AddExecutable(
          kPlayOddDigit, argument.begin + played, argument.begin + played + 1,
          {Written(argument.begin + played, argument.begin + played + 1)});
    }
    if (bad == digits.size() && played == digits.size()) {
      Use(argument.begin, argument.end);
    }
  }

  // --- Expressions.

  void CheckExpression(const ArgumentReading& argument) {
    const int errors_before = errors_;
    for (std::size_t k = 0; k < argument.steps.size(); ++k) {
      const ReadStep& step = argument.steps[k];
      switch (step.kind) {
        case Step::kNumber:
          CheckNumber(step);
          break;
        case Step::kVariable:
          Use(step.begin, step.end);
          facts_.reads.emplace_back(At(step.begin),
                                    Span(Source(step.begin), Source(step.end)));
          break;
        case Step::kFunction:
          CheckFunction(argument, k);
          break;
        case Step::kOperator:
          CheckOperator(step);
          break;
        case Step::kPrefix:
          Use(step.begin, step.end);
          break;
        case Step::kOpenBracket:
          Use(step.begin, step.end);
          break;
        case Step::kBracketSlot:
          CheckBracketSlot(argument, k);
          break;
        case Step::kSkipped:
          ReportSkipped(argument, step);
          break;
        case Step::kMissing:
          ReportMissing(argument, k);
          break;
      }
    }
    // What a misread name or sign leaves over follows from it, and a GOTO
    // written for THEN is said already.
    if (argument.stop < argument.end && errors_ == errors_before &&
        !goto_for_then_) {
      ReportLeftOver(argument.begin, argument.stop, argument.end);
    }
  }

  // Where the first blank inside the digits of step stands in the source;
  // kNone when they are written together.
  std::size_t BlankInside(const ReadStep& step) const {
    if (step.end < step.begin + 2) return kNone;
    const std::size_t from = Source(step.begin);
    const std::size_t blank = std::string_view(source_)
                                  .substr(from, Source(step.end - 1) - from)
                                  .find_first_of(" \t");
    return blank == kNone ? kNone : from + blank;
  }

  void CheckNumber(const ReadStep& step) {
    if (step.end == step.begin) return;  // 0x with no digit: left over
    Use(step.begin, step.end);
    const std::string written = Written(step.begin, step.end);
    const auto value = static_cast<int16_t>(step.number);
    if (BlankInside(step) != kNone) {
      // FD 50 50 drives 5050 steps.
      std::string read =
          reading_.text.substr(step.begin, step.end - step.begin);
      if (step.number != value) {
        read += ", which counts as " + std::to_string(value);
      }
      AddExecutable(kNumberSplit, step.begin, step.end, {written, read});
      number_split_ = true;
      return;
    }
    if (step.base == 8 && step.end - step.begin > 1 &&
        !IsAsciiDigit(At(step.end)) && counted_argument_) {
      AddExecutable(
          kOctalValue, step.begin, step.end,
          {written, std::to_string(value),
           written.substr(written.find_first_not_of('0') == std::string::npos
                              ? written.size() - 1
                              : written.find_first_not_of('0'))});
    }
    if (step.number != value) {
      number_wrapped_ = true;
      wrapped_number_ = written;
      wrapped_begin_ = step.begin;
      wrapped_end_ = step.end;
    }
  }

  void CheckOperator(const ReadStep& step) {
    Use(step.begin, step.end);
    if (step.division_by_zero) {
      AddExecutable(kDivisionByZero, step.begin, step.end, {});
    }
    if (step.wrapped) wrapped_sum_ = true;
  }

  void CheckFunction(const ArgumentReading& argument, std::size_t k) {
    const ReadStep& step = argument.steps[k];
    const std::string_view written =
        std::string_view(reading_.text)
            .substr(step.begin, step.end - step.begin);
    for (const FunctionRule& f : Evaluator::kFunctions) {
      if (f.pattern == step.function->pattern && f.name == written) {
        Use(step.begin, step.end);
        const std::string as_written = Written(step.begin, step.end);
        if (as_written.size() != written.size()) {
          AddExecutable(kWordSplit, step.begin, step.end, {f.name});
        }
        if (!f.documented) {
          // PRINT PI: a port of the real robot, not a number.
          const int16_t value =
              ReadStatement("A=" + std::string(written)).arguments[0].value;
          AddExecutable(kNotOnThisCar, step.begin, step.end,
                        {as_written, std::to_string(value)});
        }
        return;
      }
    }
    // COLOR= or JK=: a function whose last character is its sensor's.
    const std::string_view stem = step.function->name.substr(
        0, step.function->name.find_first_of("0123456789X", 2));
    if (stem.size() < step.function->name.size() &&
        written.substr(0, stem.size()) == stem) {
      const bool color = stem == "COLOR";
      const std::string fixed =
          std::string(stem) + (color ? "4" : std::string("1"));
      // JK6 has a sensor number the car lacks, COLOR= none at all.
      const std::size_t end =
          step.begin + stem.size() +
          (stem.size() < written.size() && IsAlnum(written[stem.size()]) ? 1
                                                                         : 0);
      AddExecutable(kSensorNumberMissing, step.begin, end,
                    {stem,
                     color ? "COLOR3 (left), COLOR4 (middle) or COLOR5 (right)"
                           : "JKX, or JK0 to JK5",
                     Replaced(step.begin, end, fixed)});
      return;
    }
    // A misspelt name that the function takes up, with what follows it.
    const std::size_t letters = RunEnd(written, 0, IsAlnum);
    const std::string name = Written(step.begin, step.begin + letters);
    std::string message = FindingMessage(kUnknownName, {name});
    const std::string suggestion = SuggestName(name);
    if (!suggestion.empty()) message += DidYouMean(suggestion);
    AddExecutable(kUnknownName, step.begin, step.begin + letters,
                  std::move(message));
  }

  // The character taken as a bracket: a function's "(" or ")", or the ")"
  // of a bracketed expression.
  void CheckBracketSlot(const ArgumentReading& argument, std::size_t k) {
    const ReadStep& step = argument.steps[k];
    const bool opening = OpensBracket(argument.steps, k);
    if (step.end == step.begin) return;  // at the end of the text
    const char c = At(step.begin);
    if (c == (opening ? '(' : ')')) {
      Use(step.begin, step.end);
      return;
    }
    if (opening) {
      ReportNeedsBrackets(argument, k);
    } else {
      AddExecutable(kBracketExpected, step.begin, step.end,
                    {Written(step.begin, step.end)});
    }
  }

  // Whether step k opens a bracket: "(" of an expression, or the slot of a
  // function's "(".
  static bool OpensBracket(const std::vector<ReadStep>& steps, std::size_t k) {
    return steps[k].kind == Step::kOpenBracket ||
           (steps[k].kind == Step::kBracketSlot && steps[k].opening);
  }

  // The bracket depth after step k, from depth before it.
  static int DepthAfter(const std::vector<ReadStep>& steps, std::size_t k,
                        int depth) {
    if (OpensBracket(steps, k)) return depth + 1;
    if (steps[k].kind == Step::kBracketSlot) return std::max(0, depth - 1);
    return depth;
  }

  // SIN 90: the function takes the 9 as its bracket.
  void ReportNeedsBrackets(const ArgumentReading& argument, std::size_t k) {
    const std::vector<ReadStep>& steps = argument.steps;
    const ReadStep& function = steps[k - 1];
    const std::string name(function.function->name);
    const std::size_t open = steps[k].begin;
    // The slot the robot takes as the function's ")", past any brackets of
    // its own inside.
    std::size_t close = argument.stop;
    int depth = 1;
    for (std::size_t j = k + 1; j < steps.size() && depth > 0; ++j) {
      depth = DepthAfter(steps, j, depth);
      if (depth == 0) close = steps[j].begin;
    }
    // What the robot works out; COS 0 leaves nothing inside the brackets.
    const std::string inner = reading_.text.substr(open + 1, close - open - 1);
    std::string worked =
        name + "(" + (inner.empty() ? "0" : Written(open + 1, close)) + ")";
    if (ReadStatement("A=" + inner).arguments[0].constant) {
      const int16_t value =
          ReadStatement("A=" + name + "(" + inner + ")").arguments[0].value;
      worked += name == "RANDOM" ? (value == 0 ? ", which is always 0" : "")
                                 : " = " + std::to_string(value);
    }
    // What the pupil meant as the argument: the operand the slot starts.
    std::size_t meant_end = open + (At(open) == '-' ? 1 : 0);
    const std::size_t operand = meant_end;
    while (meant_end < argument.end && IsAlnum(At(meant_end))) ++meant_end;
    const std::string fix =
        meant_end > operand
            ? Replaced(function.begin, meant_end,
                       name + "(" + Written(open, meant_end) + ")")
            : name + (name == "RANDOM" ? "(10)" : "(90)");
    AddExecutable(kNeedsBrackets, function.begin, std::max(meant_end, open + 1),
                  {name, worked, fix});
  }

  void ReportSkipped(const ArgumentReading& argument, const ReadStep& step) {
    // A == 5 or FOR I == 1: the = before the value is written twice.
    if (step.begin == argument.begin && step.begin > 0 &&
        At(step.begin - 1) == '=' && At(step.begin) == '=') {
      AddExecutable(kWrongOperator, step.begin - 1, step.end, {"==", "="});
      return;
    }
    // => and the like: the second sign is read as an operand.
    if (step.begin > argument.begin) {
      const std::string pair =
          std::string(1, At(step.begin - 1)) + std::string(1, At(step.begin));
      if (pair == "<>" || pair == "<=" || pair == ">=") {
        // < > with a blank: two signs, not one.
        AddExecutable(kOperatorSplit, step.begin - 1, step.end, {pair});
        return;
      }
      for (const auto& [wrong, right] : kWrongSigns) {
        if (pair == wrong) {
          AddExecutable(kWrongOperator, step.begin - 1, step.end,
                        {Written(step.begin - 1, step.end), right});
          return;
        }
      }
    }
    const std::string written = Written(step.begin, step.end);
    AddExecutable(kNotUnderstood, step.begin, step.end, {written});
  }

  void ReportMissing(const ArgumentReading& argument, std::size_t k) {
    // An empty argument is reported by its statement.
    if (k == 0) return;
    const ReadStep* before = &argument.steps[k - 1];
    if (before->begin == before->end && k >= 2) before = &argument.steps[k - 2];
    AddExecutable(kMissingOperand, before->begin,
                  std::max(before->end, before->begin + 1),
                  {Written(before->begin, before->end)});
  }

  // Text after an expression that the executor does not read.
  void ReportLeftOver(std::size_t begin, std::size_t stop, std::size_t end) {
    const std::string_view text = reading_.text;
    const std::string_view rest = text.substr(stop, end - stop);
    if (rest.find_first_not_of(')') == std::string_view::npos) {
      // A ) too many changes nothing.
      Use(stop, end);
      const auto count = [&text](char c) {
        return std::ranges::count(text, c);
      };
      if (count(')') > count('(')) {
        AddExecutable(kStrayBracket, stop, stop + 1, {});
      }
      return;
    }
    std::size_t number = stop;
    while (number > 0 && IsAsciiDigit(text[number - 1])) --number;
    // The reading stopped inside a number; the 0 that ends a name (JK0)
    // starts none.
    const bool in_number =
        number < stop && (number <= begin || !IsLetter(text[number - 1]));
    const int16_t value = Wrap(ParseNumber(reading_.text.c_str(), number));
    // A leading 0 makes a number octal, so 08 stops after its 0.
    if (in_number && IsAsciiDigit(text[stop]) && text[number] == '0') {
      const std::size_t digits_end = RunEnd(text, stop, IsAsciiDigit);
      AddExecutable(kOctalNumber, number, digits_end,
                    {Written(number, digits_end), std::to_string(value)});
      return;
    }
    if (in_number && ReportDigitSlip(number, stop, value)) return;
    // WAIT 100 ; a second: the comment belongs after the closing quote.
    if (rest.starts_with(';') && rest.size() > 1) {
      AddExecutable(kCommentInQuotes, stop, end,
                    {Written(stop, end), QuoteStatement(Written(0, stop)) +
                                             " " + Written(stop, end)});
      return;
    }
    // PRINT 1 : PRINT 2, as other languages allow, or FD 100 RT 90.
    if (rest.starts_with(':') && StartsStatement(rest.substr(1))) {
      AddExecutable(kTwoStatements, stop, end,
                    {Written(stop, end), Written(stop + 1, end)});
      return;
    }
    if (stop > begin && Source(stop) > Source(stop - 1) + 1 &&
        StartsStatement(rest) && !rest.starts_with("STEP")) {
      const std::string second = Written(stop, end);
      AddExecutable(kTwoStatements, stop, end, {second, second});
      return;
    }
    if (rest.starts_with("STEP")) {
      AddExecutable(kStepIgnored, stop, end, {Written(stop, end)});
      return;
    }
    if (rest.starts_with("ELSE")) {
      const std::string after = Written(stop + 4, end);
      const bool line = !after.empty() && IsAsciiDigit(after[0]);
      AddExecutable(
          kNoElse, stop, end,
          {Written(stop, end), after.empty() ? "GOTO and a line number"
                               : line        ? "GOTO " + after
                                             : after});
      return;
    }
    // A name run together with the variable before it: SPEED.
    std::size_t word = stop;
    while (word > begin && IsUpperLetter(text[word - 1]) &&
           IsUpperLetter(text[stop]) && Source(word) == Source(word - 1) + 1) {
      --word;
    }
    if (word < stop) {
      // GOTO LINE 50: the name ends at the blank.
      std::size_t word_end = stop + 1;
      while (word_end < end && IsAlnum(text[word_end]) &&
             Source(word_end) == Source(word_end - 1) + 1) {
        ++word_end;
      }
      const std::string name = Written(word, word_end);
      // PRINT PRINT or FD FD 10: a second statement.
      if (word > 0 && Source(word) > Source(word - 1) + 1 &&
          StartsStatement(text.substr(word))) {
        const std::string second = Written(word, end);
        AddExecutable(kTwoStatements, word, end, {second, second});
        return;
      }
      if (JumpsFrom(begin) && SuggestName(name).empty()) {
        // GOTO START: lines have numbers, not names.
        AddExecutable(kLineName, word, word_end,
                      {name, reading_.rule->example});
        return;
      }
      std::string message = FindingMessage(kUnknownName, {name});
      const std::string suggestion = SuggestName(name);
      if (!suggestion.empty()) message += DidYouMean(suggestion);
      AddExecutable(kUnknownName, word, word_end, std::move(message));
      return;
    }
    const std::size_t token_end = std::min(
        end, IsAlnum(text[stop]) ? RunEnd(text, stop, IsAlnum) : stop + 1);
    AddExecutable(kIgnoredText, stop, end, {Written(stop, token_end)});
  }

  // Whether the argument read from begin is a line to go to.
  bool JumpsFrom(std::size_t begin) const {
    return std::ranges::any_of(
        reading_.arguments, [begin](const ArgumentReading& argument) {
          return argument.begin == begin && argument.rule != nullptr &&
                 argument.rule->kind == ArgumentKind::kLine;
        });
  }

  // Whether text starts with a statement: a keyword or an assignment.
  static bool StartsStatement(std::string_view text) {
    return !LongestKeywordPrefix(text).empty() ||
           (text.size() > 1 && IsUpperLetter(text[0]) && text[1] == '=');
  }

  // A number the executor stops reading at a decimal point (1.5) or at the
  // letter O written for a zero (2O); whether it was one.
  bool ReportDigitSlip(std::size_t number, std::size_t stop, int16_t value) {
    const std::string_view text = reading_.text;
    if (text[stop] == '.' && IsAsciiDigit(At(stop + 1))) {
      const std::size_t end = RunEnd(text, stop + 1, IsAsciiDigit);
      const std::string whole = Written(number, stop);
      AddExecutable(kNotWholeNumber, number, end,
                    {Written(number, end), whole, Replaced(number, end, whole),
                     Replaced(number, end, std::to_string(value + 1))});
      return true;
    }
    const std::size_t end = RunEnd(text, stop, IsAlnum);
    if (text[stop] == 'X' && stop == number + 1 && text[number] == '0' &&
        RunEnd(text, stop + 1, IsAsciiHexDigit) == end && end > stop + 1) {
      // 0X1F: only a small x makes a number hexadecimal.
      AddExecutable(kCapitalX, number, end,
                    {Written(number, end), Replaced(stop, stop + 1, "x")});
      return true;
    }
    if (text[stop] != 'O' || RunEnd(text, stop, [](char c) {
                               return c == 'O' || IsAsciiDigit(c);
                             }) != end) {
      return false;
    }
    std::string digits = Written(number, end);
    std::ranges::replace(digits, 'O', '0');
    AddExecutable(kLetterForDigit, number, end,
                  {Written(number, end), Replaced(number, end, digits)});
    return true;
  }

  static int16_t Wrap(const ParsedNumber& number) {
    return static_cast<int16_t>(number.value);
  }

  // --- Values.

  // What becomes of a constant argument the statement limits.
  void CheckValue(const StatementRule& rule, const ArgumentReading& argument) {
    const ArgumentRule& limits = *argument.rule;
    const bool wrapped = number_wrapped_;
    number_wrapped_ = false;
    const bool sum = wrapped_sum_;
    wrapped_sum_ = false;
    const bool split = number_split_;
    number_split_ = false;
    if (argument.rule->kind == ArgumentKind::kLine && argument.constant &&
        argument.stop == argument.end) {
      facts_.jump = ConstantJump{
          argument.value, Span(Source(argument.begin), Source(argument.end))};
    } else if (argument.rule->kind == ArgumentKind::kLine) {
      facts_.computed_jump = true;
    }
    // What a number split by a blank becomes is said with it.
    if (!argument.constant || split) return;
    const int16_t value = argument.value;
    const std::string shown = std::to_string(value);
    const bool acts = limits.Acts(value);
    if (wrapped) {
      AddExecutable(
          kNumberTooBig, wrapped_begin_, wrapped_end_,
          {wrapped_number_, shown, acts ? "" : ", so this line does nothing"});
      return;
    }
    if (sum) {
      AddExecutable(kSumTooBig, argument.begin, argument.stop,
                    {Written(argument.begin, argument.stop), shown});
    }
    const std::string low = std::to_string(limits.low);
    const std::string high = std::to_string(limits.high);
    switch (limits.outside) {
      case OutOfRange::kNone:
        break;
      case OutOfRange::kDoesNothing:
        if (!acts) {
          AddExecutable(
              kValueDoesNothing, argument.begin, argument.stop,
              {rule.keyword, Written(argument.begin, argument.stop), low});
        }
        break;
      case OutOfRange::kClamped:
      case OutOfRange::kMasked:
        if (limits.Apply(value) != value) {
          AddExecutable(limits.outside == OutOfRange::kClamped ? kValueClamped
                                                               : kValueMasked,
                        argument.begin, argument.stop,
                        {rule.keyword, low, high, shown,
                         std::to_string(limits.Apply(value))});
        }
        break;
      case OutOfRange::kNoClip: {
        bool clip = false;
        for (const auto& [first, last] : kVoiceClipNumbers) {
          clip = clip || (value >= first && value <= last);
        }
        if (acts && !clip) {
          AddExecutable(kNoSuchClip, argument.begin, argument.stop, {shown});
        } else if (!acts) {
          AddExecutable(
              kValueDoesNothing, argument.begin, argument.stop,
              {rule.keyword, Written(argument.begin, argument.stop), low});
        }
        break;
      }
    }
  }

  // FOR I = 10 TO 1: the loop counts up only, so its body runs once.
  void CheckCountsUp(const ArgumentReading& start, const ArgumentReading& end) {
    if (!start.constant || !end.constant || start.value <= end.value ||
        start.stop != start.end || end.stop != end.end) {
      return;
    }
    const std::string from = Written(start.begin, start.end);
    const std::string to = Written(end.begin, end.end);
    AddExecutable(
        kForCountsDown, start.begin, end.end,
        {from, to,
         "FOR " + std::string(1, for_letter_) + " = " + to + " TO " + from});
  }

  // --- Conditions.

  void CheckCondition(const ArgumentReading& condition) {
    const std::vector<ReadStep>& steps = condition.steps;
    // JK1 = 1: a port bit is 0 or its own value.
    for (std::size_t k = 0; k + 2 < steps.size(); ++k) {
      const ReadStep* function = nullptr;
      const ReadStep* number = nullptr;
      if (steps[k].kind == Step::kFunction &&
          steps[k + 2].kind == Step::kNumber) {
        function = &steps[k];
        number = &steps[k + 2];
      } else if (steps[k].kind == Step::kNumber &&
                 steps[k + 2].kind == Step::kFunction) {
        number = &steps[k];
        function = &steps[k + 2];
      }
      const char op = At(steps[k + 1].begin);
      if (function == nullptr || steps[k + 1].kind != Step::kOperator ||
          (op != '=' && op != '#') || function->end - function->begin != 3 ||
          function->function->pattern != "JK") {
        continue;
      }
      const char bit = At(function->begin + 2);
      if (bit < '0' || bit > '5') continue;
      const int on = 1 << (bit - '0');
      const int compared = static_cast<int16_t>(number->number);
      if (compared == 0 || compared == on) continue;
      const std::string name = reading_.text.substr(
          function->begin, function->end - function->begin);
      AddExecutable(op == '=' ? kNeverTrue : kAlwaysTrue, function->begin,
                    std::max(function->end, number->end),
                    {name, std::to_string(on), std::to_string(compared)});
    }
    // A = 1 AND B = 2: AND and OR work before the comparisons.
    int depth = 0;
    bool compared = false;
    bool mixed = false;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const ReadStep& step = steps[k];
      depth = DepthAfter(steps, k, depth);
      if (step.kind != Step::kOperator || depth != 0) continue;
      const char op = At(step.begin);
      if (IsComparison(op)) compared = true;
      if ((op == '}' || op == '|') && compared) mixed = true;
    }
    if (mixed) {
      AddExecutable(kAndInCondition, condition.begin, condition.stop,
                    {BracketedCondition(condition)});
    }
  }

  // The statement with each part of its condition between AND and OR put in
  // brackets.
  std::string BracketedCondition(const ArgumentReading& condition) const {
    std::string fixed;
    std::size_t part = condition.begin;
    int depth = 0;
    const auto close_part = [&](std::size_t end) {
      fixed += "(" + Written(part, end) + ")";
    };
    for (std::size_t k = 0; k < condition.steps.size(); ++k) {
      const ReadStep& step = condition.steps[k];
      depth = DepthAfter(condition.steps, k, depth);
      const char op = At(step.begin);
      if (step.kind == Step::kOperator && depth == 0 &&
          (op == '}' || op == '|')) {
        close_part(step.begin);
        fixed += op == '}' ? " AND " : " OR ";
        part = step.end;
      }
    }
    close_part(condition.stop);
    return Replaced(condition.begin, condition.stop, fixed);
  }

  // --- The rest.

  // FD X reads as FDX.
  void ReportJoinedKeyword() {
    const StatementRule& rule = *reading_.rule;
    const std::size_t own = joined_keyword_.size();
    AddSource(kLetterJoinsKeyword, word_begin_, source_.size(),
              {TrimBlanks(source_), rule.keyword, rule.does, joined_keyword_,
               std::string(joined_keyword_) + " (" +
                   Written(own, reading_.text.size()) + ")"});
  }

  void NoteFacts() {
    const StatementRule* rule = reading_.rule;
    if (rule == nullptr) return;
    if (rule->shape == StatementShape::kFor && for_letter_ != 0) {
      facts_.for_letter = for_letter_;
      facts_.sets.push_back(for_letter_);
    }
    if (facts_.next_letter != 0) {
      facts_.sets.push_back(facts_.next_letter);
    }
    facts_.gosub = rule->keyword == "GOSUB";
    const std::string effect = Effect();
    if (rule->keyword == "END" || effect == "ends the program") {
      facts_.flow = Flow::kEnds;
    } else if (rule->keyword == "GOTO") {
      facts_.flow = Flow::kJumps;
    } else if (rule->keyword == "RETURN") {
      facts_.flow = Flow::kReturns;
    }
  }

  // When no reason was found for text the executor does not use, the first
  // such character is pointed out.
  void CheckEverythingUsed() {
    if (executable_.size() > kStatementCapacity) return;
    for (std::size_t i = 0; i < used_.size(); ++i) {
      if (!used_[i]) {
        AddExecutable(kIgnoredText, i, used_.size(), {Written(i, i + 1)});
        return;
      }
    }
  }

  std::string source_;
  std::string executable_;
  int line_number_;
  const LineCharacters& characters_;
  FindingList& findings_;
  StatementReading reading_;
  std::vector<std::size_t> columns_;    // source position to line offset
  std::vector<std::size_t> positions_;  // executable to source position
  std::vector<bool> used_;              // executable positions read as meant
  std::size_t word_begin_ = 0;
  std::size_t word_end_ = 0;
  std::size_t digits_begin_ = kNone;
  std::string_view joined_keyword_;
  char for_letter_ = 0;
  int errors_ = 0;
  std::vector<LineSpan> error_spans_;  // where the errors stand in the line
  bool counted_argument_ = false;
  bool number_wrapped_ = false;
  std::string wrapped_number_;
  std::size_t wrapped_begin_ = 0;
  std::size_t wrapped_end_ = 0;
  bool wrapped_sum_ = false;
  bool number_split_ = false;
  bool goto_for_then_ = false;
  StatementFacts facts_;
};

}  // namespace

StatementFacts CheckStatement(std::string_view quoted,
                              std::size_t quoted_offset,
                              std::string_view executable, int line_number,
                              const LineCharacters& characters,
                              FindingList& findings) {
  return StatementCheck(quoted, quoted_offset, executable, line_number,
                        characters, findings)
      .Check();
}

}  // namespace varnock
