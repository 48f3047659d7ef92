/*
 * Reads a statement in executable form without carrying it out and reports its rule and where its
 * arguments begin and end. It uses the interpreter's own DispatchRule and SplitArguments, so both
 * take a statement apart in the same way. Number arguments go through a real Evaluator with fixed
 * inputs, which yields a value and the steps that led to it.
 */
#include "interpreter/statement_reading.h"

#include <ctime>

#include "interpreter/interpreter.h"
#include "interpreter/statement_buffer.h"

namespace varnock {
namespace {

// Variables, sensors and clocks at 0: only constant values are meaningful.
const EvaluatorInputs& QuietInputs() {
  // These are static because inputs keeps their addresses and is returned by reference.
  static const Variables variables{};
  static const SensorState sensors{};
  static const int16_t reco = 0;
  static const Environment environment{
      .local_time = [] { return std::tm{}; },
      .random_seed = [] { return 1u; },
  };
  static const EvaluatorInputs inputs{&variables, &sensors, &reco,
                                      &environment};
  return inputs;
}

ArgumentReading ReadArgument(const StatementBuffer& buffer,
                             const ArgumentRule* rule, std::size_t begin) {
  ArgumentReading reading;
  reading.rule = rule;
  reading.begin = begin;
  // The text ends where SplitArguments has cut it. In IFX>3THEN60 the condition runs from 2 to 5
  // and the line number from 9 to 11.
  reading.end = begin + buffer.TextFrom(begin).size();
  const ArgumentKind kind =
      rule != nullptr ? rule->kind : ArgumentKind::kNumber;
  if (kind == ArgumentKind::kDigits) {
    reading.stop = reading.end;
    return reading;
  }
  if (kind == ArgumentKind::kVariable) {
    const char letter = buffer.At(begin);
    // Without a letter, stop equals begin, which shows that nothing was read.
    reading.stop = letter >= 'A' && letter <= 'Z' ? begin + 1 : begin;
    return reading;
  }
  Evaluator evaluator(buffer, QuietInputs());
  evaluator.set_steps(&reading.steps);
  evaluator.set_cursor(begin);
  reading.value = evaluator.Evaluate();
  // A stop before end means that the evaluator left some of the argument unread.
  reading.stop = evaluator.cursor();
  reading.constant = true;
  for (const ReadStep& step : reading.steps) {
    // A variable or function was read from the fixed inputs, so the value says nothing about a
    // real run.
    if (step.kind == ReadStep::Kind::kVariable ||
        step.kind == ReadStep::Kind::kFunction) {
      reading.constant = false;
    }
  }
  return reading;
}

}  // namespace

StatementReading ReadStatement(std::string_view executable) {
  StatementReading reading;
  StatementBuffer buffer;
  buffer.Assign(executable);
  // Copied before SplitArguments cuts the buffer, so the reading keeps the whole statement.
  reading.text = std::string(buffer.Text());
  // Tested before the keywords, as in ExecuteStatement. There is no rule for an assignment, so its
  // value is read as a plain number.
  if (buffer.At(1) == '=') {
    reading.assignment = true;
    reading.arguments.push_back(
        ReadArgument(buffer, nullptr, kAssignedValuePosition));
    return reading;
  }
  reading.rule = Interpreter::DispatchRule(buffer);
  if (reading.rule == nullptr) return reading;
  const StatementRule& rule = *reading.rule;
  std::array<std::size_t, 3> starts{};
  reading.separator_missing =
      !Interpreter::SplitArguments(rule, buffer, starts);
  for (std::size_t i = 0; i < rule.arguments.count; ++i) {
    const ArgumentRule& argument = rule.arguments[i];
    // If the separator is missing, the arguments before it are still read, and the rest are left
    // out.
    if (!argument.separator.empty() && reading.separator_missing) break;
    reading.arguments.push_back(ReadArgument(buffer, &argument, starts[i]));
    if (!argument.separator.empty()) {
      reading.arguments.back().separator =
          starts[i] - argument.separator.size();
    }
  }
  return reading;
}

}  // namespace varnock
