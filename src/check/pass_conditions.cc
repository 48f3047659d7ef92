// The condition of an IF: values it can never or always have, and the
// order its operators work in.

#include <algorithm>
#include <string>
#include <vector>

#include "check/diagnostic_messages.h"
#include "check/statement_passes.h"
#include "interpreter/int16.h"

namespace varnock {
namespace {

using enum FindingKind;
using Step = ReadStep::Kind;

bool IsComparison(char c) {
  return c == '=' || c == '#' || c == '<' || c == '>' || c == '!' || c == '$';
}

// The statement with each part of its condition between AND and OR put in
// brackets.
std::string BracketedCondition(const StatementText& text,
                               const ArgumentReading& condition) {
  std::string fixed;
  std::size_t part = condition.begin;
  int depth = 0;
  const auto close_part = [&](std::size_t end) {
    fixed += "(" + text.Written(part, end) + ")";
  };
  for (std::size_t k = 0; k < condition.steps.size(); ++k) {
    const ReadStep& step = condition.steps[k];
    depth = DepthAfter(condition.steps, k, depth);
    const char op = text.At(step.begin);
    if (step.kind == Step::kOperator && depth == 0 &&
        (op == '}' || op == '|')) {
      close_part(step.begin);
      fixed += op == '}' ? " AND " : " OR ";
      part = step.end;
    }
  }
  close_part(condition.stop);
  return text.Replaced(condition.begin, condition.stop, fixed);
}

// A = 1 AND B = 2: AND and OR bind tighter than the comparisons.
void CheckAndOr(const StatementText& text, const ArgumentReading& condition,
                StatementFindings& found) {
  if (MixesAndWithComparison(text, condition)) {
    const std::string bracketed = BracketedCondition(text, condition);
    found.AddFixed(kAndInCondition, condition.begin, condition.stop,
                   {bracketed}, bracketed);
  }
}

// IF A > 3 THEN B = 1: an assignment after THEN is read as the line
// number, a comparison of the variable.
void CheckThenAssignment(const StatementText& text, const ArgumentReading& line,
                         StatementFindings& found) {
  const std::vector<ReadStep>& steps = line.steps;
  if (steps.size() < 3 || steps[0].kind != Step::kVariable ||
      steps[1].kind != Step::kOperator || text.At(steps[1].begin) != '=') {
    return;
  }
  found.AddExecutable(kThenAssignment, line.begin, line.stop,
                      {text.Written(line.begin, line.stop),
                       text.Written(steps[0].begin, steps[0].end)});
}

}  // namespace

bool MixesAndWithComparison(const StatementText& text,
                            const ArgumentReading& condition) {
  const std::vector<ReadStep>& steps = condition.steps;
  int depth = 0;
  bool compared = false;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const ReadStep& step = steps[k];
    depth = DepthAfter(steps, k, depth);
    if (step.kind != Step::kOperator || depth != 0) continue;
    const char op = text.At(step.begin);
    if (IsComparison(op)) compared = true;
    if ((op == '}' || op == '|') && compared) return true;
  }
  return false;
}

// IF condition THEN line: the condition as the evaluator reads it.
void CheckCondition(const StatementText& text, const StatementFacts&,
                    StatementFindings& found) {
  const StatementReading& reading = text.reading();
  if (reading.rule == nullptr || reading.rule->shape != StatementShape::kIf ||
      reading.arguments.size() != 2) {
    return;
  }
  CheckAndOr(text, reading.arguments[0], found);
  CheckThenAssignment(text, reading.arguments[1], found);
}

}  // namespace varnock
