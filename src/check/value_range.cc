/*
 * Works out which 16-bit values an expression can take by running it on sets of values instead of
 * numbers. ValuesOf hands steps already read from the text to a ValueReader, which descends one
 * operator level at a time to the operands and joins their sets on the way back with CombineSets.
 * Small sets are combined pair by pair, larger ones by their bounds alone, which may admit values
 * that can't occur. The steps have to belong to the same text, since operators, variables and
 * sensor digits are looked up there by position.
 */
#include "check/value_range.h"

#include <algorithm>
#include <string>

#include "base/translation.h"
#include "check/statement_passes.h"
#include "interpreter/int16.h"

namespace varnock {
namespace {

using Step = ReadStep::Kind;

// Above this many values only the range is kept: enough for JKX and the
// colour codes, few enough to work out every pair of two.
constexpr std::size_t kMostValues = 256;
// Pairs of values worked out one by one; above this, by the ranges.
constexpr std::size_t kMostPairs = 4096;

constexpr int16_t kLowest = -32768;
constexpr int16_t kHighest = 32767;

// The range of a 32-bit result, or every value when it does not fit 16
// bits and wraps round.
ValueSet Fitting(int32_t low, int32_t high) {
  // A result that wraps splits into two stretches, one at each end: 32000 to 33000 becomes 32000
  // to 32767 and -32768 to -32536. One range can't keep these apart, so it widens to everything.
  if (low < kLowest || high > kHighest) return ValueSet();
  return ValueSet(static_cast<int16_t>(low), static_cast<int16_t>(high));
}

// Whether a comparison gives -1 for some pair, and 0 for some pair, of
// values from a and b, known by their ranges.
ValueSet CompareRanges(char op, const ValueSet& a, const ValueSet& b) {
  bool can_true = false;
  bool can_false = false;
  const bool one_each = a.low() == a.high() && b.low() == b.high();
  switch (op) {
    case '=':
    case '#': {
      // Overlapping ranges allow an equal pair but don't prove one when a set has gaps. Inequality
      // is ruled out only when both sides are one and the same value.
      const bool meet = a.low() <= b.high() && b.low() <= a.high();
      const bool equal = one_each && a.low() == b.low();
      can_true = op == '=' ? meet : !equal;
      can_false = op == '=' ? !equal : meet;
      break;
    }
    case '<':
      can_true = a.low() < b.high();
      can_false = a.high() >= b.low();
      break;
    case '>':
      can_true = a.high() > b.low();
      can_false = a.low() <= b.high();
      break;
    // "!" is tested as greater or equal, and "$" below as less or equal: 0 to 5 ! 5 can give both
    // -1 and 0.
    case '!':
      can_true = a.high() >= b.low();
      can_false = a.low() < b.high();
      break;
    case '$':
      can_true = a.low() <= b.high();
      can_false = a.high() > b.low();
      break;
    default:
      break;
  }
  std::vector<int16_t> values;
  if (can_true) values.push_back(-1);
  if (can_false || values.empty()) values.push_back(0);
  return ValueSet::Of(values);
}

// The smallest 2^k - 1 at or above value, which is 0 or more.
int32_t BitsUpTo(int32_t value) {
  int32_t mask = 0;
  while (mask < value) mask = mask * 2 + 1;
  return mask;
}

// op on a and b known by their ranges, giving every value it might.
ValueSet CombineRanges(char op, const ValueSet& a, const ValueSet& b) {
  const int32_t al = a.low(), ah = a.high(), bl = b.low(), bh = b.high();
  switch (op) {
    case '+':
      return Fitting(al + bl, ah + bh);
    case '-':
      return Fitting(al - bh, ah - bl);
    case '*': {
      // The signs decide which corner is the extreme, so all four are tried: -2 to 3 times -5 to 4
      // gives 10, -8, -15 and 12, hence -15 to 12.
      const int32_t corners[] = {al * bl, al * bh, ah * bl, ah * bh};
      return Fitting(*std::ranges::min_element(corners),
                     *std::ranges::max_element(corners));
    }
    case '/': {
      // -32768 / -1 wraps round; a division by zero gives 0.
      if (al == kLowest && b.Contains(-1)) return ValueSet();
      std::vector<int32_t> results;
      if (b.Contains(0)) results.push_back(0);
      // A quotient is largest in size with the divisor nearest zero and smallest with the one
      // farthest off, so the ends and -1 and 1 suffice. 10 to 300 divided by -2 to 5 gives -300 to
      // 300.
      for (const int32_t divisor : {bl, bh, int32_t{-1}, int32_t{1}}) {
        if (divisor == 0 || divisor < bl || divisor > bh) continue;
        results.push_back(al / divisor);
        results.push_back(ah / divisor);
      }
      if (results.empty()) return ValueSet::Of(0);
      return Fitting(*std::ranges::min_element(results),
                     *std::ranges::max_element(results));
    }
    case '|':
      if (al >= 0 && bl >= 0) {
        // A bitwise or clears no bit, so the result is at least the larger lower bound, and it
        // sets none above the highest bit in use. 4 to 5 with 1 to 2 gives 4 to 7.
        return Fitting(std::max(al, bl), BitsUpTo(std::max(ah, bh)));
      }
      return ValueSet();
    case '}':
      if (al >= 0 || bl >= 0) {
        // A bitwise and with a value of 0 or more clears the sign bit and can't exceed that value,
        // so one such side is enough: -5 to 100 with 0 to 7 gives 0 to 7.
        const int32_t top = al >= 0 && bl >= 0 ? std::min(ah, bh)
                            : al >= 0          ? ah
                                               : bh;
        return Fitting(0, top);
      }
      return ValueSet();
    default:
      return CompareRanges(op, a, b);
  }
}

ValueSet CombineSets(char op, const ValueSet& a, const ValueSet& b) {
  // Both sides are taken as independent, even when they are the same variable: with A 0 to 5, A -
  // A gives -5 to 5. 64 by 64 values are still paired, 74 by 64 go by the ranges.
  if (a.exact() && b.exact() && a.size() * b.size() <= kMostPairs) {
    std::vector<int16_t> values;
    values.reserve(a.size() * b.size());
    a.ForEach([&](int16_t x) {
      b.ForEach([&](int16_t y) { values.push_back(Combine(op, x, y)); });
    });
    return ValueSet::Of(std::move(values));
  }
  return CombineRanges(op, a, b);
}

// Each value of a through f.
template <typename F>
ValueSet Map(const ValueSet& a, F f, ValueSet otherwise) {
  if (!a.exact()) return otherwise;
  std::vector<int16_t> values;
  values.reserve(a.size());
  a.ForEach([&](int16_t x) { values.push_back(f(x)); });
  return ValueSet::Of(std::move(values));
}

ValueSet Counting(int16_t low, int16_t high) { return ValueSet(low, high); }

// Reads the steps as the evaluator read the text: the same levels, each
// binary operator grouping to the right.
class ValueReader {
 public:
  ValueReader(std::string_view text, const std::vector<ReadStep>& steps,
              const VariableValues& variables)
      : text_(text), steps_(steps), variables_(variables) {}

  ValueSet Expression() { return Level(1); }

 private:
  const ReadStep* Peek() const {
    return next_ < steps_.size() ? &steps_[next_] : nullptr;
  }
  char At(std::size_t pos) const {
    return pos < text_.size() ? text_[pos] : '\0';
  }

  // Reads one level and the tighter ones inside it; an operator of a looser level stays unread for
  // the caller. The right side enters the same level again, so 10-4-3 is worked out as 10-(4-3),
  // which is 9.
  ValueSet Level(int level) {
    if (level > 6) return Operand();
    const ValueSet left = Level(level + 1);
    const ReadStep* step = Peek();
    if (step == nullptr || step->kind != Step::kOperator ||
        OperatorLevel(At(step->begin)) != level) {
      return left;
    }
    const char op = At(step->begin);
    ++next_;
    const ValueSet right = Level(level);
    return CombineSets(op, left, right);
  }

  // The bracket slot the evaluator passes over, when it is next.
  void SkipSlot() {
    if (const ReadStep* step = Peek();
        step != nullptr && step->kind == Step::kBracketSlot) {
      ++next_;
    }
  }

  ValueSet Operand() {
    const ReadStep* step = Peek();
    if (step == nullptr) return ValueSet::Of(0);
    ++next_;
    switch (step->kind) {
      case Step::kPrefix: {
        const ValueSet operand = Operand();
        if (At(step->begin) == '-') {
          // Negating turns the bounds round: 3 to 400 becomes -400 to -3. -32768 has no positive
          // counterpart in 16 bits, so a range that holds it widens to everything.
          return Map(
              operand, [](int16_t x) { return Wrap16(-int32_t{x}); },
              operand.low() == kLowest
                  ? ValueSet()
                  : ValueSet(static_cast<int16_t>(-operand.high()),
                             static_cast<int16_t>(-operand.low())));
        }
        return Map(
            operand, [](int16_t x) { return static_cast<int16_t>(~x); },
            ValueSet(static_cast<int16_t>(~operand.high()),
                     static_cast<int16_t>(~operand.low())));
      }
      case Step::kNumber:
        return ValueSet::Of(Wrap16(step->number));
      case Step::kOpenBracket: {
        const ValueSet inside = Level(1);
        SkipSlot();
        return inside;
      }
      case Step::kVariable:
        return variables_[static_cast<std::size_t>(At(step->begin) - 'A')];
      case Step::kFunction:
        return Function(*step);
      case Step::kBracketSlot:
      case Step::kOperator:
      case Step::kSkipped:
      case Step::kMissing:
        break;
    }
    return ValueSet::Of(0);
  }

  // A function's argument in its brackets.
  ValueSet Argument() {
    const ReadStep* step = Peek();
    // Without an opening slot nothing is consumed and the argument counts as 0.
    if (step == nullptr || step->kind != Step::kBracketSlot || !step->opening) {
      return ValueSet::Of(0);
    }
    ++next_;
    const ValueSet argument = Level(1);
    SkipSlot();
    return argument;
  }

  ValueSet Function(const ReadStep& step) {
    const std::string_view name = step.function->name;
    const char digit = At(step.begin + 2);
    if (name.starts_with("JK")) {
      if (digit == 'X') return Counting(0, 63);
      if (digit >= '0' && digit <= '5') {
        // The digit picks one bit: JK1 gives 0 or 2, JK5 gives 0 or 32.
        return ValueSet::Of({0, static_cast<int16_t>(1 << (digit - '0'))});
      }
      return ValueSet::Of(0);
    }
    if (name.starts_with("COLOR")) {
      const char sensor = At(step.begin + 5);
      return sensor >= '3' && sensor <= '5' ? Counting(0, 73) : ValueSet::Of(0);
    }
    if (name == "SIN" || name == "COS") {
      const ValueSet angle = Argument();
      const bool sine = name == "SIN";
      return Map(
          angle,
          [sine](int16_t x) {
            // The cosine is taken as the sine of 90 - x; an x near -32768 carries that past 16
            // bits, hence the wrap.
            return Sine(sine ? x : Wrap16(90 - int32_t{x}));
          },
          Counting(1, 255));
    }
    if (name == "RANDOM") {
      const ValueSet n = Argument();
      // The highest n decides: an n of 3 or 10 gives 0 to 9.
      if (n.high() <= 0) return ValueSet::Of(0);
      return Counting(0, static_cast<int16_t>(n.high() - 1));
    }
    // A function without a test of its own reaches the last return, so a new one with other values
    // needs its test above that.
    if (name == "COMPASS") return Counting(0, 360);
    if (name == "HOUR") return Counting(0, 23);
    if (name == "MINUTE" || name == "SECOND") return Counting(0, 59);
    if (name == "RECO") return Counting(0, 7);
    if (name == "MIC" || name == "PI" || name == "PORT") return ValueSet::Of(0);
    // AD, PC and RA give the code of a character of the text: one byte.
    return Counting(0, 255);
  }

  std::string_view text_;
  const std::vector<ReadStep>& steps_;
  const VariableValues& variables_;
  // Shared by the reading methods and moved only forward; each leaves it on the first step it did
  // not use.
  std::size_t next_ = 0;
};

}  // namespace

ValueSet::ValueSet(int16_t low, int16_t high) : low_(low), high_(high) {}

ValueSet ValueSet::Of(std::vector<int16_t> values) {
  if (values.empty()) values.push_back(0);
  std::ranges::sort(values);
  values.erase(std::unique(values.begin(), values.end()), values.end());
  // 0, 1 and 2 stay a range, since the sizes match, while 0 and 2 are listed. Equal sets of up to
  // kMostValues values therefore get one form, which the member-wise == relies on.
  ValueSet set(values.front(), values.back());
  // A run without gaps is its range; too many values keep only the range.
  if (values.size() != set.size() && values.size() <= kMostValues) {
    set.listed_ = std::move(values);
  }
  return set;
}

bool ValueSet::exact() const {
  return !listed_.empty() ||
         int32_t{high_} - low_ < static_cast<int32_t>(kMostValues);
}

std::vector<int16_t> ValueSet::values() const {
  std::vector<int16_t> all;
  // A set holds at least one value, so an empty result means that it is not exact.
  if (exact()) ForEach([&all](int16_t v) { all.push_back(v); });
  return all;
}

std::size_t ValueSet::size() const {
  return !listed_.empty() ? listed_.size()
                          : static_cast<std::size_t>(int32_t{high_} - low_ + 1);
}

bool ValueSet::Contains(int16_t value) const {
  if (!listed_.empty()) return std::ranges::binary_search(listed_, value);
  return value >= low_ && value <= high_;
}

ValueSet ValueSet::Union(const ValueSet& other) const {
  if (exact() && other.exact() && size() + other.size() <= 2 * kMostValues) {
    std::vector<int16_t> values = this->values();
    const std::vector<int16_t> more = other.values();
    values.insert(values.end(), more.begin(), more.end());
    return Of(std::move(values));
  }
  // The gap between the two is taken in: 5 with 1000 to 2000 gives 5 to 2000.
  return ValueSet(std::min(low_, other.low_), std::max(high_, other.high_));
}

std::string ValueSet::Describe() const {
  const auto n = [](int16_t v) { return std::to_string(v); };
  if (low_ == high_)
    return FillTemplate(Translate("Checker", "always {0}"), {n(low_)});
  if (listed_.empty() && size() > 3) {
    return FillTemplate(Translate("Checker", "{0} to {1}"),
                        {n(low_), n(high_)});
  }
  if (exact() && size() <= 4) {
    const std::vector<int16_t> all = values();
    std::string words = n(all[0]);
    for (std::size_t i = 1; i < all.size(); ++i) {
      words =
          FillTemplate(i + 1 == all.size() ? Translate("Checker", "{0} or {1}")
                                           : Translate("Checker", "{0}, {1}"),
                       {words, n(all[i])});
    }
    return words;
  }
  // Left for five or more values with gaps, where "to" would claim the missing ones as well.
  return FillTemplate(Translate("Checker", "between {0} and {1}"),
                      {n(low_), n(high_)});
}

ValueSet ValuesOf(std::string_view text, const std::vector<ReadStep>& steps,
                  const VariableValues& variables) {
  return ValueReader(text, steps, variables).Expression();
}

std::size_t RootOperator(std::string_view text,
                         const std::vector<ReadStep>& steps, std::size_t from,
                         std::size_t to) {
  std::size_t root = to;
  int loosest = 7;
  int depth = 0;
  for (std::size_t k = from; k < to; ++k) {
    const ReadStep& step = steps[k];
    if (depth == 0 && step.kind == Step::kOperator) {
      const int level =
          OperatorLevel(step.begin < text.size() ? text[step.begin] : '\0');
      // The strict comparison keeps the first of equal operators: in 10-4-3 the first minus is
      // worked out last, because the right side is grouped first.
      if (level != 0 && level < loosest) {
        loosest = level;
        root = k;
      }
    }
    depth = DepthAfter(steps, k, depth);
  }
  return root;
}

int OperatorLevel(char op) {
  constexpr std::string_view kLevels[] = {"=#", "<>", "!$", "+-", "*/", "|}"};
  for (int level = 0; level < 6; ++level) {
    // The level is the place in the list plus one, so "*" gives 5. A prefix minus would get 4 too,
    // so the step's kind has to be tested first, as both uses here do.
    if (kLevels[level].find(op) != std::string_view::npos && op != '\0') {
      return level + 1;
    }
  }
  return 0;
}

}  // namespace varnock
