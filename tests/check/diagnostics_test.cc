#include "check/diagnostics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check/diagnostic_text.h"
#include "check_test_support.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_text.h"
#include "interpreter/tracing_device.h"
#include "test_devices.h"

namespace varnock {
namespace {

using enum FindingKind;
using check_test::Describe;
using check_test::kHeader;
using check_test::Lines;
using check_test::WithHeader;

Lines ReadLines(const std::filesystem::path& path) {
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
  int checked = 0;
  // The course's solutions and its wrong programs run as their pupils meant.
  for (const std::string& folder :
       {std::string(VARNOCK_EXAMPLES), std::string(VARNOCK_GOLDEN),
        std::string(VARNOCK_EXAMPLES) + "/tasks/solutions",
        std::string(VARNOCK_EXAMPLES) + "/tasks/wrong"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::filesystem::path& path = entry.path();
      if (path.extension() != ".txt" || path.filename() == "CMakeLists.txt" ||
          unsound.contains(path.filename().string())) {
        continue;
      }
      EXPECT_EQ(Describe(DiagnoseProgram(ReadLines(path))), "no findings\n")
          << path;
      ++checked;
    }
  }
  EXPECT_GE(checked, 34);
}

// Sound programs written in every way the language allows.
TEST(DiagnosticsTest, SoundStatementsAreClean) {
  const Lines body = {
      R"(11 REM "B = 1")",
      R"(12 REM "C = 2")",
      R"(13 REM "D = 3")",
      R"(14 REM "X = 4")",
      R"(15 REM "Y = 20")",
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
      R"x(240 REM "MOTOR(100,100)")x",
      R"x(250 REM "SETXY (X + 1), (Y)")x",
      // A function without brackets of its own, inside brackets.
      R"x(260 REM "IF (JK1) AND (COLOR4) THEN 20")x",
      R"x(270 REM "PRINT (COMPASS) + (RECO)")x",
  };
  std::string errors;
  for (const Finding& f : DiagnoseProgram(WithHeader(body))) {
    // Only the blank in GO TO earns a hint.
    if (f.kind != kWordSplit) errors += Describe({f});
  }
  EXPECT_EQ(errors, "");
  EXPECT_EQ(Describe(DiagnoseProgram({})), "no findings\n");
  EXPECT_EQ(Describe(DiagnoseProgram({"", "  ", "\t"})), "no findings\n");
}

// Each statement's example is read as written.
TEST(DiagnosticsTest, EveryStatementsExampleIsSound) {
  for (const StatementRule& rule : Interpreter::kStatements) {
    if (rule.keyword == "REM") continue;  // a statement line may not hold it
    // The examples jump to lines 20, 60 and 100 and loop on I.
    const Lines program = WithHeader(
        {"20 REM \"" + std::string(rule.example) + "\"", R"(25 REM "X = 1")",
         R"(30 REM "FOR I = 1 TO 2")", R"(40 REM "NEXT I")", R"(60 REM "END")",
         R"(100 REM "RETURN")"});
    std::vector<Finding> on_its_line;
    for (const Finding& f : DiagnoseProgram(program)) {
      if (f.line == 2) on_its_line.push_back(f);
    }
    EXPECT_EQ(Describe(on_its_line), "no findings\n") << rule.keyword;
  }
}

// The programs of the guide have nothing to point out either.
TEST(DiagnosticsTest, GuideProgramsAreClean) {
  std::ifstream in(VARNOCK_README);
  std::stringstream text;
  text << in.rdbuf();
  const std::string guide = text.str();
  int checked = 0;
  for (std::size_t at = guide.find("```\n10 REM \"VIDIZAV\"");
       at != std::string::npos;
       at = guide.find("```\n10 REM \"VIDIZAV\"", at + 1)) {
    const std::size_t begin = at + 4;
    const std::string program =
        guide.substr(begin, guide.find("```", begin) - begin);
    EXPECT_EQ(Describe(DiagnoseProgram(SplitProgramText(program))),
              "no findings\n")
        << program;
    ++checked;
  }
  EXPECT_GE(checked, 2);
}

// A blank the robot leaves out changes nothing it does, so sound lines with
// a blank at any place that keeps their reading get no error: at most the
// hint to close the gap.
TEST(DiagnosticsTest, BlanksTheRobotLeavesOutAreNoErrors) {
  const Lines statements = {"GOSUB 100",
                            "IF JK1 THEN 20",
                            "PRINT COLOR3 + JKX",
                            "SETPC 12",
                            "FOR I = 1 TO 3",
                            "NEXT I",
                            "IF (COMPASS > 80) AND (COMPASS < 100) THEN 20",
                            "PRINT RANDOM(5)",
                            "VOICEX 5",
                            "MOTOR 100, -100",
                            "WAIT 10",
                            "PRINT SIN(90) - COS(45)",
                            "IF A <> 3 THEN 20",
                            "IF A >= 3 THEN 20",
                            "A = NOT B OR C AND D",
                            "PLAY 1333538A",
                            "SETXY 10, -20",
                            "LT 15 + RANDOM(25)",
                            "PRINT 0x1F",
                            "PRINT HOUR * 60 + MINUTE",
                            "IF JKX = 63 THEN 20",
                            "KEY 2",
                            "LED 5",
                            "SETBG 1",
                            "SETW 3",
                            "PRINT COMPASS",
                            "PRINT RECO",
                            "FDX",
                            "RTX",
                            "STX",
                            "PD",
                            "PU",
                            "CLOCK",
                            "END",
                            "RETURN",
                            "PRINT -A",
                            "GOTO 20",
                            "X = X + 1"};
  int variants = 0;
  for (const std::string& statement : statements) {
    for (std::size_t i = 1; i < statement.size(); ++i) {
      const std::string split =
          statement.substr(0, i) + " " + statement.substr(i);
      // OR inside COLOR, AND inside RANDOM: such a blank does change it.
      if (RewriteStatement(split) != RewriteStatement(statement)) continue;
      const Lines program =
          WithHeader({"20 REM \"" + split + "\"", R"(30 REM "GOTO 20")",
                      R"(100 REM "RETURN")"});
      for (const Finding& f : DiagnoseProgram(program)) {
        EXPECT_NE(f.severity, Severity::kError) << split << ": " << f.message;
      }
      ++variants;
    }
  }
  EXPECT_GT(variants, 50);
}

// Columns count characters, not bytes, and messages hold whole characters:
// from a UTF-8 line, and from a line of one byte a character.
TEST(DiagnosticsTest, ColumnsCountCharactersAndMessagesAreWhole) {
  const std::vector<Finding> utf8 =
      DiagnoseProgram(WithHeader({"20 REM \"PRINT \u00E9\" ; \u00E9"}));
  ASSERT_EQ(utf8.size(), 1u) << Describe(utf8);
  EXPECT_EQ(utf8[0].column, 15);
  EXPECT_EQ(utf8[0].length, 1);
  EXPECT_EQ(utf8[0].byte_column, 15);
  EXPECT_EQ(utf8[0].byte_length, 2);
  EXPECT_NE(utf8[0].message.find("character é:"), std::string::npos)
      << utf8[0].message;
  // The en dash: column 14 in characters, 15 in bytes.
  const std::vector<Finding> dash =
      DiagnoseProgram(WithHeader({"20 REM \"\u00E9 FD \u201350\""}));
  bool found = false;
  for (const Finding& f : dash) {
    if (f.kind != kDash) continue;
    found = true;
    EXPECT_EQ(f.column, 14);
    EXPECT_EQ(f.byte_column, 15);
    EXPECT_EQ(f.message.substr(0, 3), "\u2013");
  }
  EXPECT_TRUE(found) << Describe(dash);
  // A Latin-1 byte is one character, and the message says it in UTF-8.
  const std::vector<Finding> latin =
      DiagnoseProgram(WithHeader({"20 REM \"PRINT \xE9\""}));
  ASSERT_EQ(latin.size(), 1u) << Describe(latin);
  EXPECT_EQ(latin[0].column, 15);
  EXPECT_NE(latin[0].message.find("é"), std::string::npos) << latin[0].message;
  for (const std::vector<Finding>* findings : {&utf8, &dash, &latin}) {
    for (const Finding& f : *findings) {
      EXPECT_EQ(ValidUtf8(f.message), f.message);
    }
  }
}

// Run starts exactly when the diagnostics find the header in its place.
TEST(DiagnosticsTest, HeaderFindingsAgreeWithRun) {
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
    RecordingDevice device;
    NullMessageSink messages;
    Interpreter interpreter(device, messages);
    bool header_finding = false;
    for (const Finding& f : DiagnoseProgram(lines)) {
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
  ASSERT_TRUE(interpreter.Run(program));
  for (int tick = 0; tick < 8 && interpreter.running(); ++tick) {
    interpreter.StepProgram();
    if (const auto& statement = interpreter.stepped_statement()) {
      ran.push_back(statement->line);
    }
  }
  EXPECT_EQ(ran, (std::vector<int>{10, 20, 30, 50, -25536, 10, 20, 30}));
}

// Findings come sorted, and columns count the line's characters, with the
// doubled quotes and two-character operators as written.
TEST(DiagnosticsTest, FindingsAreSortedAndPlacedOnTheText) {
  const Lines program = WithHeader({
      R"(  30 REM "IF A <> ""B"" THEN 999" ; note)",
      R"(20 REM "print x")",
  });
  EXPECT_EQ(Describe(DiagnoseProgram(program)),
            "2:14+1 warning: A is never given a number, so it is always 0: "
            "set it first, like A = 5\n"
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
