#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/evaluator.h"

namespace varnock {

/// The values a VIDIZAV expression can have, in 16 bits: each of a few
/// values, or every value of a range when there are many.
class ValueSet {
 public:
  /// Every value from -32768 to 32767.
  ValueSet() : ValueSet(-32768, 32767) {}
  /// Every value from low to high.
  ValueSet(int16_t low, int16_t high);
  /// Exactly these values (any order, repeats allowed; at least one).
  static ValueSet Of(std::vector<int16_t> values);
  static ValueSet Of(int16_t value) { return Of(std::vector<int16_t>{value}); }

  /// Whether each value is known, or only the range they lie in.
  bool exact() const;
  /// The values, from the lowest, when exact.
  std::vector<int16_t> values() const;
  /// Calls f with each value, from the lowest, when exact.
  template <typename F>
  void ForEach(F f) const {
    if (!listed_.empty()) {
      for (const int16_t v : listed_) f(v);
    } else {
      for (int v = low_; v <= high_; ++v) f(static_cast<int16_t>(v));
    }
  }
  int16_t low() const { return low_; }
  int16_t high() const { return high_; }
  /// How many values there are, counted in the range when not exact.
  std::size_t size() const;
  /// Whether value is the only one.
  bool Only(int16_t value) const { return low_ == value && high_ == value; }

  bool Contains(int16_t value) const;
  /// Every value of this one and of other.
  ValueSet Union(const ValueSet& other) const;
  bool operator==(const ValueSet& other) const = default;

  /// The values in a pupil's words: "0 or 2", "-1, 0 or 1", "0 to 5".
  std::string Describe() const;

 private:
  // The values when they are not every one from low_ to high_: sorted, no
  // repeats; empty for a range, whose values are listed by counting.
  std::vector<int16_t> listed_;
  int16_t low_;
  int16_t high_;
};

/// The values of the variables A to Z, as far as the program tells.
using VariableValues = std::array<ValueSet, 26>;

/// The values the expression the evaluator read as steps, from executable
/// text, can have, with the variables having theirs: worked out as the
/// evaluator works, from the right and in 16 bits, every function and
/// sensor with its own values (JK1 0 or 2, RANDOM(n) 0 to n - 1, HOUR 0 to
/// 23, ...). steps may be a stretch of an argument's steps that makes one
/// expression.
ValueSet ValuesOf(std::string_view text, const std::vector<ReadStep>& steps,
                  const VariableValues& variables);

/// The step of the operator the evaluator works out last in steps from to
/// to, a stretch that makes one expression: the first one outside brackets
/// on the loosest level there; to when there is none.
std::size_t RootOperator(std::string_view text,
                         const std::vector<ReadStep>& steps, std::size_t from,
                         std::size_t to);

/// The level an operator of the executable form binds at, 1 (= #) loosest
/// to 6 (| }) tightest; 0 for a character that is no binary operator.
int OperatorLevel(char op);

}  // namespace varnock
