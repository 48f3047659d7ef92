/*
 * Keeps a number clamped and rounded to two decimals; typed text, arrow steps and direct values
 * all end in SetValue, which reports whether the number changed.
 */
#include "walls/spin_field.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "walls/wall_number.h"

namespace varnock {
namespace {

std::string TwoDecimals(double value) {
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                    std::chars_format::fixed, 2);
  return std::string(buffer.data(), result.ptr);
}

// value rounded to two decimals exactly as its two-decimal text shows it.
double RoundToTwoDecimals(double value) {
  // Going through the text makes the stored value match what Text shows: -0.001 becomes "-0.00",
  // reads back as -0.0, and adding 0.0 makes it plain 0.
  const std::string text = TwoDecimals(value);
  double rounded = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded + 0.0;  // no negative zero
}

}  // namespace

SpinField::SpinField(double step, double lower, double upper)
    : step_(step), lower_(lower), upper_(upper) {
  SetValue(0.0);
}

std::string SpinField::Text() const { return TwoDecimals(value_); }

bool SpinField::SetValue(double value) {
  // Comparisons with not-a-number are false, so std::clamp would let it through.
  if (std::isnan(value)) value = lower_;
  const double next = RoundToTwoDecimals(std::clamp(value, lower_, upper_));
  if (next == value_) return false;
  value_ = next;
  return true;
}

bool SpinField::SetText(std::string_view text) {
  return SetValue(TryParseWallNumber(text).value_or(lower_));
}

// Rounding after each call keeps binary error from adding up: 0.2 + 0.1 is stored as 0.3.
bool SpinField::Step(int count) { return SetValue(value_ + step_ * count); }

}  // namespace varnock
