// An argument's expression, step by step as the evaluator read it: numbers,
// variables, functions, operators and brackets.

#include <algorithm>
#include <string>
#include <utility>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/statement_passes.h"
#include "check/statement_words.h"
#include "interpreter/int16.h"

namespace varnock {
namespace {

using enum FindingKind;
using Step = ReadStep::Kind;

// Signs pupils write for comparisons the language spells otherwise, and the
// spelling.
constexpr std::pair<std::string_view, std::string_view> kWrongSigns[] = {
    {"=>", ">="}, {"=<", "<="}, {"!=", "<>"}, {"==", "="}, {"><", "<>"},
};

// number ::= digits, decimal, 0x hexadecimal or 0 octal, read to 32 bits
// and cut to 16.
void CheckNumber(const StatementText& text, const ReadStep& step,
                 const ArgumentShape& shape, ExpressionReading& expression,
                 StatementFindings& found) {
  if (step.end == step.begin) return;  // 0x with no digit: left over
  found.Use(step.begin, step.end);
  const std::string written = text.Written(step.begin, step.end);
  const int16_t value = Wrap16(step.number);
  if (text.BlankInside(step.begin, step.end) != kNoPosition) {
    // FD 50 50 drives 5050 steps.
    std::string read = text.text().substr(step.begin, step.end - step.begin);
    if (step.number != value) {
      read += FillTemplate(Translate("Checker", ", which counts as {0}"),
                           {std::to_string(value)});
    }
    found.AddExecutable(kNumberSplit, step.begin, step.end, {written, read});
    expression.split = true;
    return;
  }
  if (step.base == 8 && step.end - step.begin > 1 &&
      !IsAsciiDigit(text.At(step.end)) && shape.counted) {
    const std::size_t first_digit = written.find_first_not_of('0');
    found.AddExecutable(
        kOctalValue, step.begin, step.end,
        {written, std::to_string(value),
         written.substr(first_digit == std::string::npos ? written.size() - 1
                                                         : first_digit)});
  }
  if (step.number != value) {
    expression.wrapped = true;
    expression.wrapped_number = written;
    expression.wrapped_begin = step.begin;
    expression.wrapped_end = step.end;
  }
}

// operator ::= = <> < > >= <= + - * / AND OR, each worked out in 16 bits.
void CheckOperator(const ReadStep& step, ExpressionReading& expression,
                   StatementFindings& found) {
  found.Use(step.begin, step.end);
  if (step.division_by_zero) {
    found.AddExecutable(kDivisionByZero, step.begin, step.end, {});
  }
  if (step.wrapped) expression.wrapped_sum = true;
}

// function ::= a name of the function table, its sensor's number included,
// written whole; only the functions of this car.
void CheckFunction(const StatementText& text, const ReadStep& step,
                   StatementFindings& found) {
  const std::string_view written =
      std::string_view(text.text()).substr(step.begin, step.end - step.begin);
  for (const FunctionRule& f : Evaluator::kFunctions) {
    if (f.pattern == step.function->pattern && f.name == written) {
      found.Use(step.begin, step.end);
      const std::string as_written = text.Written(step.begin, step.end);
      if (as_written.size() != written.size()) {
        found.AddExecutable(kWordSplit, step.begin, step.end, {f.name});
      }
      if (!f.documented) {
        // PRINT PI: a port of the real robot, not a number.
        const int16_t value =
            ReadStatement("A=" + std::string(written)).arguments[0].value;
        found.AddExecutable(kNotOnThisCar, step.begin, step.end,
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
        (stem.size() < written.size() && IsAlnum(written[stem.size()]) ? 1 : 0);
    found.AddExecutable(
        kSensorNumberMissing, step.begin, end,
        {stem,
         color ? Translate("Checker",
                           "COLOR3 (left), COLOR4 (middle) or COLOR5 (right)")
               : Translate("Checker", "JKX, or JK0 to JK5"),
         text.Replaced(step.begin, end, fixed)});
    return;
  }
  // A misspelt name that the function takes up, with what follows it.
  const std::size_t letters = RunEnd(written, 0, IsAlnum);
  const std::string name = text.Written(step.begin, step.begin + letters);
  std::string message = FindingMessage(kUnknownName, {name});
  const std::string suggestion = SuggestName(name);
  if (!suggestion.empty()) message += DidYouMean(suggestion);
  found.AddExecutable(kUnknownName, step.begin, step.begin + letters,
                      std::move(message));
}

// function ( expression ): SIN 90 takes the 9 as its bracket.
void ReportNeedsBrackets(const StatementText& text,
                         const ArgumentReading& argument, std::size_t k,
                         StatementFindings& found) {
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
  const std::string inner = text.text().substr(open + 1, close - open - 1);
  std::string worked =
      name + "(" + (inner.empty() ? "0" : text.Written(open + 1, close)) + ")";
  if (ReadStatement("A=" + inner).arguments[0].constant) {
    const int16_t value =
        ReadStatement("A=" + name + "(" + inner + ")").arguments[0].value;
    worked +=
        name == "RANDOM"
            ? (value == 0 ? Translate("Checker", ", which is always 0") : "")
            : " = " + std::to_string(value);
  }
  // What the pupil meant as the argument: the operand the slot starts.
  std::size_t meant_end = open + (text.At(open) == '-' ? 1 : 0);
  const std::size_t operand = meant_end;
  while (meant_end < argument.end && IsAlnum(text.At(meant_end))) ++meant_end;
  const std::string fix =
      meant_end > operand
          ? text.Replaced(function.begin, meant_end,
                          name + "(" + text.Written(open, meant_end) + ")")
          : name + (name == "RANDOM" ? "(10)" : "(90)");
  found.AddExecutable(kNeedsBrackets, function.begin,
                      std::max(meant_end, open + 1), {name, worked, fix});
}

// ( expression ) and function ( expression ): the character taken as a
// bracket must be one.
void CheckBracketSlot(const StatementText& text,
                      const ArgumentReading& argument, std::size_t k,
                      StatementFindings& found) {
  const ReadStep& step = argument.steps[k];
  const bool opening = OpensBracket(argument.steps, k);
  if (step.end == step.begin) return;  // at the end of the text
  const char c = text.At(step.begin);
  if (c == (opening ? '(' : ')')) {
    found.Use(step.begin, step.end);
    return;
  }
  if (opening) {
    ReportNeedsBrackets(text, argument, k, found);
  } else {
    found.AddExecutable(kBracketExpected, step.begin, step.end,
                        {text.Written(step.begin, step.end)});
  }
}

// operand ::= number | variable | function | ( expression ) | - operand |
// NOT operand; any other character counts as 0.
void ReportSkipped(const StatementText& text, const ArgumentReading& argument,
                   const ReadStep& step, StatementFindings& found) {
  // A == 5 or FOR I == 1: the = before the value is written twice.
  if (step.begin == argument.begin && step.begin > 0 &&
      text.At(step.begin - 1) == '=' && text.At(step.begin) == '=') {
    found.AddExecutable(kWrongOperator, step.begin - 1, step.end, {"==", "="});
    return;
  }
  // => and the like: the second sign is read as an operand.
  if (step.begin > argument.begin) {
    const std::string pair = std::string(1, text.At(step.begin - 1)) +
                             std::string(1, text.At(step.begin));
    if (pair == "<>" || pair == "<=" || pair == ">=") {
      // < > with a blank: two signs, not one.
      found.AddExecutable(kOperatorSplit, step.begin - 1, step.end, {pair});
      return;
    }
    for (const auto& [wrong, right] : kWrongSigns) {
      if (pair == wrong) {
        found.AddExecutable(kWrongOperator, step.begin - 1, step.end,
                            {text.Written(step.begin - 1, step.end), right});
        return;
      }
    }
  }
  found.AddExecutable(kNotUnderstood, step.begin, step.end,
                      {text.Written(step.begin, step.end)});
}

// expression ::= operand (operator operand)*: an operator needs an operand
// after it.
void ReportMissing(const StatementText& text, const ArgumentReading& argument,
                   std::size_t k, StatementFindings& found) {
  // An empty argument is reported by its statement.
  if (k == 0) return;
  const ReadStep* before = &argument.steps[k - 1];
  if (before->begin == before->end && k >= 2) before = &argument.steps[k - 2];
  found.AddExecutable(kMissingOperand, before->begin,
                      std::max(before->end, before->begin + 1),
                      {text.Written(before->begin, before->end)});
}

}  // namespace

bool OpensBracket(const std::vector<ReadStep>& steps, std::size_t k) {
  return steps[k].kind == Step::kOpenBracket ||
         (steps[k].kind == Step::kBracketSlot && steps[k].opening);
}

int DepthAfter(const std::vector<ReadStep>& steps, std::size_t k, int depth) {
  if (OpensBracket(steps, k)) return depth + 1;
  if (steps[k].kind == Step::kBracketSlot) return std::max(0, depth - 1);
  return depth;
}

// expression ::= the evaluator's reading, to where it stopped; the rest of
// the argument is left over.
ExpressionReading CheckExpression(const StatementText& text,
                                  const ArgumentReading& argument,
                                  const ArgumentShape& shape,
                                  StatementFindings& found) {
  ExpressionReading expression;
  const int errors_before = found.errors();
  for (std::size_t k = 0; k < argument.steps.size(); ++k) {
    const ReadStep& step = argument.steps[k];
    switch (step.kind) {
      case Step::kNumber:
        CheckNumber(text, step, shape, expression, found);
        break;
      case Step::kVariable:
        found.Use(step.begin, step.end);
        expression.reads.emplace_back(
            text.At(step.begin),
            text.Span(text.Source(step.begin), text.Source(step.end)));
        break;
      case Step::kFunction:
        CheckFunction(text, step, found);
        break;
      case Step::kOperator:
        CheckOperator(step, expression, found);
        break;
      case Step::kPrefix:
      case Step::kOpenBracket:
        found.Use(step.begin, step.end);
        break;
      case Step::kBracketSlot:
        CheckBracketSlot(text, argument, k, found);
        break;
      case Step::kSkipped:
        ReportSkipped(text, argument, step, found);
        break;
      case Step::kMissing:
        ReportMissing(text, argument, k, found);
        break;
    }
  }
  // What a misread name or sign leaves over follows from it, and a GOTO
  // written for THEN is said already.
  if (argument.stop < argument.end && found.errors() == errors_before &&
      GotoForThen(text) == kNoPosition) {
    CheckLeftOver(text, argument.begin, argument.stop, argument.end, found);
  }
  return expression;
}

}  // namespace varnock
