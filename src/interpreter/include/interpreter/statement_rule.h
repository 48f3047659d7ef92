#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace varnock {

class Interpreter;

/// Where the executor reads the value of an assignment (A=5): after the
/// variable and the "=".
inline constexpr std::size_t kAssignedValuePosition = 2;

/// The numbers of the voice clips VOICEX says, first and last of each group:
/// a male voice, a female voice, and the WAV folder beside the program.
inline constexpr std::array<std::array<int16_t, 2>, 3> kVoiceClipNumbers = {
    {{0, 93}, {100, 193}, {300, 393}}};

/// What a statement takes after its keyword, as the executor reads it.
enum class StatementShape {
  kNothing,     ///< no argument (END, FDX, PU)
  kNumber,      ///< one expression (FD 50)
  kJump,        ///< one line-number expression (GOTO 20)
  kTwoNumbers,  ///< two expressions with a comma (MOTOR 100, 100)
  kFor,         ///< FOR v = a TO b
  kNext,        ///< NEXT v
  kIf,          ///< IF condition THEN line
  kDigits,      ///< note digits, not an expression (PLAY 1333538A)
};

/// How one argument of a statement is written.
enum class ArgumentKind {
  kNumber,    ///< an expression
  kLine,      ///< an expression giving the line number to go to
  kVariable,  ///< one letter A to Z
  kDigits,    ///< note digits up to the end of the statement
};

/// What the executor makes of a value outside an argument's range.
enum class OutOfRange {
  kNone,         ///< every value counts as it is
  kDoesNothing,  ///< below the range the statement does nothing
  kClamped,      ///< the value becomes the nearer end of the range
  kMasked,       ///< only the low bits count; the range is 0 to 2^k - 1
  kNoClip,       ///< below the range nothing is done; above it, and for
                 ///< numbers no clip has, nothing is heard
};

/// One argument of a statement and where the executor reads it in the
/// executable form.
struct ArgumentRule {
  ArgumentKind kind = ArgumentKind::kNumber;
  /// Where the executor reads the argument when separator is empty.
  std::size_t position = 0;
  /// The text before the argument ("," "TO" "THEN"): the executor finds its
  /// first occurrence at or after search_from, ends the statement there for
  /// what comes before, and reads the argument right after it. The statement
  /// does nothing when it is missing.
  std::string_view separator;
  std::size_t search_from = 0;
  /// What the pupil writes right before a fixed position, which the executor
  /// passes over unchecked (the "=" of FOR).
  std::string_view written_before;
  /// The values that do what the statement says; outside tells what becomes
  /// of the others.
  int16_t low = std::numeric_limits<int16_t>::min();
  int16_t high = std::numeric_limits<int16_t>::max();
  OutOfRange outside = OutOfRange::kNone;

  /// Whether the statement acts at all on value.
  constexpr bool Acts(int16_t value) const {
    return (outside != OutOfRange::kDoesNothing &&
            outside != OutOfRange::kNoClip) ||
           value >= low;
  }
  /// The value the statement uses for value: limited or masked.
  constexpr int16_t Apply(int16_t value) const {
    if (outside == OutOfRange::kClamped) {
      return value < low ? low : (value > high ? high : value);
    }
    if (outside == OutOfRange::kMasked) {
      return static_cast<int16_t>(value & high);
    }
    return value;
  }
};

/// The arguments of one statement, in the order the pupil writes them.
struct StatementArguments {
  std::array<ArgumentRule, 3> list{};
  std::size_t count = 0;

  std::span<const ArgumentRule> all() const { return {list.data(), count}; }
  const ArgumentRule& operator[](std::size_t i) const { return list[i]; }
};

/// One statement of the language: how the executor recognises it, where it
/// reads its arguments, and what it does.
struct StatementRule {
  /// The keyword as a pupil writes it.
  std::string_view keyword;
  /// The characters of the executable form the executor dispatches on, from
  /// position 0; "." matches any character ("B.X": 'B' at 0, 'X' at 2). The
  /// rest of the keyword is not checked.
  std::string_view pattern;
  /// Further words the statement is written with ("THEN", "TO"), blank
  /// separated; empty for most.
  std::string_view more_words;
  /// What the statement takes after its keyword.
  StatementShape shape;
  /// A correct statement, as messages show it.
  std::string_view example;
  /// What a line with the statement does, in a pupil's words ("turns the
  /// car left"), as in "this line turns the car left".
  std::string_view does;
  /// Its arguments, where the executor reads them, and their ranges.
  StatementArguments arguments;
  /// Carries the statement out on the interpreter.
  void (*execute)(Interpreter&, const StatementRule&);
};

}  // namespace varnock
