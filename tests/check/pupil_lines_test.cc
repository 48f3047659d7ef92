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
using check_test::Lines;
using check_test::WithHeader;

// A line as pupils write it, and what the checker must say of it: the kind
// on that text line, a key part of its message and, where a wrong fix or a
// wrong claim was once given, what it must not say.
struct PupilLine {
  const char* name;
  Lines lines;  // the whole program text
  int line;     // the text line the finding stands on
  FindingKind kind;
  const char* says;
  const char* never_says = "";
};

void PrintTo(const PupilLine& c, std::ostream* os) { *os << c.name; }

class PupilLineTest : public testing::TestWithParam<PupilLine> {};

TEST_P(PupilLineTest, IsToldWhatItDoesAndAFixThatWorks) {
  const PupilLine& c = GetParam();
  const std::vector<Finding> findings = DiagnoseProgram(c.lines);
  bool found = false;
  for (const Finding& f : findings) {
    if (f.line != c.line) continue;
    found = found ||
            (f.kind == c.kind && f.message.find(c.says) != std::string::npos);
    if (*c.never_says != '\0') {
      EXPECT_EQ(f.message.find(c.never_says), std::string::npos) << f.message;
    }
  }
  EXPECT_TRUE(found) << Describe(findings);
  EXPECT_EQ(OfferDisagreement(c.lines), "");
}

const std::vector<PupilLine> kPupilLines = {
    // Lines that run as meant, or text the loader skips as a comment: at
    // most a warning, and never a fix that breaks the comment.
    {"SemicolonAfterTheStatement", WithHeader({R"(20 REM "FD 20;")"}), 2,
     kTrailingMark, "the line runs as meant"},
    {"FullStopAfterTheLine",
     WithHeader({R"(20 REM "GOTO 30.")", R"(30 REM "END")"}), 2, kTrailingMark,
     "leaves out the . at the end"},
    {"SemicolonAfterEnd", WithHeader({R"(20 REM "END;")"}), 2, kTrailingMark,
     "leaves out the ; at the end"},
    {"StarsAroundAComment", WithHeader({"20 REM ** MAIN PART **"}), 2,
     kLooksLikeComment, "write it like ; ** MAIN PART **", "\"** MAIN"},
    {"NumberedTextLine", WithHeader({"2024 robot contest, team 3"}), 2,
     kLooksLikeComment, "; 2024 robot contest, team 3", "REM \"robot"},
    {"NumberedHeading", WithHeader({"1. Drive a square"}), 2, kLooksLikeComment,
     "; 1. Drive a square", "not a line number"},
    // What a line does comes from a run of it.
    {"LeftDoesNothing", WithHeader({R"(20 REM "LEFT 90")"}), 2,
     kMisreadStatement, "so this line does nothing. Did you mean LT 90?"},
    {"BackDoesNothing", WithHeader({R"(20 REM "BACK 50")"}), 2,
     kMisreadStatement, "so this line does nothing. Did you mean BK 50?",
     "drives"},
    {"RepeatDoesNothing", WithHeader({R"(20 REM "REPEAT 4")"}), 2,
     kMisreadStatement,
     "so this line does nothing: to repeat lines, write FOR I = 1 TO 4 here",
     "GOSUB"},
    {"PlayDropsTheLastDigitAlone", WithHeader({R"(20 REM "PLAY CDEFG")"}), 2,
     kPlayOddDigit, "the last digit G is left out", "counts as 0"},
    {"ReturnWithNothingToGoBackTo",
     WithHeader({R"(20 REM "GOSUB 100")", R"(30 REM "RETURN")",
                 R"(40 REM "END")", R"(100 REM "RETURN")"}),
     3, kReturnWithoutGosub, "the program goes on with the next line"},
    // A fix is offered only when it works where the line stands.
    {"TwoSingleQuotesForADoubleOne", WithHeader({"20 REM ''FD 50''"}), 2,
     kSingleQuotes, R"(write 20 REM "FD 50")", R"(REM "")"},
    {"NumberWithABlank",
     WithHeader({R"(20 REM "FD 5")", R"(3 0 REM "FD 50")", R"(40 REM "FD 5")"}),
     3, kBadNumber, R"(write 30 REM "FD 50")", "3 REM"},
    {"LetterOInTheNumberNextToATakenOne",
     WithHeader({R"(20 REM "FD 5")", R"(3O REM "FD 1")", R"(40 REM "FD 5")"}),
     3, kBadNumber, R"(write 30 REM "FD 1")", "20 REM"},
    {"SmallLForOne", WithHeader({R"(l30 REM "FD 10")"}), 2, kBadNumber,
     R"(write 130 REM "FD 10")"},
    {"TimesSignAsX", WithHeader({R"(20 REM "A = 3 x 4")"}), 2, kWrongOperator,
     "The robot does not know the sign x: write *", "x → X"},
    {"SemicolonForAComma", WithHeader({R"(20 REM "SETXY 10; 20")"}), 2,
     kNeedsTwoNumbers, "SETXY 10, 20", R"("SETXY 10" ;)"},
    {"RndForRandom", WithHeader({R"x(20 REM "PRINT RND(6)")x"}), 2,
     kUnknownName, "Did you mean RANDOM?", "mean AND"},
    {"ColourNameForAPenColour", WithHeader({R"(20 REM "SETPC RED")"}), 2,
     kUnknownName, "The robot does not know the name RED", "LED"},
    {"ColourSpeltTheBritishWay",
     WithHeader({R"(20 REM "IF COLOUR4 = 0 THEN 20")"}), 2, kUnknownName,
     "Did you mean COLOR?", "COLOR3"},
    {"MoveForForward", WithHeader({R"(20 REM "MOVE 20")"}), 2,
     kMisreadStatement, "so this line does nothing. Did you mean FD 20?"},
    {"PenDownInTwoWords", WithHeader({R"(20 REM "PEN DOWN")"}), 2,
     kUnknownStatement, "Did you mean PD?"},
    {"WhileOfOtherLanguages", WithHeader({R"(20 REM "WHILE JK1 = 0")"}), 2,
     kMisreadStatement, "end them with IF JK1 = 0 THEN"},
    {"ForeverStartsLikeFor", WithHeader({R"(20 REM "FOREVER")"}), 2,
     kMisreadStatement, "end them with GOTO", "needs TO"},
    {"HashComment", WithHeader({R"(20 REM "FD 20 # forward")"}), 2,
     kForeignComment, R"(like "FD 20" ; forward)"},
    {"SlashesComment", WithHeader({R"(20 REM "FD 20 // forward")"}), 2,
     kForeignComment, R"(like "FD 20" ; forward)", "division"},
    // Conditions judged by their values.
    {"RandomNeverReachesItsNumber",
     WithHeader({R"(20 REM "IF RANDOM(6) = 6 THEN 20")"}), 2, kValueNeverTrue,
     "RANDOM(6) is 0 to 5, never 6"},
    {"TwoPortBitsShareNoBit",
     WithHeader({R"(20 REM "IF JK1 AND JK3 THEN 20")"}), 2, kValueNeverTrue,
     "write IF (JK1 <> 0) AND (JK3 <> 0) THEN 20"},
    {"VariableSetFromAPortBit",
     WithHeader({R"(20 REM "F = JK1")", R"(30 REM "IF F = 1 THEN 20")"}), 3,
     kNeverTrue, "F is 0 or 2, never 1"},
    {"NumberPastTheLargest",
     WithHeader({R"(20 REM "A = 50000")", R"(30 REM "PRINT A")"}), 2,
     kNumberTooBig, "it counts as -15536"},
    {"ProductPastTheLargest",
     WithHeader({R"(20 REM "A = 200 * 200")", R"(30 REM "PRINT A")"}), 2,
     kSumTooBig, "so it gets -25536 instead"},
    // Lines that look like program lines to a pupil, skipped by the loader.
    {"WorksheetBullet", WithHeader({"\u2022 20 REM \"FD 10\""}), 2,
     kLeadingMark, R"(write 20 REM "FD 10")"},
    {"NoNumberNoRem", WithHeader({"FD 20"}), 2, kBareStatement,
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
                  R"(30 REM "FD 20")"}),
      // Two subroutines that share their last lines.
      WithHeader({R"(20 REM "GOSUB 100")", R"(30 REM "GOSUB 110")",
                  R"(40 REM "END")", R"(100 REM "FD 10")", R"(110 REM "LT 90")",
                  R"(120 REM "RETURN")"}),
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
