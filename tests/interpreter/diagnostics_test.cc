/*
 * Checks the findings DiagnoseProgram reports for a program text, one slip at a time and against
 * what the interpreter does with the same text. Two tables of small programs, one for errors and
 * one for warnings, feed a single parameterised test that looks for the expected kind, place and
 * words. The same tables then show whether the kinds listed by FindingTexts are covered, so a new
 * kind needs a row as well as a sentence. Sound programs must yield nothing, which is compared
 * through Describe so that a failure prints the findings. Two tests also run programs on an
 * Interpreter with a RecordingDevice to hold the findings against the real run.
 */
#include "interpreter/diagnostics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/diagnostic_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_text.h"
#include "interpreter/tracing_device.h"
#include "test_devices.h"

namespace varnock {
namespace {

using enum FindingKind;
using Lines = std::vector<std::string>;

// Numbered 10, so the bodies below mostly count from 20 to stay behind it. The raw string shows
// the quotes as they stand in the program.
constexpr const char* kHeader = R"(10 REM "VIDIZAV")";

Lines WithHeader(Lines body) {
  body.insert(body.begin(), kHeader);
  return body;
}

std::string Describe(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) {
    text += std::to_string(f.line) + ":" + std::to_string(f.column) + "+" +
            std::to_string(f.length) + " " +
            std::string(SeverityName(f.severity)) + ": " + f.message + "\n";
  }
  return text.empty() ? "no findings\n" : text;
}

// One program and the finding it must yield. Columns count from 1: in 20 REM "FD 50" the opening
// quote stands at column 8 and the statement begins at column 9.
struct FindingCase {
  const char* name;
  Lines lines;  // the whole program text
  // The position in the text, not the number the program line carries: a line numbered 20 right
  // after the header has 2 here.
  int line;     // where the finding stands
  int column;
  FindingKind kind;
  // Compared as a substring, so a row need only quote the words that matter.
  const char* says;       // a key part of its message
  // Counts findings of whatever kind, so an unexpected extra one fails the row even when the
  // expected one is right.
  std::size_t count = 1;  // findings in the whole program
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name for a failed
// case; without it the struct would be shown as raw bytes.
void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.name; }

// The instantiations below put Errors/ and Warnings/ in front of this suite's name, so the plain
// TESTs that also say FindingTest form a suite apart and take no parameter.
class FindingTest : public testing::TestWithParam<FindingCase> {};

TEST_P(FindingTest, PointsAtTheSlip) {
  const FindingCase& c = GetParam();
  const std::vector<Finding> findings = DiagnoseProgram(c.lines);
  EXPECT_EQ(findings.size(), c.count) << Describe(findings);
  bool found = false;
  for (const Finding& f : findings) {
    // Findings of other kinds matter just through the count above. If several have the expected
    // kind, they must all stand at the same place.
    if (f.kind != c.kind) continue;
    found = true;
    EXPECT_EQ(f.line, c.line) << Describe(findings);
    EXPECT_EQ(f.column, c.column) << Describe(findings);
    // Severity is held against SeverityOf, not against the table the row sits in, so a row in the
    // wrong table would still pass.
    EXPECT_EQ(f.severity, SeverityOf(c.kind));
    EXPECT_GE(f.length, 1);
    EXPECT_NE(f.message.find(c.says), std::string::npos) << f.message;
    // A finished message holds no opening brace, so a slot marked with braces and left unfilled
    // would fail here.
    EXPECT_EQ(f.message.find('{'), std::string::npos) << f.message;
  }
  // Without this, a program with the right number of findings but none of the expected kind would
  // pass, since the loop skips the others.
  EXPECT_TRUE(found) << Describe(findings);
}

// Defined above the table because the table's last row uses it, and objects in one source file are
// initialised in the order they are written.
const std::string kLongSum = [] {
  // Starts with 7 characters and grows by 2 until it passes 130, which takes 62 rounds and gives
  // 131, or 130 without the blank. The row expects column 138, the statement's 130th character:
  // the 129th if the blank is not counted, and so the first one past 128.
  std::string sum = "PRINT 1";
  while (sum.size() <= 130) sum += "+1";
  return sum;
}();

// Columns are found by counting the text as written. In 20 REM "IF X>3 THEN GOTO 60" the statement
// starts at 9, THEN at 16 and GOTO at 21, where the finding must stand. Where something is absent,
// the column names a piece that is there: a statement without its closing quote is marked at the
// opening one, column 8. The byte order mark row expects two findings in total, but the place is
// checked just for its own kind.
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
                kMissingLineNumber, R"(20 REM "FD 50")"},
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
                kSingleQuotes, "not single quotes"},
    FindingCase{"NotQuoted", WithHeader({"20 REM FD 50 ; go"}), 2, 8,
                kNotQuoted, R"(double quotes: "FD 50")"},
    FindingCase{"ClosingQuoteMissing", WithHeader({R"(20 REM "FD 50)"}), 2, 8,
                kMissingClosingQuote, "closing quote"},
    FindingCase{"EmptyStatement", WithHeader({R"(20 REM "")"}), 2, 8,
                kEmptyStatement, "no statement"},
    FindingCase{"InnerQuoteNotDoubled", WithHeader({R"(20 REM "PRINT "HI"")"}),
                2, 15, kInnerQuote, "ends the statement too early"},
    FindingCase{"TextTouchesClosingQuote", WithHeader({R"(20 REM "FD 50"cm)"}),
                2, 15, kTextAfterQuote, "leave a blank before cm"},
    FindingCase{"StatementIsAComment", WithHeader({R"(20 REM "REM FD 50")"}), 2,
                9, kCommentStatement, "starts with REM"},
    // Statements the executor does not carry out as written.
    FindingCase{"NoKeyword", WithHeader({R"(20 REM "50")"}), 2, 9, kNoKeyword,
                "starts with a word"},
    FindingCase{"UnknownStatement", WithHeader({R"(20 REM "HELLO")"}), 2, 9,
                kUnknownStatement,
                "HELLO is not a statement, so this line does nothing"},
    FindingCase{"UnknownWithSuggestion", WithHeader({R"(20 REM "VOICE 5")"}), 2,
                9, kUnknownStatement, "Did you mean VOICEX?"},
    FindingCase{"Misspelt", WithHeader({R"(20 REM "PRNT X")"}), 2, 9,
                kMisspeltStatement,
                "PRNT is not a statement. Did you mean PRINT?"},
    FindingCase{"RunsAsAnotherThatDoesNothing",
                WithHeader({R"(20 REM "FORWARD 50")"}), 2, 9,
                kMisreadStatementNoOp,
                "FORWARD is not a statement, so this line runs as FOR, "
                "which does nothing here. Did you mean FD?"},
    FindingCase{"RunsAsAnother", WithHeader({R"(20 REM "LET A = 5")"}), 2, 9,
                kMisreadStatement, "runs as LT. Did you mean A = 5?"},
    FindingCase{"LetterChangesTheStatement", WithHeader({R"(20 REM "FD X")"}),
                2, 9, kReadAsOther,
                "runs as FDX, not FD: the X right after FD makes it FDX. "
                "Write FD (X)"},
    FindingCase{"KeywordInLowerCase", WithHeader({R"(20 REM "print 5")"}), 2, 9,
                kCapitalsKeyword, "print → PRINT"},
    FindingCase{"FunctionInLowerCase", WithHeader({R"(20 REM "PRINT jkx")"}), 2,
                15, kCapitalsFunction, "jkx → JKX"},
    FindingCase{"VariableInLowerCase", WithHeader({R"(20 REM "x = 5")"}), 2, 9,
                kCapitalsVariable, "x → X"},
    FindingCase{"OtherWordInLowerCase", WithHeader({R"(20 REM "FD 50 cm")"}), 2,
                15, kLowerCaseWord, "cm is not understood"},
    FindingCase{"LongNameInExpression", WithHeader({R"(20 REM "PRINT SPEED")"}),
                2, 15, kUnknownName, "SPEED is not a name"},
    FindingCase{"LongNameAssigned", WithHeader({R"(20 REM "SPEED = 5")"}), 2, 9,
                kUnknownName, "SPEED is not a name"},
    FindingCase{"NoVariableAssigned", WithHeader({R"(20 REM "5 = A")"}), 2, 9,
                kNotVariable, "5 cannot hold a value"},
    FindingCase{"TextInQuotes", WithHeader({R"(20 REM "PRINT ""HI""")"}), 2, 15,
                kQuotedText, "Text in quotes"},
    FindingCase{"AssignmentWithoutValue", WithHeader({R"(20 REM "A =")"}), 2, 9,
                kNeedsValue, "A = needs a value"},
    FindingCase{"NumberMissingAfterKeyword", WithHeader({R"(20 REM "FD")"}), 2,
                9, kNeedsNumber, "FD needs a number: write it like FD 50"},
    FindingCase{"CommaMissing", WithHeader({R"(20 REM "MOTOR 100")"}), 2, 9,
                kNeedsTwoNumbers, "MOTOR 100, 100"},
    FindingCase{"ForWithoutVariable", WithHeader({R"(20 REM "FOR 1 TO 5")"}), 2,
                9, kForNeedsVariable, "FOR needs a variable"},
    FindingCase{"ForWithoutEquals",
                WithHeader({R"(20 REM "FOR I 1 TO 5")", R"(30 REM "NEXT I")"}),
                2, 9, kForNeedsEquals, "FOR needs = and a start value"},
    FindingCase{"ForWithoutTo", WithHeader({R"(20 REM "FOR I = 1")"}), 2, 9,
                kForNeedsTo, "FOR needs TO"},
    FindingCase{"IfWithoutThen", WithHeader({R"(20 REM "IF X > 3")"}), 2, 9,
                kIfNeedsThen, "IF needs THEN"},
    FindingCase{"IfWithoutCondition", WithHeader({R"(20 REM "IF THEN 20")"}), 2,
                9, kIfNeedsCondition, "IF needs a condition"},
    FindingCase{
        "ThenGoto",
        WithHeader({R"(20 REM "IF X>3 THEN GOTO 60")", R"(60 REM "END")"}), 2,
        21, kThenNotNumber,
        "THEN must be followed by a line number: write "
        "IF X>3 THEN 60"},
    FindingCase{"NothingAfterThen", WithHeader({R"(20 REM "IF X > 3 THEN")"}),
                2, 18, kThenNotNumber, "write IF X > 3 THEN 60"},
    FindingCase{"NextWithoutVariable", WithHeader({R"(20 REM "NEXT")"}), 2, 9,
                kNextNeedsVariable, "NEXT needs the letter"},
    FindingCase{"PlayWithoutDigits", WithHeader({R"(20 REM "PLAY 1")"}), 2, 9,
                kPlayNeedsDigits, "pairs of digits"},
    FindingCase{"PlayWithANonDigit", WithHeader({R"(20 REM "PLAY 1G")"}), 2, 15,
                kPlayBadDigit, "G is not a note digit"},
    FindingCase{"ArgumentToEnd", WithHeader({R"(20 REM "END 5")"}), 2, 13,
                kTakesNothing, "END takes nothing after it, so 5"},
    FindingCase{"ElseAfterThen",
                WithHeader({R"(20 REM "IF X > 3 THEN 20 ELSE")"}), 2, 26,
                kUnknownName, "ELSE is not a name"},
    FindingCase{"SecondExpression", WithHeader({R"(20 REM "PRINT A <> B C")"}),
                2, 22, kIgnoredText, "C is not understood here"},
    FindingCase{"OctalNumber", WithHeader({R"(20 REM "A = 08")"}), 2, 13,
                kOctalNumber, "08 counts as 0"},
    FindingCase{"TooLong", WithHeader({"20 REM \"" + kLongSum + "\""}), 2, 138,
                kTooLong, "longer than 128"}};

// No name generator is given, so GoogleTest numbers the cases from 0 and a row inserted in the
// middle shifts the numbers after it. The name printed by PrintTo is the surer way to find a row.
INSTANTIATE_TEST_SUITE_P(Errors, FindingTest, testing::ValuesIn(kErrorCases));

const std::vector<FindingCase> kWarningCases = {
    FindingCase{"SemicolonBeforeTheNumber", WithHeader({R"(; 20 REM "FD 50")"}),
                2, 1, kSemicolonLine, "does not switch this line off"},
    FindingCase{"TextAfterTheStatement",
                WithHeader({R"(20 REM "FD 50" RT 5 ; turn)"}), 2, 16,
                kTextAfterStatement, "so RT 5 is ignored"},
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
    FindingCase{"SameNumberTwice",
                WithHeader({R"(20 REM "FD 5")", R"(20 REM "BK 5")"}), 3, 1,
                kDuplicateLine,
                "Line 20 is used twice: only the first one, on text line "
                "2, runs"},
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
    FindingCase{"ThenPastTheEnd", WithHeader({R"(20 REM "IF X THEN 999")"}), 2,
                19, kJumpEnds, "Line 999 does not exist"},
    FindingCase{
        "Step",
        WithHeader({R"(20 REM "FOR I = 1 TO 9 STEP 2")", R"(30 REM "NEXT I")"}),
        2, 24, kStepIgnored, "STEP is ignored"},
    FindingCase{"NextWithoutFor", WithHeader({R"(20 REM "NEXT I")"}), 2, 9,
                kNextWithoutFor, "NEXT I has no FOR I"},
    FindingCase{"ForWithoutNext", WithHeader({R"(20 REM "FOR I = 1 TO 3")"}), 2,
                9, kForWithoutNext, "FOR I has no NEXT I"},
    FindingCase{"OddPlayDigit", WithHeader({R"(20 REM "PLAY 133")"}), 2, 16,
                kPlayOddDigit, "the last digit 3"}};

INSTANTIATE_TEST_SUITE_P(Warnings, FindingTest,
                         testing::ValuesIn(kWarningCases));

// Every kind of finding has a row above.
TEST(FindingTest, EveryKindIsTested) {
  // A set, because several rows share a kind, as the three for kJumpEnds do.
  std::set<FindingKind> tested;
  // Goes over pointers to the tables, so that neither vector with its programs is copied.
  for (const auto* cases : {&kErrorCases, &kWarningCases}) {
    for (const FindingCase& c : *cases) tested.insert(c.kind);
  }
  // The list of sentences decides what must be covered: a kind added there without a row in either
  // table fails, and the message shows its sentence.
  for (const FindingText& text : FindingTexts()) {
    if (text.kind == kRejectedLine) continue;  // when no other reason fits
    EXPECT_TRUE(tested.contains(text.kind)) << text.text;
  }
}

// The sentences read as one line each and end without a full stop, so that
// "Did you mean" and the CLI's format follow on cleanly.
TEST(FindingTest, SentencesArePlain) {
  for (const FindingText& text : FindingTexts()) {
    EXPECT_FALSE(text.text.empty());
    EXPECT_NE(text.text.back(), '.') << text.text;
    EXPECT_EQ(text.text.find('\n'), std::string_view::npos) << text.text;
  }
}

Lines ReadLines(const std::filesystem::path& path) {
  // Opened as binary so that the line ends reach SplitProgramText as they are in the file, on
  // Windows too.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return SplitProgramText(text.str());
}

// The programs that come with the simulator, and the golden programs meant
// to be sound, have nothing to point out.
TEST(DiagnosticsTest, SampleProgramsAreClean) {
  // These golden programs show on purpose what the loader skips.
  const std::set<std::string> unsound = {"lines.txt", "operators.txt"};
  // Counts the programs really examined, for the check after the loops.
  int checked = 0;
  for (const char* folder : {VARNOCK_EXAMPLES, VARNOCK_GOLDEN}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::filesystem::path& path = entry.path();
      // CMakeLists.txt has the same extension as the programs and has to be left out by name. The
      // unsound programs are matched by file name alone, so a file of that name is passed over in
      // either folder.
      if (path.extension() != ".txt" || path.filename() == "CMakeLists.txt" ||
          unsound.contains(path.filename().string())) {
        continue;
      }
      EXPECT_EQ(Describe(DiagnoseProgram(ReadLines(path))), "no findings\n")
          << path;
      ++checked;
    }
  }
  // Guards against passing with nothing checked, for instance when a folder is empty or the filter
  // above lets too little through.
  EXPECT_GE(checked, 7);
}

// Sound programs written in every way the language allows.
TEST(DiagnosticsTest, SoundStatementsAreClean) {
  const Lines body = {
      R"(20 REM "GO TO 30")",
      R"(30 REM "PRINTX")",
      R"(40 REM "FORI=1TO3")",
      R"(50 REM "NEXTI")",
      R"(60 REM "IFX>3THEN20")",
      R"(70 REM " REM a remark with any words")",
      R"(80 REM "PLAY 1a3B")",
      R"(90 REM "IF X THEN Y")",
      R"(100 REM "GOTO 0")",
      R"(110 REM "PRINT 0x1F + 017 - 0")",
      R"(120 REM "A = NOT B OR C AND D")",
      R"x(130 REM "LT 15 + RANDOM(25)")x",
      R"(140 REM "SETXY -10, 20")",
      R"(150 REM "IF (A = 1) AND (B <> 2) THEN 20")",
      R"(160 REM "PRINT A >= B <= C")",
      R"(170 REM "PRINT SIN(90) + COS(0) + COMPASS + COLOR3 + RECO")",
      R"(180 REM "PRINT HOUR * 60 + MINUTE + SECOND + JK0 + JKX")",
      R"(190 REM "MOTOR -100, 100")",
      R"(200 REM "FD 50" ; a comment after the statement)",
      R"x(210 REM "FD (X)")x",
      R"(220 REM "GOSUB 20")",
      R"(230 REM "VIDIZAV")",
  };
  EXPECT_EQ(Describe(DiagnoseProgram(WithHeader(body))), "no findings\n");
  // An empty program and one of blank lines have nothing to point out, whereas a text holding just
  // a comment is told that it has no header, as the CommentsOnly row shows.
  EXPECT_EQ(Describe(DiagnoseProgram({})), "no findings\n");
  EXPECT_EQ(Describe(DiagnoseProgram({"", "  ", "\t"})), "no findings\n");
}

// Each statement's example is read as written.
TEST(DiagnosticsTest, EveryStatementsExampleIsSound) {
  // Goes through the interpreter's own table, so a statement added there is tested without a
  // change here, as long as its example jumps to a line the program below provides.
  for (const StatementRule& rule : Interpreter::kStatements) {
    if (rule.keyword == "REM") continue;  // a statement line may not hold it
    // The examples jump to lines 20, 60 and 100 and loop on I.
    const Lines program =
        WithHeader({"20 REM \"" + std::string(rule.example) + "\"",
                    R"(30 REM "FOR I = 1 TO 2")", R"(40 REM "NEXT I")",
                    R"(60 REM "END")", R"(100 REM "RETURN")"});
    EXPECT_EQ(Describe(DiagnoseProgram(program)), "no findings\n")
        << rule.keyword;
  }
}

// Run starts exactly when the diagnostics find the header in its place.
TEST(DiagnosticsTest, HeaderFindingsAgreeWithRun) {
  // The rows do not say which programs start; the test asks only that both sides agree. An empty
  // program cannot be a row: it yields no finding, yet Run refuses it, and the failure message
  // needs a last line to show.
  const std::vector<Lines> programs = {
      {kHeader},
      {R"(0 REM "VIDIZAV")", R"(5 REM "FD 5")"},
      {"; comment", R"(-5 REM "FD 5")", kHeader},
      {R"(10 REM " VIDIZAV ")"},
      {R"(5 REM "FD 5")", kHeader},
      {R"(10 REM "vidizav")"},
      {R"(10 REM "VIDIZAV 2")"},
      {R"(10 rem "VIDIZAV")"},
      {R"(REM "VIDIZAV")"},
      {R"(20 REM "FD 5")"},
      {"; only a comment"},
  };
  for (const Lines& lines : programs) {
    // Built anew for each program, so that a run started by one row is not still going when the
    // next row calls Run.
    RecordingDevice device;
    NullMessageSink messages;
    Interpreter interpreter(device, messages);
    bool header_finding = false;
    for (const Finding& f : DiagnoseProgram(lines)) {
      // Either kind means that Run must refuse the program. Other findings are ignored, because a
      // program with a slip further down still starts.
      header_finding =
          header_finding || f.kind == kNoHeader || f.kind == kHeaderNotFirst;
    }
    EXPECT_EQ(interpreter.Run(lines), !header_finding) << lines.back();
  }
}

// Where the warnings say the run goes, it goes.
TEST(DiagnosticsTest, JumpWarningsAgreeWithTheRun) {
  const Lines program = WithHeader({
      R"(20 REM "GOTO 25")",   // goes on at 30
      R"(30 REM "GOSUB 45")",  // goes on at 50
      R"(40 REM "END")", R"(50 REM "PRINT 1")",
      R"(40000 REM "PRINT 2")",  // counts as -25536; goes on at 10
  });
  // Joins the messages alone, without their places, and compares them whole, so both their wording
  // and their order are fixed.
  std::string said;
  for (const Finding& f : DiagnoseProgram(program)) said += f.message + "\n";
  EXPECT_EQ(said,
            "Line 25 does not exist: the jump goes on at line 30\n"
            "Line 45 does not exist: the jump goes on at line 50\n"
            "Line numbers go up to 32767: 40000 counts as -25536, so after "
            "this line the program goes on at line 10\n");
  RecordingDevice device;
  NullMessageSink messages;
  Interpreter interpreter(device, messages);
  std::vector<int> ran;
  // The observer receives the line as a 16-bit number, which is why the line written as 40000 is
  // recorded as -25536.
  interpreter.set_statement_observer(
      [&ran](int16_t line, std::string_view) { ran.push_back(line); });
  ASSERT_TRUE(interpreter.Run(program));
  // The program has no way to end, as its last line leads back to the first, so the loop is cut
  // after eight ticks: one full round of five statements and three more.
  for (int tick = 0; tick < 8 && interpreter.running(); ++tick) {
    interpreter.StepProgram();
  }
  EXPECT_EQ(ran, (std::vector<int>{10, 20, 30, 50, -25536, 10, 20, 30}));
}

// Findings come sorted, and columns count the line's characters, with the
// doubled quotes and two-character operators as written.
TEST(DiagnosticsTest, FindingsAreSortedAndPlacedOnTheText) {
  // The two blanks in front of 30 count as columns, which puts the opening quote at 10 and IF at
  // 11. With both pairs of doubled quotes counted as written, ""B"" fills columns 19 to 23 and 999
  // starts at 30.
  const Lines program = WithHeader({
      R"(  30 REM "IF A <> ""B"" THEN 999" ; note)",
      R"(20 REM "print x")",
  });
  EXPECT_EQ(Describe(DiagnoseProgram(program)),
            "2:19+5 error: Text in quotes does not work here: statements work "
            "only with numbers\n"
            "2:30+3 warning: Line 999 does not exist: the program ends here "
            "when it jumps\n"
            "3:1+2 warning: Line 20 comes after line 30 in the text, so the "
            "program never gets here: put the lines in order\n"
            "3:9+5 error: Keywords must be written in capitals: print → "
            "PRINT\n"
            "3:15+1 error: Variables must be written in capitals: x → X\n");
}

}  // namespace
}  // namespace varnock
