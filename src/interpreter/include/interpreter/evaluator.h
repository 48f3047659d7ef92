#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "interpreter/environment.h"
#include "interpreter/sensor_state.h"
#include "interpreter/statement_buffer.h"

namespace varnock {

/// The 26 variables A to Z.
using Variables = std::array<int16_t, 26>;

/// Entry i is floor(128 + 127 sin(i degrees) + 0.5), 1 to 255.
const std::array<uint8_t, 360>& SinTable();

/// What binary operator op, a character of the executable form ("+", "#",
/// "}", ...), gives for a and b, in 16 bits; 0 for any other character.
int16_t Combine(char op, int16_t a, int16_t b);

/// SIN of degrees as the evaluator reads the sine table: 1 to 255.
int16_t Sine(int16_t degrees);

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

/// One thing the evaluator read, for those who check programs. Positions
/// are those of the statement buffer.
struct ReadStep {
  enum class Kind {
    kNumber,       ///< digits; number is their value before the cut to 16
                   ///< bits, base 8, 10 or 16
    kVariable,     ///< a letter A to Z
    kFunction,     ///< a built-in function; begin to end is the fixed
                   ///< stretch its name is taken to fill, unchecked
    kOperator,     ///< a binary operator
    kPrefix,       ///< - or NOT in front of an operand
    kOpenBracket,  ///< the "(" of a bracketed expression
    kBracketSlot,  ///< the character taken, unchecked, as the ")" of a
                   ///< bracketed expression or as a function's "(" or ")";
                   ///< empty at the end of the text
    kSkipped,      ///< a character that is no operand, read as 0
    kMissing,      ///< no operand at the end of the text, read as 0
  };
  Kind kind = Kind::kSkipped;
  std::size_t begin = 0;
  std::size_t end = 0;
  int32_t number = 0;
  int base = 10;
  /// For kFunction: the first function whose pattern matched.
  const FunctionRule* function = nullptr;
  /// For kOperator: the result did not fit 16 bits and was cut.
  bool wrapped = false;
  /// For kOperator: a division by zero, which gives 0.
  bool division_by_zero = false;
  /// For kBracketSlot: the "(" of a function's argument, not a ")".
  bool opening = false;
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

  /// Where to record what each evaluation reads, in reading order; nullptr
  /// (the default) records nothing.
  void set_steps(std::vector<ReadStep>* steps) { steps_ = steps; }

 private:
  char Peek(std::size_t offset = 0) const;
  void Skip(std::size_t count = 1);
  int16_t Level(int level);
  int16_t Operand();
  int16_t ParenthesisedArgument();
  void SkipBracket();
  const FunctionRule* FunctionAtCursor() const;
  static int16_t EvalColor(Evaluator& e);
  static int16_t EvalJk(Evaluator& e);

  void Record(ReadStep::Kind kind, std::size_t begin, std::size_t end);

  const StatementBuffer& buffer_;
  EvaluatorInputs inputs_;
  std::size_t cursor_ = 0;
  std::vector<ReadStep>* steps_ = nullptr;
};

}  // namespace varnock
