// The arguments of a statement as the statement table says it takes them:
// separators, letters, note digits and where an expression belongs.

#include <algorithm>
#include <string>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/statement_effect.h"
#include "check/statement_passes.h"
#include "check/statement_words.h"

namespace varnock {
namespace {

using enum FindingKind;
using Step = ReadStep::Kind;

// Where argument i's text ends: at its separator's end, or where the next
// argument of a fixed position starts.
std::size_t ArgumentEnd(const StatementReading& reading, std::size_t i) {
  const ArgumentReading& argument = reading.arguments[i];
  if (i + 1 < reading.arguments.size()) {
    const ArgumentReading& next = reading.arguments[i + 1];
    if (next.separator == kNoPosition) {
      return std::min(argument.end,
                      next.begin - next.rule->written_before.size());
    }
  }
  return argument.end;
}

// MOTOR 100 100: the pupil's line with the blank between the numbers made a
// comma; the statement's example when there is no such blank.
std::string WithComma(const StatementText& text, const StatementRule& rule) {
  const StatementReading& reading = text.reading();
  if (reading.arguments.empty()) return std::string(rule.example);
  // MOTOR 100; 100 or MOTOR 100. 100: another sign for the comma.
  const ArgumentReading& first = reading.arguments[0];
  if (first.stop < first.end &&
      (text.At(first.stop) == ';' || text.At(first.stop) == '.' ||
       text.At(first.stop) == ':')) {
    return text.Replaced(first.stop, first.stop + 1, ",");
  }
  const std::string& source = text.source();
  for (const ReadStep& step : first.steps) {
    const std::size_t blank = step.kind == Step::kNumber
                                  ? text.BlankInside(step.begin, step.end)
                                  : kNoPosition;
    if (blank == kNoPosition) continue;
    return std::string(
        TrimBlanks(source.substr(0, blank) + ", " +
                   source.substr(RunEnd(source, blank, IsBlank))));
  }
  return std::string(rule.example);
}

// FOR v ... and NEXT v: one capital letter, nothing after it.
ArgumentShape CheckLetter(const StatementText& text,
                          const ArgumentReading& argument, std::size_t end,
                          StatementFindings& found) {
  const StatementRule& rule = *text.reading().rule;
  const char letter = text.At(argument.begin);
  if (!IsUpperLetter(letter)) {
    // A small letter is the characters pass's to name.
    if (!IsLowerLetter(letter)) {
      found.AddKeyword(rule.shape == StatementShape::kFor ? kForNeedsVariable
                                                          : kNextNeedsVariable,
                       {});
    }
    return {};
  }
  found.Use(argument.begin, argument.begin + 1);
  if (argument.begin + 1 < end) {
    CheckLeftOver(text, argument.begin, argument.begin + 1, end, found);
  }
  return {.letter = letter};
}

// FOR v = a: the "=", which the executor takes to be there unchecked.
bool CheckWrittenBefore(const StatementText& text,
                        const ArgumentReading& argument,
                        StatementFindings& found) {
  const std::string_view before = argument.rule->written_before;
  if (before.empty()) return true;
  const std::string& executable = text.text();
  const std::size_t at = argument.begin - before.size();
  if (argument.begin > executable.size() ||
      executable.compare(at, before.size(), before) != 0) {
    found.AddKeyword(kForNeedsEquals, {});
    return false;
  }
  found.Use(at, argument.begin);
  return true;
}

// PLAY digits: pairs of hexadecimal digits, at least one pair.
void CheckDigits(const StatementText& text, const ArgumentReading& argument,
                 StatementFindings& found) {
  const std::string_view digits =
      std::string_view(text.text())
          .substr(argument.begin, argument.end - argument.begin);
  if (digits.size() < 2) {
    found.AddKeyword(kPlayNeedsDigits, {});
    return;
  }
  // Only whole pairs are played: a last digit alone is dropped, not read.
  const std::size_t played = digits.size() / 2 * 2;
  const std::size_t bad = RunEnd(digits.substr(0, played), 0, IsAsciiHexDigit);
  const std::size_t begin = argument.begin;
  if (bad < played) {
    found.AddExecutable(kPlayBadDigit, begin + bad, begin + bad + 1,
                        {text.Written(begin + bad, begin + bad + 1)});
  }
  const std::size_t last = begin + played;
  if (played < digits.size() && IsTrailingMark(digits.substr(played))) {
    found.Use(last, argument.end);
    found.AddExecutable(kTrailingMark, last, last + 1,
                        {text.Written(last, last + 1)});
  } else if (played < digits.size()) {
    found.AddExecutable(kPlayOddDigit, last, last + 1,
                        {text.Written(last, last + 1)});
  }
  if (bad == played) found.Use(argument.begin, last);
}

// An argument with no text: what the statement needs there.
void ReportEmpty(const StatementText& text, const ArgumentReading& argument,
                 StatementFindings& found) {
  const StatementRule& rule = *text.reading().rule;
  switch (rule.shape) {
    case StatementShape::kFor:
      found.AddKeyword(
          argument.separator == kNoPosition ? kForNeedsEquals : kForNeedsTo,
          {});
      break;
    case StatementShape::kIf:
      if (argument.separator == kNoPosition) {
        found.AddKeyword(kIfNeedsCondition, {});
      } else {
        found.AddExecutable(kThenNotNumber, argument.separator,
                            argument.separator + 4,
                            {Translate("Checker", "write IF X > 3 THEN 60")});
      }
      break;
    case StatementShape::kTwoNumbers:
      found.AddKeyword(kNeedsTwoNumbers, {rule.keyword, rule.example});
      break;
    default:
      found.AddKeyword(kNeedsNumber, {rule.keyword, rule.example});
      break;
  }
}

// IF c THEN n: only a line number follows THEN. IF X>3 THEN GOTO 60 means
// IF X>3 THEN 60; IF X>3 THEN PRINT 5 goes on a line of its own.
void ReportStatementAfterThen(const StatementText& text,
                              const ArgumentReading& target,
                              StatementFindings& found) {
  const std::string& executable = text.text();
  const std::string_view after =
      std::string_view(executable).substr(target.begin);
  const std::size_t number = target.begin + 4;
  if (after.starts_with("GOTO") && number < target.end &&
      RunEnd(executable, number, IsAsciiDigit) == target.end) {
    const std::string statement = "IF " + text.Written(2, target.separator) +
                                  " THEN " + text.Written(number, target.end);
    found.AddFixed(
        kThenNotNumber, target.begin, target.end,
        {FillTemplate(Translate("Checker", "write {0}"), {statement})},
        statement);
    return;
  }
  found.AddExecutable(
      kThenNotNumber, target.begin, target.end,
      {FillTemplate(Translate("Checker",
                              "put {0} on a line of its own and write "
                              "that line's number after THEN"),
                    {text.Written(target.begin, target.end)})});
}

}  // namespace

// v = expression: a capital letter, then the value.
ArgumentShape CheckAssignedVariable(const StatementText& text,
                                    StatementFindings& found) {
  const char variable = text.At(0);
  found.Use(0, 2);
  if (IsUpperLetter(variable)) {
    const ArgumentReading& value = text.reading().arguments[0];
    if (value.begin >= value.end) {
      found.AddExecutable(kNeedsValue, 0, 2, {std::string_view(&variable, 1)});
      return {.letter = variable};
    }
    return {.expression = true, .letter = variable};
  }
  // A small letter is the characters pass's to name.
  if (!IsLowerLetter(variable)) {
    found.AddExecutable(kNotVariable, 0, 1, {text.Written(0, 1)});
  }
  return {};
}

// keyword, and nothing after it but a ) too many.
void CheckNothingAfter(const StatementText& text, const KeywordReading& keyword,
                       StatementFindings& found) {
  const StatementRule& rule = *text.reading().rule;
  const std::string& executable = text.text();
  const std::size_t begin = rule.keyword.size();
  const std::size_t end = executable.size();
  if (begin < end &&
      (executable.find_first_not_of(')', begin) == kNoPosition ||
       IsTrailingMark(std::string_view(executable).substr(begin)))) {
    CheckLeftOver(text, begin, begin, end, found);
  } else if (begin < end) {
    found.AddExecutable(kTakesNothing, begin, end,
                        {rule.keyword, text.Written(begin, end)});
  }
  if (!keyword.joined.empty()) {
    // FD X reads as FDX.
    const std::size_t own = keyword.joined.size();
    found.AddSource(kLetterJoinsKeyword, text.word_begin(),
                    text.source().size(),
                    {TrimBlanks(text.source()), rule.keyword,
                     StatementEffect(text.source()), keyword.joined,
                     std::string(keyword.joined) + " (" +
                         text.Written(own, executable.size()) + ")"});
  }
}

std::size_t GotoForThen(const StatementText& text) {
  const StatementReading& reading = text.reading();
  if (reading.rule == nullptr || reading.rule->shape != StatementShape::kIf ||
      !reading.separator_missing) {
    return kNoPosition;
  }
  return reading.text.find("GOTO", 2);
}

// FOR v = a TO b, IF c THEN n, MOTOR l, r: the word or comma between.
void CheckSeparators(const StatementText& text, StatementFindings& found) {
  const StatementRule& rule = *text.reading().rule;
  if (!text.reading().separator_missing) return;
  switch (rule.shape) {
    case StatementShape::kFor:
      found.AddKeyword(kForNeedsTo, {});
      break;
    case StatementShape::kIf:
      // IF X > 3 GOTO 60: GOTO written for THEN.
      if (const std::size_t go = GotoForThen(text); go != kNoPosition) {
        found.AddKeyword(kIfNeedsThen, {text.Replaced(go, go + 4, "THEN")});
      } else {
        found.AddKeyword(kIfNeedsThen, {"IF X > 3 THEN 60"});
      }
      break;
    default:
      found.AddKeyword(kNeedsTwoNumbers, {rule.keyword, WithComma(text, rule)});
      break;
  }
}

// argument ::= separator? (letter | digits | expression), as its rule says.
ArgumentShape CheckArgument(const StatementText& text, std::size_t i,
                            StatementFindings& found) {
  const StatementReading& reading = text.reading();
  const ArgumentReading& argument = reading.arguments[i];
  if (argument.separator != kNoPosition) {
    found.Use(argument.separator,
              argument.separator + argument.rule->separator.size());
  }
  switch (argument.rule->kind) {
    case ArgumentKind::kVariable:
      return CheckLetter(text, argument, ArgumentEnd(reading, i), found);
    case ArgumentKind::kDigits:
      CheckDigits(text, argument, found);
      return {};
    case ArgumentKind::kNumber:
    case ArgumentKind::kLine:
      break;
  }
  if (!CheckWrittenBefore(text, argument, found)) return {};
  if (argument.begin >= argument.end) {
    ReportEmpty(text, argument, found);
    return {};
  }
  if (argument.separator != kNoPosition &&
      reading.rule->shape == StatementShape::kIf &&
      !LongestKeywordPrefix(
           std::string_view(reading.text).substr(argument.begin))
           .empty()) {
    ReportStatementAfterThen(text, argument, found);
    return {};
  }
  return {.expression = true,
          .counted = argument.rule->kind == ArgumentKind::kLine ||
                     argument.rule->outside != OutOfRange::kNone};
}

}  // namespace varnock
