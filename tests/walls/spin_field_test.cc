/*
 * Checks a number field that keeps its value rounded to two decimals and inside its limits,
 * whether it is set as a number, typed as text or stepped. The setters return true only when the
 * kept value changes, so repeated or rounded-away input goes unreported.
 */
#include "walls/spin_field.h"

#include <gtest/gtest.h>

#include <limits>

namespace varnock {
namespace {

struct ValueCase {
  double value;
  double shown;
  const char* text;
};

TEST(SpinFieldTest, RoundsToTwoDecimalsAndCutsToTheLimits) {
  // A tiny negative value must show as "0.00" without a minus sign, and NaN, which no comparison
  // could clamp, becomes the lower limit.
  const ValueCase cases[] = {
      {1.234, 1.23, "1.23"},
      {1.236, 1.24, "1.24"},
      {-2.5, -2.5, "-2.50"},
      {150, 100, "100.00"},
      {-150, -100, "-100.00"},
      {-0.001, 0, "0.00"},
      {std::numeric_limits<double>::quiet_NaN(), -100, "-100.00"},
      {std::numeric_limits<double>::infinity(), 100, "100.00"},
  };
  for (const ValueCase& c : cases) {
    SpinField field(0.1, -100, 100);
    field.SetValue(c.value);
    EXPECT_EQ(field.value(), c.shown) << c.value;
    EXPECT_EQ(field.Text(), c.text) << c.value;
  }
}

TEST(SpinFieldTest, ReportsOnlyChangesOfTheShownValue) {
  SpinField field(0.1, -100, 100);
  EXPECT_FALSE(field.SetValue(0.0));
  // 0.004 rounds to the 0.00 already held, so nothing changes.
  EXPECT_FALSE(field.SetValue(0.004));
  EXPECT_TRUE(field.SetValue(1.234));
  EXPECT_FALSE(field.SetValue(1.23));
  EXPECT_FALSE(field.SetText("1.231"));
  EXPECT_TRUE(field.SetValue(150));
  // 120 is cut to 100, the value that 150 already left behind.
  EXPECT_FALSE(field.SetValue(120));
}

struct TextCase {
  const char* text;
  double shown;
};

TEST(SpinFieldTest, TextThatIsNotANumberCountsAsTheLowerLimit) {
  // A comma works as the decimal point and exponents are read, so "1e1" is 10. A number beyond the
  // limit is cut, while unreadable text gives -100.
  const TextCase cases[] = {
      {"12.5", 12.5}, {"12,5", 12.5}, {"120", 100}, {"", -100},
      {"abc", -100},  {"-", -100},    {"1e1", 10},
  };
  for (const TextCase& c : cases) {
    SpinField field(0.1, -100, 100);
    field.SetText(c.text);
    EXPECT_EQ(field.value(), c.shown) << '"' << c.text << '"';
  }
  SpinField width(0.1, 0, 100);
  width.SetText("none");
  EXPECT_EQ(width.value(), 0);
}

TEST(SpinFieldTest, StepsStopAtTheLimits) {
  SpinField angle(1, -180, 180);
  EXPECT_TRUE(angle.Step(179));
  EXPECT_EQ(angle.value(), 179);
  EXPECT_TRUE(angle.Step(5));
  EXPECT_EQ(angle.value(), 180);
  EXPECT_FALSE(angle.Step(1));

  SpinField x(0.1, -100, 100);
  // Three binary additions of 0.1 give slightly more than 0.3; rounding after a step is what makes
  // the exact comparison hold.
  for (int i = 0; i < 3; ++i) x.Step(1);
  EXPECT_EQ(x.value(), 0.3);
  EXPECT_EQ(x.Text(), "0.30");
  x.Step(-4);
  EXPECT_EQ(x.value(), -0.1);
}

}  // namespace
}  // namespace varnock
