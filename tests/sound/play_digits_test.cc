#include "sound/play_digits.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

struct DigitsCase {
  const char* digits;
  int pairs;
  int key;
  const char* notes;
};

class PlayDigitsTest : public testing::TestWithParam<DigitsCase> {};

TEST_P(PlayDigitsTest, MakesTheNoteString) {
  const DigitsCase& c = GetParam();
  EXPECT_EQ(PlayDigitsNoteString(c.digits, c.pairs, c.key), c.notes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayDigitsTest,
    testing::Values(DigitsCase{"1414", 2, 0, "C4;48,48;C4;48"},
                    // KEY 7 raises note F to the last entry of the scale.
                    DigitsCase{"F1", 1, 7, "C7;12"},
                    // A rest is an instrument change that delays the next note.
                    DigitsCase{"0A14", 2, 0, "I0;120,120;C4;48"},
                    DigitsCase{"0A", 1, 0, "I0;120"},
                    DigitsCase{"10", 1, 0, "C4;0"},
                    // The executor cuts PLAY 123 to the pair "12".
                    DigitsCase{"12", 1, 0, "C4;24"},
                    // Length 0 starts the next note together with this one.
                    DigitsCase{"3051", 2, 0, "E4;0,0;G4;12"},
                    // Lower-case hex digits count; other characters are 0.
                    DigitsCase{"fAz1", 2, 0, "C6;120,120;I0;12"},
                    DigitsCase{"81", 1, 3, "F5;12"},
                    // Keys outside 0..7 are limited.
                    DigitsCase{"F1", 1, 9, "C7;12"},
                    DigitsCase{"11", 1, -1, "C4;12"},
                    // Pairs beyond the digits are not read.
                    DigitsCase{"11", 5, 0, "C4;12"}, DigitsCase{"", 0, 0, ""}));

}  // namespace
}  // namespace varnock
