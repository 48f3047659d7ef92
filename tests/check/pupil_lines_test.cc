#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/diagnostic_messages.h"
#include "check/diagnostics.h"
#include "check_test_support.h"
#include "statement_oracle.h"

namespace varnock {
namespace {

using enum FindingKind;
using check_test::Describe;
using check_test::ExpectFinding;
using check_test::FindingCase;
using check_test::Lines;
using check_test::WithHeader;

// Each row is a line as pupils write it, with what the checker must say of
// it and, where a wrong fix or a wrong claim was once given, what it must
// no longer say; every line it offers there must work in its place.
class PupilLineTest : public testing::TestWithParam<FindingCase> {};

TEST_P(PupilLineTest, IsToldWhatItDoesAndAFixThatWorks) {
  ExpectFinding(GetParam());
  EXPECT_EQ(OfferDisagreement(GetParam().lines), "");
}

const std::vector<FindingCase> kPupilLines = {
    // Lines that run as meant, or text the loader skips as a comment: at
    // most a warning, and never a fix that breaks the comment.
    {"SemicolonAfterTheStatement", WithHeader({R"(20 REM "FD 20;")"}), 2, 14,
     kTrailingMark, "the line runs as meant"},
    {"FullStopAfterTheLine",
     WithHeader({R"(20 REM "GOTO 30.")", R"(30 REM "END")"}), 2, 16,
     kTrailingMark, "leaves out the . at the end"},
    {"SemicolonAfterEnd", WithHeader({R"(20 REM "END;")"}), 2, 12,
     kTrailingMark, "leaves out the ; at the end"},
    {"StarsAroundAComment", WithHeader({"20 REM ** MAIN PART **"}), 2, 8,
     kLooksLikeComment, "write it like ; ** MAIN PART **", 1, "\"** MAIN"},
    {"NumberedTextLine", WithHeader({"2024 robot contest, team 3"}), 2, 1,
     kLooksLikeComment, "; 2024 robot contest, team 3", 1, "REM \"robot"},
    {"NumberedHeading", WithHeader({"1. Drive a square"}), 2, 1,
     kLooksLikeComment, "; 1. Drive a square", 1, "not a line number"},
    // What a line does comes from a run of it.
    {"LeftDoesNothing", WithHeader({R"(20 REM "LEFT 90")"}), 2, 9,
     kMisreadStatement, "so this line does nothing. Did you mean LT 90?"},
    {"BackDoesNothing", WithHeader({R"(20 REM "BACK 50")"}), 2, 9,
     kMisreadStatement, "so this line does nothing. Did you mean BK 50?", 1,
     "drives"},
    {"RepeatDoesNothing", WithHeader({R"(20 REM "REPEAT 4")"}), 2, 9,
     kMisreadStatement,
     "so this line does nothing: to repeat lines, write FOR I = 1 TO 4 here", 1,
     "GOSUB"},
    {"PlayDropsTheLastDigitAlone", WithHeader({R"(20 REM "PLAY CDEFG")"}), 2,
     18, kPlayOddDigit, "the last digit G is left out", 1, "counts as 0"},
    {"ReturnWithNothingToGoBackTo",
     WithHeader({R"(20 REM "GOSUB 100")", R"(30 REM "RETURN")",
                 R"(40 REM "END")", R"(100 REM "RETURN")"}),
     3, 9, kReturnWithoutGosub, "the program goes on with the next line"},
    // A fix is offered only when it works where the line stands.
    {"TwoSingleQuotesForADoubleOne", WithHeader({"20 REM ''FD 50''"}), 2, 8,
     kSingleQuotes, R"(write 20 REM "FD 50")", 1, R"(REM "")"},
    {"NumberWithABlank",
     WithHeader({R"(20 REM "FD 5")", R"(3 0 REM "FD 50")", R"(40 REM "FD 5")"}),
     3, 1, kBadNumber, R"(write 30 REM "FD 50")", 1, "3 REM"},
    {"LetterOInTheNumberNextToATakenOne",
     WithHeader({R"(20 REM "FD 5")", R"(3O REM "FD 1")", R"(40 REM "FD 5")"}),
     3, 1, kBadNumber, R"(write 30 REM "FD 1")", 1, "20 REM"},
    {"SmallLForOne", WithHeader({R"(l30 REM "FD 10")"}), 2, 1, kBadNumber,
     R"(write 130 REM "FD 10")"},
    {"TimesSignAsX", WithHeader({R"(20 REM "A = 3 x 4")"}), 2, 15,
     kWrongOperator, "The robot does not know the sign x: write *", 1, "x → X"},
    {"SemicolonForAComma", WithHeader({R"(20 REM "SETXY 10; 20")"}), 2, 9,
     kNeedsTwoNumbers, "SETXY 10, 20", 2, R"("SETXY 10" ;)"},
    {"RndForRandom", WithHeader({R"x(20 REM "PRINT RND(6)")x"}), 2, 15,
     kUnknownName, "Did you mean RANDOM?", 1, "mean AND"},
    {"ColourNameForAPenColour", WithHeader({R"(20 REM "SETPC RED")"}), 2, 15,
     kUnknownName, "The robot does not know the name RED", 1, "LED"},
    {"ColourSpeltTheBritishWay",
     WithHeader({R"(20 REM "IF COLOUR4 = 0 THEN 20")"}), 2, 12, kUnknownName,
     "Did you mean COLOR?", 1, "COLOR3"},
    {"MoveForForward", WithHeader({R"(20 REM "MOVE 20")"}), 2, 9,
     kMisreadStatement, "so this line does nothing. Did you mean FD 20?"},
    {"PenDownInTwoWords", WithHeader({R"(20 REM "PEN DOWN")"}), 2, 9,
     kUnknownStatement, "Did you mean PD?"},
    {"WhileOfOtherLanguages", WithHeader({R"(20 REM "WHILE JK1 = 0")"}), 2, 9,
     kMisreadStatement, "end them with IF JK1 = 0 THEN"},
    {"ForeverStartsLikeFor", WithHeader({R"(20 REM "FOREVER")"}), 2, 9,
     kMisreadStatement, "end them with GOTO", 1, "needs TO"},
    {"HashComment", WithHeader({R"(20 REM "FD 20 # forward")"}), 2, 15,
     kForeignComment, R"(like "FD 20" ; forward)"},
    {"SlashesComment", WithHeader({R"(20 REM "FD 20 // forward")"}), 2, 15,
     kForeignComment, R"(like "FD 20" ; forward)", 1, "division"},
    // Conditions judged by their values.
    {"AndBeforeTheComparisons",
     WithHeader({R"(20 REM "IF JK1 = 0 AND JK3 = 0 THEN 20")"}), 2, 12,
     kAndInCondition, "like IF (JK1 = 0) AND (JK3 = 0) THEN 20", 1,
     "never true"},
    {"RandomNeverReachesItsNumber",
     WithHeader({R"(20 REM "IF RANDOM(6) = 6 THEN 20")"}), 2, 12,
     kValueNeverTrue, "RANDOM(6) is 0 to 5, never 6"},
    {"TwoPortBitsShareNoBit",
     WithHeader({R"(20 REM "IF JK1 AND JK3 THEN 20")"}), 2, 12, kValueNeverTrue,
     "write IF (JK1 <> 0) AND (JK3 <> 0) THEN 20"},
    {"VariableSetFromAPortBit",
     WithHeader({R"(20 REM "F = JK1")", R"(30 REM "IF F = 1 THEN 20")"}), 3, 12,
     kNeverTrue, "F is 0 or 2, never 1"},
    {"NumberPastTheLargest",
     WithHeader({R"(20 REM "A = 50000")", R"(30 REM "PRINT A")"}), 2, 13,
     kNumberTooBig, "it counts as -15536"},
    {"ProductPastTheLargest",
     WithHeader({R"(20 REM "A = 200 * 200")", R"(30 REM "PRINT A")"}), 2, 13,
     kSumTooBig, "so it gets -25536 instead"},
    // Lines that look like program lines to a pupil, skipped by the loader.
    {"WorksheetBullet", WithHeader({"\u2022 20 REM \"FD 10\""}), 2, 1,
     kLeadingMark, R"(write 20 REM "FD 10")"},
    {"NoNumberNoRem", WithHeader({"FD 20"}), 2, 1, kBareStatement,
     R"(write 20 REM "FD 20")"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PupilLineTest, testing::ValuesIn(kPupilLines));

// Unusual lines that run as their pupils meant: no error, only warnings
// where something is worth knowing, and none that says a condition is
// never true, that an END is missing or that a line never runs.
TEST(PupilLineTest, LinesThatRunAsMeantHaveNoError) {
  const std::vector<Lines> programs = {
      WithHeader({R"(20 REM "FD 20;")", R"(30 REM "GOTO 40.")",
                  R"(40 REM "PLAY 1333538A;")", R"(50 REM "END;")"}),
      WithHeader({"20 REM ** MAIN PART **", "; drive a square",
                  "2024 robot contest, team 3", "1. Drive a square",
                  "REM this program drives", "25 rem turn here",
                  "Task 3: drive to the wall", "*** END ***", "Step 1. FD 50",
                  R"(30 REM "FD 20")"}),
      // Two subroutines that share their last lines.
      WithHeader({R"(20 REM "GOSUB 100")", R"(30 REM "GOSUB 110")",
                  R"(40 REM "END")", R"(100 REM "FD 10")", R"(110 REM "LT 90")",
                  R"(120 REM "RETURN")"}),
      // Conditions that can come true either way, by their values.
      WithHeader({R"(20 REM "IF JK1 = 0 THEN 20")",
                  R"(30 REM "IF COLOR4 = 12 THEN 20")",
                  R"x(40 REM "A = RANDOM(4)")x", R"(50 REM "IF A = 3 THEN 20")",
                  R"(60 REM "S = JK1 + JK2")", R"(70 REM "IF S = 6 THEN 20")",
                  R"(80 REM "D = JKX AND 7")", R"(90 REM "IF D = 7 THEN 20")",
                  R"(100 REM "C = C + 1")", R"(110 REM "IF C < 10 THEN 20")",
                  R"(120 REM "IF HOUR > 12 THEN 20")",
                  R"(130 REM "IF COMPASS > 180 THEN 20")",
                  R"(140 REM "IF RECO = 3 THEN 20")",
                  R"x(150 REM "IF NOT (JK1 = 0) THEN 20")x"}),
      // RETURN with no GOSUB waiting does nothing: the next line runs.
      WithHeader(
          {R"(20 REM "FD 10")", R"(30 REM "RETURN")", R"(40 REM "FD 20")"}),
      WithHeader({R"(20 REM "IF JK0 + JK1 + JK2 = 7 THEN 40")",
                  R"(30 REM "FD 10")", R"(40 REM "END")"}),
  };
  for (const Lines& program : programs) {
    std::string errors;
    for (const Finding& f : DiagnoseProgram(program)) {
      if (f.severity == Severity::kError || f.kind == kNoEndBeforeSubroutine ||
          f.kind == kNeverTrue || f.kind == kValueNeverTrue ||
          f.kind == kNeverRuns) {
        errors += Describe({f});
      }
    }
    EXPECT_EQ(errors, "");
    EXPECT_EQ(OfferDisagreement(program), "");
  }
}

}  // namespace
}  // namespace varnock
