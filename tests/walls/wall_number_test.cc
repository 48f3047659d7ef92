/*
 * Checks that FormatWallNumber and TryParseWallNumber agree on the number form of wall files, with
 * ParseWallNumber giving 0 where the strict parse gives no value.
 */
#include "walls/wall_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace varnock {
namespace {

struct FormatCase {
  double value;
  const char* text;
};

TEST(FormatWallNumberTest, WritesTheShortestGeneralForm) {
  // Negative zero, NaN and infinity are all written as a plain 0, so none of them leaves text that
  // the parser would refuse.
  const FormatCase cases[] = {
      {3.0, "3"},
      {-2.5, "-2.5"},
      {0.35, "0.35"},
      {100.0, "100"},
      {1.23, "1.23"},
      {-180.0, "-180"},
      {0.1 + 0.2, "0.3"},  // 15 significant digits hide the binary noise
      {99.99, "99.99"},
      {0.0, "0"},
      {-0.0, "0"},
      {1e-7, "1e-07"},
      {123456789012345678.0, "1.23456789012346e+17"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatWallNumber(c.value), c.text) << c.value;
  }
}

TEST(FormatWallNumberTest, EveryEditorValueReadsBackExactly) {
  // The step of 7 shares no factor with 100, so every pair of decimals comes up without testing
  // every value.
  for (int hundredths = -10000; hundredths <= 10000; hundredths += 7) {
    const double value = hundredths / 100.0;
    const std::string text = FormatWallNumber(value);
    EXPECT_EQ(text.find('e'), std::string::npos) << text;
    EXPECT_EQ(ParseWallNumber(text), value) << text;
  }
}

struct ParseCase {
  const char* text;
  std::optional<double> value;
};

TEST(ParseWallNumberTest, AcceptsOnlyTheNumberForm) {
  // Either a point or a comma may mark the decimals, but not both and not twice. A value too
  // small, such as 1e-999, becomes 0, while one too large, such as 1e999, is refused.
  const ParseCase cases[] = {
      {"2.5", 2.5},
      {"2,5", 2.5},
      {"-1", -1.0},
      {"+1", 1.0},
      {"1e3", 1000.0},
      {"1.5E-2", 0.015},
      {".5", 0.5},
      {"5.", 5.0},
      {" 7\r\n", 7.0},
      {"-0", 0.0},
      {"1e-999", 0.0},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1.2,3", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e", std::nullopt},
      {"1e999", std::nullopt},
      {"--1", std::nullopt},
      {".", std::nullopt},
      {"1 2", std::nullopt},
      {"12abc", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(TryParseWallNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ParseWallNumber(c.text), c.value.value_or(0.0))
        << '"' << c.text << '"';
  }
  // 0.0 and -0.0 compare equal, so only the sign bit shows that the minus is dropped.
  EXPECT_FALSE(std::signbit(ParseWallNumber("-0")));
}

}  // namespace
}  // namespace varnock
