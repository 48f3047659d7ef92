#pragma once

#include <string>
#include <string_view>

namespace varnock {

/// A numeric spin field of the wall editor: a value kept within its limits
/// and rounded to the two decimals the field shows.
class SpinField {
 public:
  /// A field stepping by step between lower and upper, starting at 0 (or
  /// the nearer limit when 0 is outside them).
  SpinField(double step, double lower, double upper);

  /// The value, as shown: within the limits, two decimals.
  double value() const { return value_; }
  /// How far one press of an arrow moves the value.
  double step() const { return step_; }
  double lower() const { return lower_; }
  double upper() const { return upper_; }

  /// The text the field shows: the value with two decimals, "." as the
  /// separator ("-2.50", "100.00").
  std::string Text() const;

  /// Cuts value to the limits and rounds it to two decimals; whether the
  /// field's value changed. Not-a-number counts as the lower limit.
  bool SetValue(double value);

  /// Takes typed text; text that is not a number counts as the lower limit.
  /// Whether the field's value changed.
  bool SetText(std::string_view text);

  /// Moves the value by count steps (negative: down); whether it changed.
  bool Step(int count);

 private:
  double step_;
  double lower_;
  double upper_;
  double value_ = 0.0;
};

}  // namespace varnock
