/*
 * Evaluates one integer expression straight from the statement buffer, computing values while it
 * reads and building no tree. Evaluate starts at the cursor and descends through Level, one call
 * per binding strength, to Operand, which reads numbers, variables, brackets and functions and
 * comes back to Level for whatever stands inside brackets. The shared cursor is the only record of
 * progress, so a caller sets it first and afterwards reads from it where the expression ended.
 * Malformed input yields 0 instead of an error. When a step list is attached, the same pass also
 * logs what it consumed.
 */
#include "interpreter/evaluator.h"

#include <cmath>

#include "base/ascii.h"
#include "interpreter/dispatch_pattern.h"
#include "interpreter/int16.h"

namespace varnock {
namespace {

constexpr int kLoosestLevel = 1;
// One more than the number of rows in kLevelOperators. Level takes row level - 1, so a new row
// means raising this too.
constexpr int kPrefixLevel = 7;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Code of c minus the code of "0", as an unsigned byte.
int16_t DigitByte(char c) {
  // Characters that are not digits still give a value: "A" gives 17, and a terminator gives 208,
  // because -48 wraps to an unsigned byte.
  return static_cast<int16_t>(static_cast<uint8_t>(c - '0'));
}

// Operators of binary levels 1 to 6, loosest first.
constexpr const char* kLevelOperators[] = {"=#", "<>", "!$", "+-", "*/", "|}"};

}  // namespace

// The result is a byte centred on 128, not a signed fraction: 0 degrees gives 128, 90 gives 255
// and 270 gives 1.
int16_t Sine(int16_t degrees) {
  int index = degrees % 360;
  // The remainder keeps the sign of degrees, so -90 stays -90 here and becomes index 270.
  if (index < 0) index += 360;
  return SinTable()[static_cast<std::size_t>(index)];
}

// Truth is -1, all bits set, so the bitwise "|", "}" and "~" also work as logical operators on
// comparison results.
int16_t Combine(char op, int16_t a, int16_t b) {
  switch (op) {
    case '=':
      return a == b ? -1 : 0;
    case '#':
      return a != b ? -1 : 0;
    case '<':
      return a < b ? -1 : 0;
    case '>':
      return a > b ? -1 : 0;
    case '!':
      return a >= b ? -1 : 0;
    case '$':
      return a <= b ? -1 : 0;
    case '+':
      return Wrap16(int32_t{a} + b);
    case '-':
      return Wrap16(int32_t{a} - b);
    case '*':
      return Wrap16(int32_t{a} * b);
    // A division by zero yields 0: the language has no run-time errors.
    case '/':
      // The division is done in 32 bits because -32768 / -1 is 32768, which int16_t cannot hold.
      // Quotients truncate towards zero: -7 / 2 is -3.
      return b == 0 ? int16_t{0} : Wrap16(int32_t{a} / int32_t{b});
    case '|':
      return static_cast<int16_t>(a | b);
    case '}':
      return static_cast<int16_t>(a & b);
    default:
      return 0;
  }
}

const std::array<uint8_t, 360>& SinTable() {
  static const std::array<uint8_t, 360> table = [] {
    std::array<uint8_t, 360> t{};
    for (int i = 0; i < 360; ++i) {
      // Adding 0.5 before the floor rounds to the nearest integer. The results run from 1 to 255,
      // so they fit a byte.
      const double v = 128.0 + 127.0 * std::sin(i * M_PI / 180.0) + 0.5;
      t[static_cast<std::size_t>(i)] = static_cast<uint8_t>(std::floor(v));
    }
    return t;
  }();
  return table;
}

// The prefix picks the base: 0x1F is 31, 017 is 15, and 08 stops after its 0 with value 0. The
// returned end is the first character not consumed.
ParsedNumber ParseNumber(const char* text, std::size_t pos) {
  int base = 10;
  std::size_t start = pos;
  if (text[pos] == '0' && text[pos + 1] == 'x') {
    base = 16;
    start = pos + 2;
  } else if (text[pos] == '0') {
    base = 8;
  }
  // Unsigned, so a number with too many digits wraps modulo 2^32 instead of overflowing a signed
  // type.
  uint32_t accumulator = 0;
  std::size_t i = start;
  for (int digit; (digit = AsciiDigitValue(text[i], base)) >= 0; ++i) {
    accumulator = accumulator * static_cast<uint32_t>(base) +
                  static_cast<uint32_t>(digit);
  }
  // Reached by "0x" with no hex digit after it: the end equals pos, so not even the 0 is consumed.
  if (i == start) return {0, pos};
  return {static_cast<int32_t>(accumulator), i};
}

char Evaluator::Peek(std::size_t offset) const {
  // Characters past a terminator read as zero, so no reading crosses into
  // the next argument of a split statement.
  for (std::size_t i = 0; i < offset; ++i) {
    if (buffer_.At(cursor_ + i) == '\0') return '\0';
  }
  return buffer_.At(cursor_ + offset);
}

// The count is an upper limit. The cursor stops on a terminator, so a name cut short by the end of
// the text cannot carry it further.
void Evaluator::Skip(std::size_t count) {
  for (std::size_t i = 0; i < count && buffer_.At(cursor_) != '\0'; ++i) {
    ++cursor_;
  }
}

int16_t Evaluator::Evaluate() { return Level(kLoosestLevel); }

void Evaluator::Record(ReadStep::Kind kind, std::size_t begin,
                       std::size_t end) {
  if (steps_ != nullptr) {
    steps_->push_back(ReadStep{.kind = kind, .begin = begin, .end = end});
  }
}

// Reads a tighter operand first, then looks for an operator of its own level. Right grouping makes
// 10-3-2 equal 10-(3-2), which is 9. The bitwise operators bind tightest of the binary ones, so
// 2*3|4 is 2*(3|4), which is 14, and X>3}Y takes 3}Y first.
int16_t Evaluator::Level(int level) {
  if (level >= kPrefixLevel) return Operand();
  const int16_t left = Level(level + 1);
  const char op = Peek();
  for (const char* o = kLevelOperators[level - 1]; *o != '\0'; ++o) {
    if (op == *o) {
      // Kept as an index, not a reference: reading the right operand appends further steps, which
      // may reallocate the list.
      const std::size_t step = steps_ != nullptr ? steps_->size() : 0;
      Record(ReadStep::Kind::kOperator, cursor_, cursor_ + 1);
      Skip();
      // Every binary operator groups to the right.
      const int16_t right = Level(level);
      const int16_t result = Combine(op, left, right);
      if (steps_ != nullptr) {
        ReadStep& read = (*steps_)[step];
        read.division_by_zero = op == '/' && right == 0;
        // The exact 32-bit result, compared with the 16-bit one to detect wrapping: 32767+1 gives
        // 32768 here but -32768 in result.
        const int32_t full = op == '+'   ? int32_t{left} + right
                             : op == '-' ? int32_t{left} - right
                             : op == '*' ? int32_t{left} * right
                                         : result;
        read.wrapped = full != result;
      }
      return result;
    }
  }
  return left;
}

// A prefix applies to the next operand alone, so ~X=3 means (~X)=3, and prefixes can be stacked.
int16_t Evaluator::Operand() {
  const char c = Peek();
  if (c == '-' || c == '~') {
    Record(ReadStep::Kind::kPrefix, cursor_, cursor_ + 1);
    Skip();
    const int16_t operand = Operand();
    return c == '-' ? Wrap16(-int32_t{operand})
                    : static_cast<int16_t>(~operand);
  }
  if (c >= '0' && c <= '9') {
    const ParsedNumber n = ParseNumber(buffer_.data(), cursor_);
    Record(ReadStep::Kind::kNumber, cursor_, n.end);
    if (steps_ != nullptr) {
      steps_->back().number = n.value;
      steps_->back().base = c == '0' && Peek(1) == 'x' ? 16 : c == '0' ? 8 : 10;
    }
    cursor_ = n.end;
    return Wrap16(n.value);
  }
  if (c == '(') {
    Record(ReadStep::Kind::kOpenBracket, cursor_, cursor_ + 1);
    Skip();
    const int16_t value = Level(kLoosestLevel);
    SkipBracket();  // the closing parenthesis, unchecked
    return value;
  }
  // Tested before variables because function names also start with a capital; otherwise SIN would
  // be read as the variable S.
  if (IsFunctionName()) return EvalFunction();
  if (IsUpper(c)) {
    Record(ReadStep::Kind::kVariable, cursor_, cursor_ + 1);
    Skip();
    return (*inputs_.variables)[static_cast<std::size_t>(c - 'A')];
  }
  // An unreadable character counts as an operand of 0 and is stepped over. At a terminator the
  // step is empty and the cursor stays, so "A+" evaluates as A+0.
  Record(c == '\0' ? ReadStep::Kind::kMissing : ReadStep::Kind::kSkipped,
         cursor_, c == '\0' ? cursor_ : cursor_ + 1);
  Skip();
  return 0;
}

void Evaluator::SkipBracket() {
  Record(ReadStep::Kind::kBracketSlot, cursor_,
         Peek() == '\0' ? cursor_ : cursor_ + 1);
  Skip();
}

// Both bracket positions are skipped whatever they hold. SIN30 therefore loses its 3 as the
// opening bracket, evaluates 0 and returns 128.
int16_t Evaluator::ParenthesisedArgument() {
  SkipBracket();  // "("
  // Lets EvalFunction tell this bracket from other steps when it works out where the name ends.
  if (steps_ != nullptr) steps_->back().opening = true;
  const int16_t value = Level(kLoosestLevel);
  SkipBracket();  // ")"
  return value;
}

// Rules with the same pattern share one evaluation; a longer pattern comes
// before a shorter one that would also match it.
const std::array<FunctionRule, 24> Evaluator::kFunctions = {{
    {"AD", "AD", false,
     [](Evaluator& e) {
       // Peeked before Skip, since offsets count from the cursor.
       const char n = e.Peek(3);
       e.Skip(4);
       return DigitByte(n);
     }},
    {"COS", "COS", true,
     [](Evaluator& e) {
       e.Skip(3);
       return Sine(Wrap16(90 - int32_t{e.ParenthesisedArgument()}));
     }},
    {"COMPASS", "COM", true,
     [](Evaluator& e) {
       // Three letters select the rule but seven characters are skipped, so the text after COM is
       // consumed unchecked.
       e.Skip(7);
       return e.inputs_.sensors->Heading;
     }},
    {"COLOR3", "COL", true, &Evaluator::EvalColor},
    {"COLOR4", "COL", true, &Evaluator::EvalColor},
    {"COLOR5", "COL", true, &Evaluator::EvalColor},
    {"HOUR", "HO", true,
     [](Evaluator& e) {
       e.Skip(4);
       return static_cast<int16_t>(e.inputs_.environment->local_time().tm_hour);
     }},
    {"JKX", "JK", true, &Evaluator::EvalJk},
    {"JK0", "JK", true, &Evaluator::EvalJk},
    {"JK1", "JK", true, &Evaluator::EvalJk},
    {"JK2", "JK", true, &Evaluator::EvalJk},
    {"JK3", "JK", true, &Evaluator::EvalJk},
    {"JK4", "JK", true, &Evaluator::EvalJk},
    {"JK5", "JK", true, &Evaluator::EvalJk},
    {"MIC", "MIC", false,
     [](Evaluator& e) {
       e.Skip(3);
       return int16_t{0};
     }},
    {"MINUTE", "MIN", true,
     [](Evaluator& e) {
       e.Skip(6);
       return static_cast<int16_t>(e.inputs_.environment->local_time().tm_min);
     }},
    {"PC", "PC", false,
     [](Evaluator& e) {
       const char n = e.Peek(2);
       e.Skip(3);
       return n == 'X' ? int16_t{0} : DigitByte(n);
     }},
    {"PI", "PI", false,
     [](Evaluator& e) {
       e.Skip(4);
       return int16_t{0};
     }},
    {"PORT", "PO", false,
     [](Evaluator& e) {
       e.Skip(5);
       return int16_t{0};
     }},
    {"RECO", "RE", true,
     [](Evaluator& e) {
       e.Skip(4);
       return *e.inputs_.reco_code;
     }},
    {"RANDOM", "RAN", true,
     [](Evaluator& e) {
       e.Skip(6);
       const int16_t n = e.ParenthesisedArgument();
       // Returns before random_seed is called, so a limit of 0 or less draws nothing.
       if (n <= 0) return int16_t{0};
       uint32_t seed = e.inputs_.environment->random_seed();
       seed = seed * 134775813u + 1u;
       // The high 32 bits of the product scale the seed to 0 through n - 1. A random_seed of 1
       // becomes 134775814, and with n = 100 the result is 3.
       const uint64_t scaled = static_cast<uint64_t>(n) * seed;
       return static_cast<int16_t>(scaled >> 32);
     }},
    {"RA", "RA", false,
     [](Evaluator& e) {
       const char n = e.Peek(2);
       e.Skip(3);
       return n == 'X' ? int16_t{0} : DigitByte(n);
     }},
    {"SIN", "SI", true,
     [](Evaluator& e) {
       e.Skip(3);
       return Sine(e.ParenthesisedArgument());
     }},
    {"SECOND", "SE", true,
     [](Evaluator& e) {
       e.Skip(6);
       return static_cast<int16_t>(e.inputs_.environment->local_time().tm_sec);
     }},
}};

// The first match wins, so COLOR5 finds the COLOR3 rule, and that rule is the one logged. The
// shared evaluation reads the digit itself.
const FunctionRule* Evaluator::FunctionAtCursor() const {
  const auto at = [this](std::size_t offset) { return Peek(offset); };
  for (const FunctionRule& rule : kFunctions) {
    if (MatchesDispatchPattern(rule.pattern, at)) return &rule;
  }
  return nullptr;
}

bool Evaluator::IsFunctionName() const { return FunctionAtCursor() != nullptr; }

int16_t Evaluator::EvalFunction() {
  const FunctionRule* rule = FunctionAtCursor();
  if (rule == nullptr) return 0;
  const std::size_t step = steps_ != nullptr ? steps_->size() : 0;
  // Logged with an empty extent first, so that the function precedes its argument's steps; the end
  // is filled in after evaluation.
  Record(ReadStep::Kind::kFunction, cursor_, cursor_);
  if (steps_ != nullptr) steps_->back().function = rule;
  const int16_t value = rule->evaluate(*this);
  if (steps_ != nullptr) {
    // The name ends where its bracket starts, or where the move stopped.
    const bool bracketed =
        step + 1 < steps_->size() && (*steps_)[step + 1].opening;
    (*steps_)[step].end = bracketed ? (*steps_)[step + 1].begin : cursor_;
  }
  return value;
}

int16_t Evaluator::EvalColor(Evaluator& e) {
  const char n = e.Peek(5);
  e.Skip(6);
  if (n >= '3' && n <= '5') return e.inputs_.sensors->ColorCode[n - '3'];
  return 0;
}

// A numbered bit keeps its weight: JK3 yields 8 or 0, never 1. JKX yields the whole port value,
// and any other character yields 0.
int16_t Evaluator::EvalJk(Evaluator& e) {
  const char n = e.Peek(2);
  e.Skip(3);
  const int16_t port = JkPortValue(*e.inputs_.sensors);
  if (n == 'X') return port;
  if (n >= '0' && n <= '5')
    return static_cast<int16_t>(port & (1 << (n - '0')));
  return 0;
}

}  // namespace varnock
