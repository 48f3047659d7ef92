/*
 * Feeds small robot programs with slips in them to a checker and compares what it reports with
 * tables of expectations. A row travels from one of two constant tables through a googletest
 * instantiation to a single parameterised test, which hands it to ExpectFinding. Two plain tests
 * work on the message table from FindingTexts instead: one holds it against the kinds named in the
 * rows, the other checks the form of its sentences. The constants are built at program start in
 * the order they stand here, so a string that a row uses must be defined above its table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "check/diagnostic_messages.h"
#include "check/diagnostics.h"
#include "check_test_support.h"

namespace varnock {
namespace {

using enum FindingKind;
using check_test::Describe;
using check_test::ExpectFinding;
using check_test::FindingCase;
using check_test::kHeader;
using check_test::Lines;
using check_test::WithHeader;

class FindingTest : public testing::TestWithParam<FindingCase> {};

// One body serves both tables, so nothing here tells an error from a warning; the row alone
// decides what is expected. To work out a column, count the characters of the line: in 20 REM "FD
// 50 cm" the opening quote is character 8, FD starts at 9, 50 at 12 and cm at 15, which is the
// column in the row OtherWordInLowerCase. With a line number of three digits all of this moves by
// one, so in 200 FD 50 the statement starts at column 5, as the row RemMissing expects.
TEST_P(FindingTest, PointsAtTheSlip) { ExpectFinding(GetParam()); }

// A statement too long for the robot, used by the row TooLong, whose message speaks of 128
// characters. The lambda is called on the spot, so the string is built once and stays constant. It
// has to stand above kErrorCases: namespace-level objects of one source file that need code to run
// are built from top to bottom, and the table joins this string into a program line while it is
// being built itself. Moved below the table, it would be read before it exists.
const std::string kLongSum = [] {
  // The start is 7 characters long and each round of the loop adds 2, so the length runs 7, 9, 11
  // and so on. At 129 the loop goes round once more, and it stops at 131. That matters for the
  // column in the row TooLong: 8 characters stand before the statement, so column 138 is its 130th
  // character. With only 129 characters that column would hold the closing quote. Whoever changes
  // the start, the step or the limit must work out the column again.
  std::string sum = "PRINT 1";
  while (sum.size() <= 130) sum += "+1";
  // By now 62 pieces of +1 have been added, so the statement prints 1 + 62 = 63. The value is
  // small, and a sum made only of plus signs comes out the same from the left and from the right.
  // That keeps it away from the rows about results that are too big or worked out from the right,
  // and leaves the length as the thing that stands out.
  return sum;
}();

// The line of a program that sets the variables the cases read, so that
// they find nothing else to say.
constexpr const char* kSetVariables = R"(12 REM "A = 1")";

Lines Program(Lines body) {
  // Both lines go in with one call, which keeps them in the order written: the header first, then
  // the line that sets A. The header must be the very first line, since a line before it is a
  // finding of its own, the one the row HeaderNotFirst expects. Two separate inserts at the
  // beginning would have to be made in reverse order to give the same result. An empty body works
  // as well and leaves a program of just these two lines.
  body.insert(body.begin(), {kHeader, kSetVariables});
  // The parameter is taken by value, so the insert above changed this function's own list and not
  // one the caller may still hold. Returning it by name moves the strings out instead of copying
  // them.
  return body;
}

const std::vector<FindingCase> kErrorCases = {
    // The program as a whole.
    FindingCase{"NoHeader",
                {R"(20 REM "FD 50")"},
                1,
                1,
                kNoHeader,
                "must be the header 10 REM \"VIDIZAV\""},
    FindingCase{"HeaderNotFirst",
                {R"(5 REM "FD 5")", kHeader},
                1,
                1,
                kHeaderNotFirst,
                "comes before the header"},
    FindingCase{
        "CommentsOnly", {"; nothing yet"}, 1, 3, kNoHeader, "Run does nothing"},
    // Lines the loader skips, with its reason.
    FindingCase{"TooShort", WithHeader({"20 FD 5"}), 2, 1, kLineTooShort,
                "too short"},
    FindingCase{"TooFewFields", WithHeader({"2000 FD50"}), 2, 1, kTooFewFields,
                "three parts"},
    FindingCase{"StatementMissing", WithHeader({"20 REM      "}), 2, 4,
                kMissingStatement, "statement is missing"},
    FindingCase{"NumberMissing", WithHeader({R"(REM "FD 50")"}), 2, 1,
                kMissingLineNumber, R"(like 20 REM "FD 50")"},
    // Between lines 20 and 30, not 20 again.
    FindingCase{
        "NumberMissingBetweenTwo",
        WithHeader({R"(20 REM "FD 5")", R"(REM "BK 5")", R"(30 REM "END")"}), 3,
        1, kMissingLineNumber, R"(like 25 REM "BK 5")"},
    FindingCase{
        "NumberMissingWithNoRoom",
        WithHeader({R"(20 REM "FD 5")", R"(REM "BK 5")", R"(21 REM "END")"}), 3,
        1, kMissingLineNumberNoRoom, "between 20 and 21"},
    FindingCase{"ByteOrderMark",
                {"\xEF\xBB\xBF" + std::string(kHeader), R"(20 REM "FD 5")"},
                1,
                1,
                kByteOrderMark,
                "byte order mark",
                2},
    FindingCase{"RemTouchesQuote", WithHeader({R"(20 REM"FD 50")"}), 2, 4,
                kRemNeedsBlank, R"(20 REM "FD 50")"},
    FindingCase{"BadNumber", WithHeader({R"(2O REM "FD 50")"}), 2, 1,
                kBadNumber, "2O is not a line number"},
    FindingCase{"RemLowerCase", WithHeader({R"(20 rem "FD 50")"}), 2, 4,
                kRemCapitals, "rem → REM"},
    FindingCase{"RemMissingBeforeQuote", WithHeader({R"(20 "FD 50")"}), 2, 4,
                kNoRem, R"(write 20 REM "FD 50")"},
    FindingCase{"RemMissing", WithHeader({"200 FD 50"}), 2, 5, kNoRem,
                R"(write 200 REM "FD 50")"},
    FindingCase{"SingleQuotes", WithHeader({"20 REM 'FD 50'"}), 2, 8,
                kSingleQuotes, R"(not single quotes ': write 20 REM "FD 50")"},
    // Pasted from a word processor: the fix has straight quotes.
    FindingCase{"CurlyQuotes", WithHeader({"20 REM \u201CFD 100\u201D"}), 2, 8,
                kCurlyQuotes,
                "“ and ” are curly quotes from a word "
                "processor, and the robot knows only straight "
                "quotes \", so this line is skipped: write 20 "
                "REM \"FD 100\""},
    FindingCase{"NoBreakSpaceAfterTheNumber",
                WithHeader({"20\u00A0REM \"FD 50\""}), 2, 3, kSpecialSpace,
                "invisible special space (a no-break space)"},
    FindingCase{"NotQuoted", WithHeader({"20 REM FD 50 ; go"}), 2, 8,
                kNotQuoted, R"(double quotes: write 20 REM "FD 50")"},
    FindingCase{"ClosingQuoteMissing", WithHeader({R"(20 REM "FD 50)"}), 2, 8,
                kMissingClosingQuote, R"(missing: write 20 REM "FD 50")"},
    FindingCase{"ClosingQuoteMissingBeforeAComment",
                WithHeader({R"(20 REM "FD 50 ; go)"}), 2, 8,
                kMissingClosingQuote, R"(missing: write 20 REM "FD 50" ; go)"},
    FindingCase{"SkippedWithNoWorkingFix",
                WithHeader({R"(20 REM "FD 5")", R"(2 0 REM "FD 50")",
                            R"(30 REM "FD 5")"}),
                3, 1, kLineSkipped, "This line is skipped"},
    FindingCase{
        "WorksheetBullet", WithHeader({"\u2022 20 REM \"FD 10\""}), 2, 1,
        kLeadingMark,
        R"(• in front of the line number makes the robot skip this line: write 20 REM "FD 10")"},
    FindingCase{"StatementWithoutNumberOrRem", WithHeader({"FD 20"}), 2, 1,
                kBareStatement, R"(write 20 REM "FD 20")"},
    FindingCase{"PythonCommentInTheQuotes",
                WithHeader({R"(20 REM "FD 20 # forward")"}), 2, 15,
                kForeignComment, R"(like "FD 20" ; forward)"},
    FindingCase{"EmptyStatement", WithHeader({R"(20 REM "")"}), 2, 8,
                kEmptyStatement, "no statement"},
    FindingCase{"InnerQuoteNotDoubled", WithHeader({R"(20 REM "PRINT "HI"")"}),
                2, 15, kInnerQuote, "ends the statement too early"},
    FindingCase{"TextTouchesClosingQuote", WithHeader({R"(20 REM "FD 50"cm)"}),
                2, 15, kTextAfterQuote, "leave a blank before cm"},
    FindingCase{"StatementIsAComment", WithHeader({R"(20 REM "REM FD 50")"}), 2,
                9, kCommentStatement,
                "starts with REM, so the whole line is skipped: to make it "
                "run, write 20 REM \"FD 50\"; for a comment, start the line "
                "with ;"},
    // Statements the executor does not carry out as written.
    FindingCase{"NoKeyword", WithHeader({R"(20 REM "50")"}), 2, 9, kNoKeyword,
                "starts with a word"},
    FindingCase{"UnknownStatement", WithHeader({R"(20 REM "HELLO")"}), 2, 9,
                kUnknownStatement,
                "HELLO is not a statement, so this line does nothing: start "
                "it with a word like FD, PRINT or GOTO"},
    FindingCase{"UnknownWithSuggestion", WithHeader({R"(20 REM "VOICE 5")"}), 2,
                9, kUnknownStatement, "Did you mean VOICEX 5?"},
    // Assignments as other languages write them.
    FindingCase{"AssignmentWithColon", WithHeader({R"(20 REM "A := 5")"}), 2, 9,
                kUnknownStatement, "Did you mean A = 5?"},
    FindingCase{"IncrementAsInC", WithHeader({R"(20 REM "A++")"}), 2, 9,
                kUnknownStatement, "Did you mean A = A + 1?"},
    FindingCase{"Misspelt", Program({R"(20 REM "PRNT A")"}), 3, 9,
                kMisreadStatement,
                "PRNT is not a statement, so this line writes a number in the "
                "message pane. Did you mean PRINT A?"},
    // What the line does, not which statement the robot picks.
    FindingCase{"StartsLikeAnotherThatDoesNothing",
                WithHeader({R"(20 REM "FORWARD 50")"}), 2, 9, kMisreadStatement,
                "FORWARD is not a statement, so this line does nothing. Did "
                "you mean FD 50?"},
    FindingCase{"GoEndsTheProgram",
                WithHeader({R"(20 REM "GO 50")", R"(50 REM "END")"}), 2, 9,
                kMisreadStatement,
                "GO is not a statement, so this line ends the program. Did "
                "you mean GOTO 50?",
                2},  // and line 50 never runs
    // Read as LT with T A = 5 after it: T is 0, so the car does not turn.
    FindingCase{"LetDoesNothing", WithHeader({R"(20 REM "LET A = 5")"}), 2, 9,
                kMisreadStatement,
                "LET is not a statement, so this line does nothing. Did "
                "you mean A = 5?"},
    FindingCase{"LetterMakesAnotherStatement", WithHeader({R"(20 REM "LT D")"}),
                2, 9, kReadAsOther,
                "reads LT D as LED, so this line switches the LEDs: write "
                "LT (D)"},
    FindingCase{"KeywordInLowerCase", WithHeader({R"(20 REM "print 5")"}), 2, 9,
                kCapitalsKeyword, "print → PRINT"},
    FindingCase{"FunctionInLowerCase", WithHeader({R"(20 REM "PRINT jkx")"}), 2,
                15, kCapitalsFunction, "jkx → JKX"},
    FindingCase{"VariableInLowerCase", WithHeader({R"(20 REM "x = 5")"}), 2, 9,
                kCapitalsVariable, "x → X"},
    FindingCase{"OtherWordInLowerCase", WithHeader({R"(20 REM "FD 50 cm")"}), 2,
                15, kLowerCaseWord, "cm is not understood"},
    // The capital before the small letters is no variable to put right.
    FindingCase{"SmallLettersAfterACapital",
                WithHeader({R"(20 REM "PRINT I4print")"}), 2, 15,
                kLowerCaseWord, "I4print is not understood"},
    FindingCase{"LongNameInExpression", WithHeader({R"(20 REM "PRINT SPEED")"}),
                2, 15, kUnknownName, "does not know the name SPEED"},
    // The S of SQR is no variable the pupil forgot to set.
    FindingCase{"NameBeforeANumber", WithHeader({R"(20 REM "GOTO LINE 50")"}),
                2, 14, kLineName, "does not know LINE:"},
    FindingCase{"NameForALine", WithHeader({R"(20 REM "GOTO START")"}), 2, 14,
                kLineName,
                "Lines have numbers, not names, so the robot does not know "
                "START: write the number of the line, like GOTO 20"},
    FindingCase{"UnknownFunction", WithHeader({R"x(20 REM "PRINT SQR(4)")x"}),
                2, 15, kUnknownName, "does not know the name SQR"},
    FindingCase{"LongNameAssigned", WithHeader({R"(20 REM "SPEED = 5")"}), 2, 9,
                kUnknownName, "does not know the name SPEED"},
    FindingCase{"MisspeltFunction",
                WithHeader({R"(20 REM "IF COMPAS > 90 THEN 20")"}), 2, 12,
                kUnknownName,
                "name COMPAS: a variable is one capital letter, A to Z. "
                "Did you mean COMPASS?"},
    FindingCase{"NoVariableAssigned", WithHeader({R"(20 REM "5 = A")"}), 2, 9,
                kNotVariable, "5 cannot hold a number"},
    FindingCase{"TextInQuotes", WithHeader({R"(20 REM "PRINT ""HI""")"}), 2, 15,
                kQuotedText, "Text in quotes"},
    // Curly quotes around the text make one finding, as straight ones do.
    FindingCase{"TextInCurlyQuotes",
                WithHeader({"20 REM \"PRINT \u201CHI\u201D\""}), 2, 15,
                kQuotedText, "Text in quotes"},
    FindingCase{"AssignmentWithoutValue", WithHeader({R"(20 REM "A =")"}), 2, 9,
                kNeedsValue, "A = needs a number"},
    FindingCase{"NumberMissingAfterKeyword", WithHeader({R"(20 REM "FD")"}), 2,
                9, kNeedsNumber, "FD needs a number: write it like FD 50"},
    FindingCase{"CommaMissing", WithHeader({R"(20 REM "MOTOR 100")"}), 2, 9,
                kNeedsTwoNumbers, "MOTOR 100, 100"},
    FindingCase{"CommaMissingBetweenNumbers",
                WithHeader({R"(20 REM "SETXY 10 20")"}), 2, 9, kNeedsTwoNumbers,
                "write it like SETXY 10, 20", 2},  // and 10 20 is one number
    FindingCase{"SemicolonForComma", WithHeader({R"(20 REM "SETXY 10; 20")"}),
                2, 9, kNeedsTwoNumbers, "write it like SETXY 10, 20",
                2},  // and the ; is not understood
    FindingCase{"ForWithoutVariable", WithHeader({R"(20 REM "FOR 1 TO 5")"}), 2,
                9, kForNeedsVariable, "FOR needs a variable"},
    FindingCase{"ForWithoutEquals",
                WithHeader({R"(20 REM "FOR I 1 TO 5")", R"(30 REM "NEXT I")"}),
                2, 9, kForNeedsEquals, "FOR needs = and a start value"},
    FindingCase{"ForWithoutTo", WithHeader({R"(20 REM "FOR I = 1")"}), 2, 9,
                kForNeedsTo, "FOR needs TO"},
    FindingCase{
        "Step",
        WithHeader({R"(20 REM "FOR I = 1 TO 9 STEP 2")", R"(30 REM "NEXT I")"}),
        2, 24, kStepIgnored,
        "FOR always counts up by 1, so STEP 2 is left out"},
    FindingCase{"IfWithoutThen", Program({R"(20 REM "IF A > 3")"}), 3, 9,
                kIfNeedsThen, "IF needs THEN"},
    // GOTO written for THEN: one finding, with the pupil's own line.
    FindingCase{"IfWithGotoForThen",
                Program({R"(20 REM "IF A = 2 GOTO 50")", R"(50 REM "END")"}), 3,
                9, kIfNeedsThen, "write it like IF A = 2 THEN 50"},
    FindingCase{"IfWithoutCondition", WithHeader({R"(20 REM "IF THEN 20")"}), 2,
                9, kIfNeedsCondition, "IF needs a condition"},
    FindingCase{"ThenGoto",
                Program({R"(20 REM "IF A>3 THEN GOTO 60")", R"(60 REM "END")"}),
                3, 21, kThenNotNumber,
                "THEN must be followed by a line number: write IF A>3 THEN 60"},
    FindingCase{"NothingAfterThen", Program({R"(20 REM "IF A > 3 THEN")"}), 3,
                18, kThenNotNumber, "write IF X > 3 THEN 60"},
    FindingCase{"StatementAfterThen",
                Program({R"(20 REM "IF A = 1 THEN PRINT 5")"}), 3, 23,
                kThenNotNumber,
                "put PRINT 5 on a line of its own and write that line's "
                "number after THEN"},
    FindingCase{"Else",
                Program({R"(20 REM "IF A > 3 THEN 60 ELSE 70")",
                         R"(60 REM "END")", R"(70 REM "END")"}),
                3, 26, kNoElse,
                "There is no ELSE, so ELSE 70 is left out: put GOTO 70 on the "
                "next line"},
    FindingCase{
        "ElseWithoutLine",
        Program({R"(20 REM "IF A > 3 THEN 60 ELSE")", R"(60 REM "END")"}), 3,
        26, kNoElse,
        "so ELSE is left out: put GOTO and a line number on the next "
        "line"},
    FindingCase{
        "SensorNumberMissing",
        WithHeader({R"(20 REM "IF COLOR = 0 THEN 50")", R"(50 REM "END")"}), 2,
        12, kSensorNumberMissing,
        "COLOR needs the number of its sensor, COLOR3 (left), COLOR4 "
        "(middle) or COLOR5 (right): write it like IF COLOR4 = 0 "
        "THEN 50"},
    FindingCase{"SensorNumberTheCarLacks",
                WithHeader({R"(20 REM "PRINT JK6")"}), 2, 15,
                kSensorNumberMissing, "JK0 to JK5: write it like PRINT JK1"},
    FindingCase{"GreaterOrEqualBackwards",
                Program({R"(20 REM "IF A => 3 THEN 50")", R"(50 REM "END")"}),
                3, 14, kWrongOperator,
                "The robot does not know the sign =>: write >="},
    FindingCase{"NotEqualsAsInC",
                Program({R"(20 REM "IF A != 4 THEN 50")", R"(50 REM "END")"}),
                3, 14, kWrongOperator,
                "The robot does not know the sign !=: write <>"},
    FindingCase{"EqualsTwice", WithHeader({R"(20 REM "A == 5")"}), 2, 11,
                kWrongOperator, "The robot does not know the sign ==: write ="},
    FindingCase{"SignOutsideAscii",
                Program({"20 REM \"IF A \u2265 3 THEN 20\""}), 3, 14,
                kWrongOperator, "The robot does not know the sign ≥: write >="},
    FindingCase{"OperandMissing", Program({R"(20 REM "PRINT A +")"}), 3, 17,
                kMissingOperand, "Something is missing after +"},
    FindingCase{"SinWithoutBrackets", WithHeader({R"(20 REM "PRINT SIN 90")"}),
                2, 15, kNeedsBrackets,
                "SIN needs brackets: without them the robot works out "
                "SIN(0) = 128. Write PRINT SIN(90)"},
    // The 0 is taken as the bracket, and nothing is left inside.
    FindingCase{"CosWithoutBrackets", WithHeader({R"(20 REM "PRINT COS 0")"}),
                2, 15, kNeedsBrackets,
                "works out COS(0) = 255. Write PRINT COS(0)"},
    // The - is taken as the bracket; the sum after 90 goes inside it.
    FindingCase{
        "SinOfANegativeNumber", WithHeader({R"(20 REM "PRINT SIN -90")"}), 2,
        15, kNeedsBrackets, "works out SIN(90) = 255. Write PRINT SIN(-90)"},
    FindingCase{"SinBeforeASum", WithHeader({R"(20 REM "PRINT SIN 90 + 5")"}),
                2, 15, kNeedsBrackets,
                "works out SIN(0 + 5) = 139. Write PRINT SIN(90) + 5"},
    FindingCase{"RandomWithoutBrackets",
                WithHeader({R"(20 REM "LT RANDOM 10")"}), 2, 12, kNeedsBrackets,
                "RANDOM(0), which is always 0. Write LT RANDOM(10)"},
    FindingCase{"BracketNotClosed",
                Program({R"x(20 REM "PRINT (A + 1] * 2")x"}), 3, 21,
                kBracketExpected, "takes ] for the closing bracket"},
    FindingCase{"NextWithoutVariable", WithHeader({R"(20 REM "NEXT")"}), 2, 9,
                kNextNeedsVariable, "NEXT needs the letter"},
    FindingCase{"PlayWithoutDigits", WithHeader({R"(20 REM "PLAY 1")"}), 2, 9,
                kPlayNeedsDigits, "pairs of digits"},
    FindingCase{"PlayWithANonDigit", WithHeader({R"(20 REM "PLAY 1G")"}), 2, 15,
                kPlayBadDigit, "G is not a note digit"},
    FindingCase{"PlayWithALetterOutsideAscii",
                WithHeader({"20 REM \"PLAY 1\u00E9\""}), 2, 15, kPlayBadDigit,
                "é is not a note digit"},
    FindingCase{"OddPlayDigit", WithHeader({R"(20 REM "PLAY 133")"}), 2, 16,
                kPlayOddDigit, "the last digit 3 is left out"},
    FindingCase{"ArgumentToEnd", WithHeader({R"(20 REM "END 5")"}), 2, 13,
                kTakesNothing, "END takes nothing after it, so 5"},
    FindingCase{"SignTheLanguageLacks", WithHeader({R"(20 REM "PRINT @")"}), 2,
                15, kNotUnderstood,
                "does not understand @ here and counts "
                "it as 0"},
    FindingCase{"SecondExpression", Program({R"(20 REM "PRINT A <> 1 C")"}), 3,
                22, kIgnoredText,
                "does not understand C here, so it leaves out the rest"},
    // < > is not <>: the robot reads < and then > as a number.
    FindingCase{"OperatorSplitByABlank", Program({R"(20 REM "PRINT A < > 2")"}),
                3, 17, kOperatorSplit,
                "<> is one sign: write it without the blank"},
    FindingCase{"OctalNumber", WithHeader({R"(20 REM "A = 08")"}), 2, 13,
                kOctalNumber, "08 counts as 0"},
    FindingCase{"OctalNumberAfterTheKeyword",
                WithHeader({R"(20 REM "PRINT 08")"}), 2, 15, kOctalNumber,
                "08 counts as 0"},
    FindingCase{"DecimalPoint", WithHeader({R"(20 REM "WAIT 1.5")"}), 2, 14,
                kNotWholeNumber,
                "only whole numbers, so 1.5 counts as 1: write WAIT 1 or "
                "WAIT 2"},
    FindingCase{"LetterOForZero",
                WithHeader({R"(20 REM "GOTO 2O")", R"(30 REM "END")"}), 2, 14,
                kLetterForDigit,
                "In 2O the letter O stands for a zero, and the robot does not "
                "read it as a number: write GOTO 20"},
    FindingCase{"CapitalXInAHexNumber", WithHeader({R"(20 REM "PRINT 0X1F")"}),
                2, 15, kCapitalX,
                "In 0X1F the x must be small to make a number in hexadecimal: "
                "write PRINT 0x1F"},
    // One error, not one for each word of the comment.
    FindingCase{"CommentInsideTheQuotes",
                WithHeader({R"(20 REM "WAIT 100 ; wait a second")"}), 2, 18,
                kCommentInQuotes,
                "so ; wait a second is left out of the statement: write "
                "\"WAIT 100\" ; wait a second"},
    FindingCase{
        "TwoStatements", WithHeader({R"(20 REM "PRINT 1 : PRINT 2")"}), 2, 17,
        kTwoStatements,
        "A line holds only one statement, so : PRINT 2 is left out: put "
        "PRINT 2 on a line of its own"},
    // A colon before something that is no statement is only a sign.
    FindingCase{"TwoStatementsWithoutAColon",
                WithHeader({R"(20 REM "FD 100 RT 90")"}), 2, 16, kTwoStatements,
                "so RT 90 is left out: put RT 90 on a line of its own"},
    FindingCase{"KeywordTwice", WithHeader({R"(20 REM "FD FD 10")"}), 2, 12,
                kTwoStatements, "so FD 10 is left out"},
    FindingCase{"ColonBeforeAName",
                WithHeader({R"(20 REM "PRINT HOUR:MINUTE")"}), 2, 19,
                kIgnoredText, "does not understand : here"},
    FindingCase{"EnDashForMinus", WithHeader({"20 REM \"FD \u201350\""}), 2, 12,
                kDash, "– is a dash, not a minus"},
    FindingCase{"NoBreakSpaceInTheStatement",
                WithHeader({"20 REM \"FD\u00A050\""}), 2, 11, kSpecialSpace,
                "(a no-break space)"},
    FindingCase{"LetterTheLanguageLacks",
                WithHeader({"20 REM \"PRINT \u00E9\""}), 2, 15,
                kStrangeCharacter, "does not know the character é"},
    FindingCase{"TooLong", WithHeader({"20 REM \"" + kLongSum + "\""}), 2, 138,
                kTooLong, "longer than 128"}};

// Turns each row into a test of its own, so one failing row does not keep the others from running.
// No name generator is passed, so googletest numbers the tests from 0: the row NoHeader runs as
// Errors/FindingTest.PointsAtTheSlip/0, and the name in the row is not part of the test name. A
// row put in the middle therefore shifts the number of every row after it, which matters to anyone
// who picks out a test with a filter.
INSTANTIATE_TEST_SUITE_P(Errors, FindingTest, testing::ValuesIn(kErrorCases));

// Many expected messages hold a number that can be worked out by hand. Values wrap round at 16
// bits: 40000 - 65536 = -25536, and 300 * 300 = 90000 becomes 90000 - 65536 = 24464. A leading 0
// makes a number octal, so 050 is 5 * 8 = 40 and 020 is 16. LED keeps the lowest three bits, which
// turns 9 into 1. JK1 is 0 or 2, so NOT gives -1 or -3 and never 0. Minus works from the right:
// 100 - (20 - 30) is 110, where the usual order would give 50.
const std::vector<FindingCase> kWarningCases = {
    FindingCase{"SemicolonBeforeTheNumber", WithHeader({R"(; 20 REM "FD 50")"}),
                2, 1, kSemicolonLine, "does not switch this line off"},
    FindingCase{"TextAfterTheStatement",
                WithHeader({R"(20 REM "FD 50" RT 5 ; turn)"}), 2, 16,
                kTextAfterStatement, "so RT 5 is left out"},
    FindingCase{"CommentWithoutQuotes",
                WithHeader({R"(30 REM turn left here)"}), 2, 8,
                kLooksLikeComment, "write it like ; turn left here"},
    FindingCase{"SemicolonEndingTheStatement",
                WithHeader({R"(20 REM "FD 20;")"}), 2, 14, kTrailingMark,
                "leaves out the ; at the end, and the "
                "line runs as meant"},
    FindingCase{"ComparisonsChained",
                WithHeader({R"(20 REM "A = COMPASS")",
                            R"(30 REM "IF 5 < A < 10 THEN 20")"}),
                3, 12, kValueNeverTrue,
                "5 < A < 10 is always 0, so this condition is never true: "
                "write IF (5 < A) AND (A < 10) THEN 20"},
    FindingCase{"NotOfASensorBit",
                WithHeader({R"(20 REM "IF NOT JK1 THEN 20")"}), 2, 12,
                kValueAlwaysTrue,
                "NOT JK1 is -3 or -1, never 0, so this condition is always "
                "true: write IF JK1 = 0 THEN 20"},
    FindingCase{"SumFromTheRight",
                WithHeader({R"(20 REM "A = 100 - 20 - 30")"}), 2, 13,
                kFromTheRight,
                "as 100 - (20 - 30), which gives 110: to work it out from the "
                "left, write (100 - 20) - 30"},
    FindingCase{
        "LoopToTheLargestNumber",
        WithHeader({R"(20 REM "FOR I = 1 TO 32767")", R"(30 REM "NEXT I")"}), 2,
        22, kForNeverEnds, "write FOR I = 1 TO 32766"},
    FindingCase{"AssignmentAfterThen",
                WithHeader({R"(20 REM "B = COMPASS")",
                            R"(30 REM "IF B > 3 THEN B = 1")"}),
                3, 23, kThenAssignment,
                "B = 1 is a comparison that gives -1 or 0, and a jump to line "
                "0 ends the program"},
    FindingCase{"NegativeLineNumber", WithHeader({R"(-20 REM "FD 50")"}), 2, 1,
                kLineNegative, "Line -20 is below 0"},
    FindingCase{"LineNumberTooBig", WithHeader({R"(40000 REM "FD 5")"}), 2, 1,
                kLineTooBigGoesOn,
                "40000 counts as -25536, so after this line the program "
                "goes on at line 10"},
    FindingCase{"LineNumberTooBigEnds",
                {"; a comment line", kHeader, R"(40000 REM "FD 5")"},
                3,
                1,
                kLineTooBigEnds,
                "the program ends after this line"},
    FindingCase{
        "SameNumberTwice",
        WithHeader({R"(20 REM "FD 5")", R"(20 REM "BK 5")", R"(30 REM "END")"}),
        3, 1, kDuplicateLine,
        "Line 20 is used twice: only the first one, on text line "
        "2, runs: give this one a free number, like 25"},
    FindingCase{"LinesOutOfOrder",
                WithHeader({R"(30 REM "FD 5")", R"(20 REM "BK 5")"}), 3, 1,
                kLineNeverReached, "comes after line 30"},
    FindingCase{"JumpToAMissingLine",
                WithHeader({R"(20 REM "GOTO 25")", R"(30 REM "END")"}), 2, 14,
                kJumpGoesOn,
                "Line 25 does not exist: the jump goes on at line 30"},
    FindingCase{"JumpPastTheEnd", WithHeader({R"(20 REM "GOTO 999")"}), 2, 14,
                kJumpEnds,
                "Line 999 does not exist: the program ends here when it "
                "jumps"},
    FindingCase{"GosubPastTheEnd", WithHeader({R"(20 REM "GOSUB 999")"}), 2, 15,
                kJumpEnds, "Line 999 does not exist"},
    FindingCase{"ThenPastTheEnd", Program({R"(20 REM "IF A THEN 999")"}), 3, 19,
                kJumpEnds, "Line 999 does not exist"},
    FindingCase{"NextWithoutFor", WithHeader({R"(20 REM "NEXT I")"}), 2, 9,
                kNextWithoutFor, "NEXT I has no FOR I"},
    FindingCase{"ForWithoutNext", WithHeader({R"(20 REM "FOR I = 1 TO 3")"}), 2,
                9, kForWithoutNext, "FOR I has no NEXT I"},
    FindingCase{
        "ForInsideTheSameFor",
        WithHeader({R"(20 REM "FOR I = 1 TO 3")", R"(30 REM "FOR I = 1 TO 2")",
                    R"(40 REM "NEXT I")", R"(50 REM "NEXT I")"}),
        3, 9, kForInsideSameFor,
        "This FOR I starts inside the loop of FOR I on line 20"},
    // Lines that run exactly as written, blanks and all, with a hint.
    FindingCase{
        "ForCountingDown",
        WithHeader({R"(20 REM "FOR I = 10 TO 1")", R"(30 REM "NEXT I")"}), 2,
        17, kForCountsDown,
        "from 10 to 1 the lines after it run just once: count up, like "
        "FOR I = 1 TO 10"},
    FindingCase{"SensorSplitByABlank",
                WithHeader({R"(20 REM "IF JK 1 THEN 30")", R"(30 REM "END")"}),
                2, 12, kWordSplit, "JK1 is one word"},
    FindingCase{"GosubSplitByABlank",
                WithHeader({R"(20 REM "GO SUB 200")", R"(30 REM "END")",
                            R"(200 REM "RETURN")"}),
                2, 9, kWordSplit, "GOSUB is one word"},
    FindingCase{"FunctionSplitByABlank",
                WithHeader({R"(20 REM "PRINT COLOR 3")"}), 2, 15, kWordSplit,
                "COLOR3 is one word"},
    FindingCase{"LetterJoinsTheKeyword", WithHeader({R"(20 REM "FD X")"}), 2, 9,
                kLetterJoinsKeyword,
                "reads FD X as FDX, so this line drives the car forwards until "
                "it is told to stop: to give FD a number, write FD (X)"},
    FindingCase{"ClosingBracketTooMany", Program({R"x(20 REM "A = A * 3)")x"}),
                3, 18, kStrayBracket, "This ) has no ( before it"},
    // Silent traps.
    FindingCase{
        "ClosingBracketAfterNext",
        WithHeader({R"(20 REM "FOR I = 1 TO 3")", R"x(30 REM "NEXT I)")x"}), 3,
        15, kStrayBracket, "This ) has no ( before it"},
    FindingCase{"ClosingBracketAfterEnd", WithHeader({R"x(20 REM "END)")x"}), 2,
                12, kStrayBracket, "This ) has no ( before it"},
    FindingCase{
        "SensorBitNeverOne",
        WithHeader({R"(20 REM "IF JK1 = 1 THEN 30")", R"(30 REM "END")"}), 2,
        12, kNeverTrue,
        "JK1 is 0 or 2, never 1, so this condition is never true"},
    FindingCase{
        "SensorBitSplitNeverOne",
        WithHeader({R"(20 REM "IF JK 3 = 1 THEN 30")", R"(30 REM "END")"}), 2,
        12, kNeverTrue, "JK3 is 0 or 8, never 1",
        2},  // and the hint to close the gap
    FindingCase{
        "SensorBitAlwaysOtherThanFour",
        WithHeader({R"(20 REM "IF JK1 <> 4 THEN 30")", R"(30 REM "END")"}), 2,
        12, kAlwaysTrue, "so this condition is always true"},
    FindingCase{
        "AndBeforeComparisons",
        Program({R"(20 REM "IF A = 1 AND A = 2 THEN 50")", R"(50 REM "END")"}),
        3, 12, kAndInCondition,
        "put each comparison in brackets, like IF (A = 1) AND (A = 2) "
        "THEN 50"},
    FindingCase{"CountWrapsRound", WithHeader({R"(20 REM "FD 40000")"}), 2, 12,
                kNumberTooBig,
                "40000 is bigger than 32767, the biggest number the robot "
                "knows: it counts as -25536, so this line does nothing"},
    FindingCase{"NumbersJoinedByABlank", WithHeader({R"(20 REM "FD 50 50")"}),
                2, 12, kNumberSplit, "reads 50 50 as one number, 5050"},
    FindingCase{"NothingToDrive", WithHeader({R"(20 REM "FD 0")"}), 2, 12,
                kValueDoesNothing,
                "FD 0 does nothing: FD needs a number from 1 to 32767"},
    FindingCase{"PenColourClamped", WithHeader({R"(20 REM "SETPC 99")"}), 2, 15,
                kValueClamped, "SETPC takes 0 to 47, so 99 counts as 47"},
    FindingCase{"LedsMasked", WithHeader({R"(20 REM "LED 9")"}), 2, 13,
                kValueMasked,
                "LED takes 0 to 7, and other numbers go round again from 0, so "
                "9 counts as 1"},
    FindingCase{"NoSuchClip", WithHeader({R"(20 REM "VOICEX 250")"}), 2, 16,
                kNoSuchClip, "There is no voice clip 250, so nothing is heard"},
    FindingCase{"OctalCount", WithHeader({R"(20 REM "FD 050")"}), 2, 12,
                kOctalValue, "050 counts as 40: write 50 without the 0"},
    FindingCase{"OctalJump",
                WithHeader({R"(12 REM "GOTO 020")", R"(16 REM "END")",
                            R"(20 REM "END")"}),
                2, 14, kOctalValue, "020 counts as 16",
                2},  // and line 20 never runs
    FindingCase{"ProductWrapsRound", Program({R"(20 REM "PRINT 300 * 300")"}),
                3, 15, kSumTooBig, "so it gets 24464 instead"},
    FindingCase{"DivisionByZero", Program({R"(20 REM "PRINT 5 / 0")"}), 3, 17,
                kDivisionByZero, "A division by zero gives 0"},
    FindingCase{"PortOfTheRealRobot", WithHeader({R"(20 REM "PRINT MIC")"}), 2,
                15, kNotOnThisCar,
                "MIC is a part of the real robot that this car does not have, "
                "so it always counts as 0"},
    FindingCase{"NoEndBeforeTheSubroutine",
                WithHeader({R"(20 REM "GOSUB 100")", R"(30 REM "PRINT 1")",
                            R"(100 REM "PRINT 2")", R"(110 REM "RETURN")"}),
                4, 1, kNoEndBeforeSubroutine,
                "The program runs on from line 30 into the subroutine at line "
                "100, so the subroutine runs once more: put an END before it, "
                "like 40 REM \"END\""},
    FindingCase{"ReturnWithNothingToReturnTo",
                WithHeader({R"(20 REM "GOSUB 100")", R"(30 REM "RETURN")",
                            R"(100 REM "RETURN")"}),
                3, 9, kReturnWithoutGosub,
                "comes to this RETURN without a GOSUB, so there is nothing "
                "to go back to"},
    FindingCase{"SubroutineWithoutReturn",
                WithHeader({R"(20 REM "GOSUB 100")", R"(30 REM "END")",
                            R"(100 REM "PRINT 2")"}),
                2, 15, kNoReturn,
                "The lines from line 100 on never come to a RETURN, so the "
                "program does not come back after this GOSUB"},
    FindingCase{"LinesAfterEnd",
                WithHeader({R"(20 REM "END")", R"(30 REM "PRINT 1")",
                            R"(40 REM "PRINT 2")"}),
                3, 1, kNeverRuns,
                "Nothing leads to line 30: the line before it ends the "
                "program"},
    FindingCase{"VariableNeverSet", WithHeader({R"(20 REM "PRINT Q + 1")"}), 2,
                15, kNeverSet, "Q is never given a number, so it is always 0"},
    FindingCase{"LetterOForZeroNeverSet", WithHeader({R"(20 REM "PRINT O")"}),
                2, 15, kNeverSet,
                "always 0: set it first, like O = 5. Did you mean "
                "the digit 0?"}};

// The same test body runs again over the second table, with its rows numbered from 0 once more.
// The prefix keeps the two sets apart and must differ from the first one, because googletest
// builds the suite name from it. A third table would need an instantiation like this as well as a
// place in the list that the next test walks through. The second alone is not enough: that test
// reads the tables and not the results, so rows that are never instantiated would still count as
// tested.
INSTANTIATE_TEST_SUITE_P(Warnings, FindingTest,
                         testing::ValuesIn(kWarningCases));

// Every kind of finding has a row above.
TEST(FindingTest, EveryKindIsTested) {
  // A set, because several rows may share a kind: the missing brackets after SIN, COS and RANDOM
  // fill five rows but leave one entry here. What is collected is the kind a row expects, whether
  // or not that row passes. This test is a plain TEST and not a TEST_P, so it runs once, gets no
  // row of its own and has to gather the tables itself.
  std::set<FindingKind> tested;
  // The list holds pointers, so neither table is copied just to be read. Both vectors have the
  // same type, which lets the compiler work out the type of the braced list. A kind may have its
  // row in either table, so the two are gathered completely before anything is compared; checking
  // after the first table alone would report the kinds that only the warnings cover.
  for (const auto* cases : {&kErrorCases, &kWarningCases}) {
    // Only the kind is kept. The text line, the column and the message of a row are the business
    // of the parameterised test, so a kind counts as covered from its first row on, however many
    // ways there are to bring it about. A new way to reach a kind that already has a row is not
    // asked for here and has to be remembered by whoever adds it.
    for (const FindingCase& c : *cases) tested.insert(c.kind);
  }
  // The comparison goes one way, from the message table to the rows. A kind that gets a sentence
  // in FindingTexts but no row fails here, which is how a new kind asks for its test. The other
  // way round nothing is reported: a row whose kind is not in the message table only adds an entry
  // to the set that is never looked up.
  for (const FindingText& text : FindingTexts()) {
    // The one kind that may go without a row, and neither table has one for it. Without this
    // exception the check below would fail for it on each run. Another kind added here would lose
    // its coverage check without any message, so an exception needs a reason as good as this one.
    if (text.kind == kRejectedLine) continue;  // when no other reason fits
    // EXPECT and not ASSERT, so the loop goes on after a failure and one run names all the kinds
    // that still lack a row. The sentence is added to the failure because the expression alone
    // says only that a lookup was false, not for which kind.
    EXPECT_TRUE(tested.contains(text.kind)) << text.text;
  }
}

// The sentences read as one line each and end without a full stop, so that
// "Did you mean" and the CLI's format follow on cleanly.
TEST(FindingTest, SentencesArePlain) {
  // Works on the sentences as they stand in the table, without running a program, so it also
  // covers kRejectedLine, which the test before this one leaves out. No sentence needs to be
  // listed by hand: a new entry in the table is checked from the moment it is there.
  for (const FindingText& text : FindingTexts()) {
    // A kind entered without its sentence would leave the pupil with a place in the program and no
    // reason. Nothing is added to this failure, since the text it would show is the empty one.
    EXPECT_FALSE(text.text.empty());
    // Only the last character counts. Full stops between two sentences are allowed, and finished
    // messages have them, as in "SIN(0) = 128. Write PRINT SIN(90)". Other endings pass as well,
    // such as a closing bracket or a question mark. The text is added to the failure so that the
    // entry can be found in the table.
    EXPECT_NE(text.text.back(), '.') << text.text;
    // The search covers the whole text, so a line break at the start, in the middle or at the end
    // is found alike. The result is compared with npos, the value for not found, because a break
    // in the very first place would give position 0, which is a hit as well. A long sentence that
    // is split over several source lines is fine as long as its pieces are joined without a break
    // between them.
    EXPECT_EQ(text.text.find('\n'), std::string_view::npos) << text.text;
  }
}

}  // namespace
}  // namespace varnock
