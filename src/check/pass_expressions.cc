// An argument's expression, step by step as the evaluator read it: numbers,
// variables, functions, operators and brackets.

#include <algorithm>
#include <string>
#include <utility>

#include "base/translation.h"
#include "check/diagnostic_messages.h"
#include "check/statement_passes.h"
#include "check/statement_words.h"
#include "check/value_range.h"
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
    const std::string statement = text.Replaced(step.begin, end, fixed);
    found.AddFixed(kSensorNumberMissing, step.begin, end,
                   {stem,
                    color ? Translate("Checker",
                                      "COLOR3 (left), COLOR4 "
                                      "(middle) or COLOR5 (right)")
                          : Translate("Checker", "JKX, or JK0 to JK5"),
                    statement},
                   statement);
    return;
  }
  // A misspelt name that the function takes up, with what follows it.
  const std::size_t letters = RunEnd(written, 0, IsAlnum);
  const std::string name = text.Written(step.begin, step.begin + letters);
  std::string message = FindingMessage(kUnknownName, {name});
  auto [suggestion, fix] =
      found.NameThatWorks(SuggestName(name), step.begin, step.begin + letters);
  if (!suggestion.empty()) message += DidYouMean(suggestion);
  found.AddExecutable(kUnknownName, step.begin, step.begin + letters,
                      std::move(message), std::move(fix));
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
  if (meant_end > operand) {
    found.AddFixed(kNeedsBrackets, function.begin,
                   std::max(meant_end, open + 1), {name, worked, fix}, fix);
  } else {
    found.AddExecutable(kNeedsBrackets, function.begin, open + 1,
                        {name, worked, fix});
  }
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

// One run of operators of one level at one bracket depth, as a - b - c:
// the steps of its operators and where its operands start and end.
struct Chain {
  std::vector<std::size_t> operators;
  std::size_t begin = 0;  // first step
  std::size_t end = 0;    // one past the last step
};

// The chain operator k stands in, the depth of each step before it given.
Chain ChainOf(const StatementText& text, const std::vector<ReadStep>& steps,
              const std::vector<int>& depth, std::size_t k) {
  const int level = OperatorLevel(text.At(steps[k].begin));
  const auto is_operator = [&](std::size_t j) {
    return steps[j].kind == Step::kOperator && depth[j] == depth[k];
  };
  Chain chain{.operators = {k}, .begin = 0, .end = steps.size()};
  for (std::size_t j = k; j-- > 0;) {
    if (depth[j] < depth[k] ||
        (is_operator(j) && OperatorLevel(text.At(steps[j].begin)) < level)) {
      chain.begin = j + 1;
      break;
    }
  }
  for (std::size_t j = k + 1; j < steps.size(); ++j) {
    const bool closes = steps[j].kind == Step::kBracketSlot &&
                        !steps[j].opening && depth[j] == depth[k];
    if (depth[j] < depth[k] || closes) {
      chain.end = j;
      break;
    }
    if (!is_operator(j)) continue;
    const int other = OperatorLevel(text.At(steps[j].begin));
    if (other < level) {
      chain.end = j;
      break;
    }
    if (other == level) chain.operators.push_back(j);
  }
  return chain;
}

// The operands of a chain as written, and the chain grouped from the left
// or from the right with brackets.
std::string Grouped(const StatementText& text,
                    const std::vector<ReadStep>& steps, const Chain& chain,
                    bool from_left) {
  std::vector<std::string> operands;
  std::size_t from = chain.begin;
  for (const std::size_t k : chain.operators) {
    operands.push_back(text.Written(steps[from].begin, steps[k - 1].end));
    from = k + 1;
  }
  operands.push_back(text.Written(steps[from].begin, steps[chain.end - 1].end));
  const auto sign = [&](std::size_t i) {
    return " " +
           text.Written(steps[chain.operators[i]].begin,
                        steps[chain.operators[i]].end) +
           " ";
  };
  const std::size_t last = operands.size() - 1;
  if (from_left) {
    std::string grouped = operands[0];
    for (std::size_t i = 0; i < last; ++i) {
      grouped =
          (i == 0 ? grouped : "(" + grouped + ")") + sign(i) + operands[i + 1];
    }
    return grouped;
  }
  std::string grouped = operands[last];
  for (std::size_t i = last; i-- > 0;) {
    grouped =
        operands[i] + sign(i) + (i + 1 == last ? grouped : "(" + grouped + ")");
  }
  return grouped;
}

// a - b - c is a - (b - c): every binary operator groups to the right, so
// after a - or a /, and a * before a /, the rest is worked out first.
void CheckGrouping(const StatementText& text, const ArgumentReading& argument,
                   StatementFindings& found) {
  const std::vector<ReadStep>& steps = argument.steps;
  // A chain needs two signs of one level: most arguments have none.
  const auto sums = std::ranges::count_if(steps, [&text](const ReadStep& step) {
    const int level = OperatorLevel(text.At(step.begin));
    return step.kind == Step::kOperator && (level == 4 || level == 5);
  });
  if (sums < 2) return;
  std::vector<int> depth(steps.size());
  for (std::size_t k = 0, d = 0; k < steps.size(); ++k) {
    depth[k] = static_cast<int>(d);
    d = static_cast<std::size_t>(DepthAfter(steps, k, static_cast<int>(d)));
  }
  std::vector<bool> seen(steps.size(), false);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const int level = OperatorLevel(text.At(steps[k].begin));
    if (steps[k].kind != Step::kOperator || seen[k] ||
        (level != 4 && level != 5)) {
      continue;
    }
    const Chain chain = ChainOf(text, steps, depth, k);
    bool surprise = false;
    for (std::size_t i = 0; i + 1 < chain.operators.size(); ++i) {
      seen[chain.operators[i]] = seen[chain.operators[i + 1]] = true;
      const char op = text.At(steps[chain.operators[i]].begin);
      const char next = text.At(steps[chain.operators[i + 1]].begin);
      surprise =
          surprise || op == '-' || op == '/' || (op == '*' && next == '/');
    }
    if (!surprise || chain.end <= chain.begin) continue;
    const std::size_t begin = steps[chain.begin].begin;
    const std::size_t end = steps[chain.end - 1].end;
    const std::string left = Grouped(text, steps, chain, true);
    std::string gives;
    if (argument.constant && chain.begin == 0 && chain.end == steps.size()) {
      gives = FillTemplate(Translate("Checker", ", which gives {0}"),
                           {std::to_string(argument.value)});
    }
    std::string fix = found.Fix(text.Replaced(begin, end, left));
    std::string message = FindingMessage(
        kFromTheRight,
        {text.Written(begin, end), Grouped(text, steps, chain, false), gives,
         fix.empty()
             ? Translate("Checker", "put brackets around what comes first")
             : FillTemplate(Translate("Checker", "write {0}"), {left})});
    found.AddExecutable(kFromTheRight, begin, end, std::move(message),
                        std::move(fix));
  }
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
  // PRINT shows what a sum gives, so nothing about it goes unseen.
  const StatementRule* rule = text.reading().rule;
  if (found.errors() == errors_before &&
      (rule == nullptr || rule->keyword != "PRINT")) {
    CheckGrouping(text, argument, found);
  }
  return expression;
}

}  // namespace varnock
