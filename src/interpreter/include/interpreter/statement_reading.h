#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/evaluator.h"
#include "interpreter/statement_rule.h"

namespace varnock {

/// How the executor reads one argument of a statement. Positions are those
/// of the executable form.
struct ArgumentReading {
  const ArgumentRule* rule = nullptr;  ///< nullptr for an assigned value
  /// Where its separator stands; std::string::npos when it has none.
  std::size_t separator = std::string::npos;
  std::size_t begin = 0;  ///< where the executor reads it
  std::size_t end = 0;    ///< where its text ends, at the next separator
  std::size_t stop = 0;   ///< where the reading stopped: the rest is unread
  /// Its value when constant; otherwise the value with every variable,
  /// sensor and clock at 0.
  int16_t value = 0;
  /// Whether it is made of numbers and operators only.
  bool constant = false;
  /// What the evaluator read, for numbers and expressions.
  std::vector<ReadStep> steps;
};

/// How the executor reads one statement, without carrying it out.
struct StatementReading {
  /// The second character is "=": the executor assigns to the first.
  bool assignment = false;
  /// The rule the executor carries out; nullptr for an assignment, or when
  /// no rule matches and the statement does nothing.
  const StatementRule* rule = nullptr;
  /// A separator the rule needs is missing, so the statement does nothing;
  /// the arguments before it are read.
  bool separator_missing = false;
  /// The assigned value, or the rule's arguments as far as they are found.
  std::vector<ArgumentReading> arguments;
  /// The executable form as the executor holds it: cut to the capacity of
  /// the statement buffer.
  std::string text;
};

/// Reads executable, the executable form of a statement, as the executor
/// does when it carries it out: the same dispatch, the same separators and
/// positions, the same evaluator. Every argument is read, also those the
/// executor reads only under a condition (the line after THEN).
StatementReading ReadStatement(std::string_view executable);

}  // namespace varnock
