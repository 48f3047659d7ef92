/*
 * Pins the exact wording of verdicts: how numbers are rounded and joined to their units, and how a
 * failure is turned into a sentence.
 */
#include "tasks/verdict_words.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// The value 1.25 is an exact tie and gives 1.2, not 1.3; -0.04 rounds to zero and loses its sign.
TEST(VerdictWordsTest, NumbersLoseTrailingZerosAndTheMinusOfZero) {
  struct Case {
    double value;
    int decimals;
    const char* words;
  } cases[] = {
      {2, 1, "2"},          {1.25, 1, "1.2"},  {0.04, 1, "0"},
      {-0.04, 1, "0"},      {100, 0, "100"},   {100, 2, "100"},
      {2.0 / 3, 2, "0.67"}, {-1.5, 1, "-1.5"}, {359.999, 3, "359.999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberWords(c.value, c.decimals), c.words) << c.value;
  }
  // The singular follows the rounded number: 1.04 is written as 1 and so takes "unit".
  EXPECT_EQ(UnitsWords(1.04), "1 unit");
  EXPECT_EQ(UnitsWords(0.5), "0.5 units");
  EXPECT_EQ(DegreesWords(1.04), "1 degree");
  EXPECT_EQ(DegreesWords(0), "0 degrees");
  EXPECT_EQ(DegreesWords(12.5), "12.5 degrees");
  EXPECT_EQ(SecondsWords(125), "1.2 s");
  EXPECT_EQ(MomentWords(386), "at 3.86 s (tick 386)");
}

TEST(VerdictWordsTest, AFailureNamesTheLineRunningOrOnlyTheMoment) {
  const GoalFailure at_line{"reach zone 'box': 2 units from zone 'box'", 50,
                            406};
  EXPECT_EQ(FailureSentence(at_line),
            "reach zone 'box': 2 units from zone 'box'; line 50 was running "
            "at 4.06 s (tick 406)");
  EXPECT_EQ(FailureSentence(at_line, "<a>line 50 FD 400</a>"),
            "reach zone 'box': 2 units from zone 'box'; <a>line 50 FD "
            "400</a> was running at 4.06 s (tick 406)");
  // A line of -1 means that no line was running, so the sentence gives only the moment.
  const GoalFailure before_any{"end the program in time: x", -1, 0};
  EXPECT_EQ(FailureSentence(before_any),
            "end the program in time: x at 0 s (tick 0)");
}

}  // namespace
}  // namespace varnock
