#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "interpreter/environment.h"
#include "interpreter/sensor_state.h"
#include "interpreter/statement_buffer.h"

namespace varnock {

/// The 26 variables A to Z.
using Variables = std::array<int16_t, 26>;

/// Entry i is floor(128 + 127 sin(i degrees) + 0.5), 1 to 255.
const std::array<uint8_t, 360>& SinTable();

/// A number read by ParseNumber: its 32-bit accumulator and the position of
/// the first character not used.
struct ParsedNumber {
  int32_t value = 0;
  std::size_t end = 0;
};

/// Reads a number at pos of a zero-terminated text with the base taken from
/// its first characters: "0x" hexadecimal, a leading 0 octal, else decimal.
/// When no digit can be read the value is 0 and end is pos.
ParsedNumber ParseNumber(const char* text, std::size_t pos);

/// What an expression can read besides the statement text.
struct EvaluatorInputs {
  const Variables* variables = nullptr;
  const SensorState* sensors = nullptr;
  const int16_t* reco_code = nullptr;
  const Environment* environment = nullptr;
};

class Evaluator;

/// One built-in function and how the evaluator recognises it.
struct FunctionRule {
  /// The name as a pupil writes it.
  std::string_view name;
  /// The characters at the cursor that select the function; "." matches any
  /// character. The rest of the name is passed over unchecked.
  std::string_view pattern;
  /// Whether the editor and the guide show it; the others stand for ports of
  /// the real robot that the simulated car lacks.
  bool documented;
  /// Moves the cursor past the function and yields its value.
  int16_t (*evaluate)(Evaluator&);
};

/// Reads 16-bit integer expressions from the executable form of a statement.
/// It never fails: what it cannot read counts as 0.
class Evaluator {
 public:
  /// Every built-in function, tried in this order.
  static const std::array<FunctionRule, 24> kFunctions;

  Evaluator(const StatementBuffer& buffer, EvaluatorInputs inputs)
      : buffer_(buffer), inputs_(inputs) {}

  /// Reading position in the statement buffer.
  std::size_t cursor() const { return cursor_; }
  void set_cursor(std::size_t pos) { cursor_ = pos; }

  /// Reads one expression at the cursor and leaves the cursor on the first
  /// character not used.
  int16_t Evaluate();

  /// Whether the characters at the cursor begin a built-in function.
  bool IsFunctionName() const;

  /// Evaluates the built-in function at the cursor and moves past it.
  int16_t EvalFunction();

 private:
  char Peek(std::size_t offset = 0) const;
  void Skip(std::size_t count = 1);
  int16_t Level(int level);
  int16_t Operand();
  int16_t ParenthesisedArgument();
  const FunctionRule* FunctionAtCursor() const;
  static int16_t EvalColor(Evaluator& e);
  static int16_t EvalJk(Evaluator& e);

  const StatementBuffer& buffer_;
  EvaluatorInputs inputs_;
  std::size_t cursor_ = 0;
};

}  // namespace varnock
