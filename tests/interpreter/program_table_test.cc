/*
 * Follows program text on its way to execution. ParseProgramLine checks a source line and finds
 * its number and quoted statement, RewriteStatement shortens the statement to the form that is
 * executed, and LoadProgramTable does this for a whole program, one row per line. FindLine then
 * looks up a row by line number and copies its statement into a StatementBuffer. Rows stay in text
 * order even when their numbers do not ascend, and the lookup tests rest on that.
 */
#include "interpreter/program_table.h"

#include <gtest/gtest.h>

#include <random>

namespace varnock {
namespace {

// One source line and the result expected for it. The number and quoted fields are compared only
// for accepted lines, so the 0 and "" in the other cases say nothing about what the parser returns
// there.
struct LineCase {
  const char* line;
  LineCheck code;
  int32_t number;
  const char* quoted;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside LineCase; a
// failing case is then shown by its line instead of its raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.line; }

class ParseProgramLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ParseProgramLineTest, ChecksTheLine) {
  const LineCase& c = GetParam();
  const ParsedLine parsed = ParseProgramLine(c.line);
  EXPECT_EQ(parsed.code, c.code) << c.line;
  if (c.code == LineCheck::kAccepted) {
    EXPECT_EQ(parsed.number, c.number) << c.line;
    EXPECT_EQ(parsed.quoted, c.quoted) << c.line;
  }
}

// Length comes first, then the field count, and either failure settles the code: "12345678" also
// lacks fields, yet gives kTooShort. The later checks let one another overwrite the code. Fields
// part at blanks, tabs and semicolons, except inside the quotes, so "FD;5" stays whole. Numbers
// are 32 bits wide: 70000 passes and 2147483648, one above the maximum, does not. A hex number may
// start with $, 0x or X, so $1F is 31.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseProgramLineTest,
    testing::Values(
        LineCase{R"(20 REM "FD 50")", LineCheck::kAccepted, 20, R"("FD 50")"},
        LineCase{R"(10 REM "VIDIZAV")", LineCheck::kAccepted, 10,
                 R"("VIDIZAV")"},
        // The shortest acceptable line has 9 characters.
        LineCase{R"(1 REM "X")", LineCheck::kAccepted, 1, R"("X")"},
        LineCase{R"(1 REM "")", LineCheck::kTooShort, 0, ""},
        LineCase{R"(10 REM "")", LineCheck::kNotQuoted, 0, ""},
        LineCase{"12345678", LineCheck::kTooShort, 0, ""},
        LineCase{"", LineCheck::kTooShort, 0, ""},
        LineCase{"123456789", LineCheck::kTooFewFields, 0, ""},
        LineCase{"10    REM   ", LineCheck::kTooFewFields, 0, ""},
        LineCase{"\t10\tREM\t\"FD 5\"", LineCheck::kAccepted, 10, R"("FD 5")"},
        LineCase{R"(10;REM;"FD 5")", LineCheck::kAccepted, 10, R"("FD 5")"},
        LineCase{R"(10 rem "FD 50")", LineCheck::kNoRem, 0, ""},
        LineCase{R"(10 REMARK "FD 50")", LineCheck::kAccepted, 10,
                 R"("FD 50")"},
        LineCase{R"(10 REM 'FD 50')", LineCheck::kNotQuoted, 0, ""},
        LineCase{R"(10 REM "FD 50"x)", LineCheck::kNotQuoted, 0, ""},
        LineCase{R"(10 REM "FD 50)", LineCheck::kNotQuoted, 0, ""},
        LineCase{R"(10 REM FD50 x)", LineCheck::kNotQuoted, 0, ""},
        LineCase{R"(10 REM "REM hello")", LineCheck::kCommentStatement, 0, ""},
        LineCase{R"(10 REM "A""B")", LineCheck::kAccepted, 10, R"("A""B")"},
        LineCase{R"(10 REM "A"B")", LineCheck::kNotQuoted, 0, ""},
        // Fields after the third, or a comment after the quote, are ignored.
        LineCase{R"(10 REM "FD 5" extra)", LineCheck::kAccepted, 10,
                 R"("FD 5")"},
        LineCase{R"(10 REM "FD 5";comment)", LineCheck::kAccepted, 10,
                 R"("FD 5")"},
        LineCase{R"(10 REM "FD;5")", LineCheck::kAccepted, 10, R"("FD;5")"},
        // Line numbers: sign, hex prefixes, range.
        LineCase{R"(-1 REM "FD 5")", LineCheck::kAccepted, -1, R"("FD 5")"},
        LineCase{R"(+7 REM "FD 5")", LineCheck::kAccepted, 7, R"("FD 5")"},
        LineCase{R"($1F REM "FD 5")", LineCheck::kAccepted, 31, R"("FD 5")"},
        LineCase{R"(0x10 REM "FD 5")", LineCheck::kAccepted, 16, R"("FD 5")"},
        LineCase{R"(X10 REM "FD 5")", LineCheck::kAccepted, 16, R"("FD 5")"},
        LineCase{R"(70000 REM "FD 5")", LineCheck::kAccepted, 70000,
                 R"("FD 5")"},
        LineCase{R"(2147483648 REM "FD 5")", LineCheck::kBadNumber, 0, ""},
        LineCase{R"(1O REM "FD 5")", LineCheck::kBadNumber, 0, ""},
        // The last failing check decides the code.
        LineCase{R"(ab rem "REM")", LineCheck::kCommentStatement, 0, ""},
        LineCase{R"(ab rem 'x')", LineCheck::kNotQuoted, 0, ""}));

struct RewriteCase {
  const char* statement;
  const char* executable;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.statement; }

class RewriteStatementTest : public testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteStatementTest, GivesExecutableForm) {
  EXPECT_EQ(RewriteStatement(GetParam().statement), GetParam().executable);
}

// Blanks vanish, and operators shrink to one character: <> to #, >= to !, <= to $, AND to }, OR to
// | and NOT to ~. Operator words are recognised before the blanks go, so "O R" becomes plain OR.
// The OR inside FOR, PORT, MOTOR and COLOR and the AND inside RANDOM stay as they are. Lower-case
// words and the reversed signs =<, => and >< are left alone. The Z spellings in the row before the
// last come out as the ordinary words.
INSTANTIATE_TEST_SUITE_P(
    Statements, RewriteStatementTest,
    testing::Values(
        RewriteCase{"IF A <> 5 AND B >= 2 THEN 100", "IFA#5}B!2THEN100"},
        RewriteCase{"FOR I = 1 TO 10", "FORI=1TO10"},
        RewriteCase{"SETXY 10, 20", "SETXY10,20"},
        RewriteCase{"COLOR3 OR COLOR4", "COLOR3|COLOR4"},
        RewriteCase{"MOTOR 1,2", "MOTOR1,2"},
        RewriteCase{"A = PORT1 OR NOT B", "A=PORT1|~B"},
        RewriteCase{"X = RANDOM(6) AND 3", "X=RANDOM(6)}3"},
        RewriteCase{"A = B <= C", "A=B$C"}, RewriteCase{"A = O R", "A=OR"},
        RewriteCase{"A = 1 or 2 and not 3", "A=1or2andnot3"},
        RewriteCase{"A = B =< C => D >< E", "A=B=<C=>D><E"},
        RewriteCase{"FZR PZRT MOTZR COLZR RAZDOM", "FORPORTMOTORCOLORRANDOM"},
        RewriteCase{"\tPRINT\t7 ", "PRINT7"}));

// A sign or word made one character stands where its first character was
// written; blanks leave no trace.
TEST(RewriteStatementTest, TellsWhereEachCharacterWasWritten) {
  // Each origin is an index into the statement as written. In the first case "<>" starts at 5 and
  // AND at 10, so # and } carry 5 and 10, and the B after them carries 14. In the last case the
  // blank parts COL from OR3, so OR counts as the operator at 4.
  const struct {
    std::string_view statement;
    std::vector<std::size_t> origins;
  } cases[] = {
      {"IF A <> 5 AND B", {0, 1, 3, 5, 8, 10, 14}},
      {"A = NOT B OR 2", {0, 2, 4, 8, 10, 13}},
      {"FZR  X >= 1", {0, 1, 2, 5, 7, 10}},
      {"COL OR3", {0, 1, 2, 4, 6}},
  };
  for (const auto& c : cases) {
    std::vector<std::size_t> origins;
    const std::string executable = RewriteStatement(c.statement, &origins);
    // Asking for the origins must not change the text.
    EXPECT_EQ(executable, RewriteStatement(c.statement));
    EXPECT_EQ(origins, c.origins) << c.statement;
  }
}

// A rejected line still takes up a row, so row i belongs to source line i. Its number is -1 and
// both of its texts are "*ERROR*".
TEST(LoadProgramTableTest, OneRowPerLineAndRejectedRowsMarked) {
  const ProgramTable table = LoadProgramTable(
      {R"(10 REM "VIDIZAV")", "junk", R"(20 REM "FD 50")", ""});
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].LineNumber, 10);
  EXPECT_EQ(table[0].StatementText, "VIDIZAV");
  EXPECT_EQ(table[1].LineNumber, -1);
  EXPECT_EQ(table[1].SourceText, "*ERROR*");
  EXPECT_EQ(table[1].StatementText, "*ERROR*");
  EXPECT_EQ(table[2].LineNumber, 20);
  // SourceText keeps the quotes and blanks as written; StatementText is the rewritten form without
  // them.
  EXPECT_EQ(table[2].SourceText, R"("FD 50")");
  EXPECT_EQ(table[2].StatementText, "FD50");
  EXPECT_EQ(table[3].LineNumber, -1);
  EXPECT_TRUE(LoadProgramTable({}).empty());
}

TEST(LoadProgramTableTest, DoubledQuotesAreUndoubledInTheStatement) {
  const ProgramTable table = LoadProgramTable({R"(10 REM "A""B")"});
  EXPECT_EQ(table[0].StatementText, "A\"B");
  EXPECT_EQ(table[0].SourceText, R"("A""B")");
}

// The first row in the text that reaches the target wins, not the nearest number: for 11 the
// answer is 30, although 20 is closer, because the row for 30 comes first.
TEST(FindLineTest, FindsFirstRowInTextOrderAtOrAboveTarget) {
  const ProgramTable table =
      LoadProgramTable({R"(10 REM "A=1")", "bad line here", R"(30 REM "A=3")",
                        R"(20 REM "A=2")"});
  StatementBuffer buffer;
  struct {
    int16_t target;
    int32_t found;
    const char* text;
  } cases[] = {{0, 10, "A=1"},  {10, 10, "A=1"}, {11, 30, "A=3"},
               {21, 30, "A=3"}, {30, 30, "A=3"}, {-5, 10, "A=1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FindLine(table, c.target, buffer), c.found) << c.target;
    EXPECT_EQ(buffer.Text(), c.text) << c.target;
  }
  // A search that finds nothing returns -1 and leaves the buffer's text as it was.
  buffer.Assign("KEEP");
  EXPECT_EQ(FindLine(table, 31, buffer), -1);
  EXPECT_EQ(buffer.Text(), "KEEP");
  EXPECT_EQ(FindLine({}, 0, buffer), -1);
}

TEST(FindLineTest, RejectedRowsAreFoundOnlyForNegativeTargets) {
  const ProgramTable table = LoadProgramTable({"bad", R"(5 REM "A=1")"});
  StatementBuffer buffer;
  EXPECT_EQ(FindLine(table, 0, buffer), 5);
  // The -1 here is the number of the rejected row, not a miss; the text copied into the buffer
  // tells the two apart.
  EXPECT_EQ(FindLine(table, -1, buffer), -1);
  EXPECT_EQ(buffer.Text(), "*ERROR*");
}

// The index finds what a scan of the rows in text order finds, for tables
// with duplicate, negative, unordered and rejected line numbers.
TEST(FindLineTest, IndexAgreesWithAScanInTextOrder) {
  // The fixed seed gives the same tables on each run, so a failing round can be repeated.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> number(-6, 12);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> lines;
    // Runs from 0 to 8 lines, so empty tables are tried too.
    const int count = round % 9;
    for (int i = 0; i < count; ++i) {
      // Twelve is turned into a line that fails to parse; the numbers from -6 to 11 are used as
      // they are. Up to eight draws from so small a range often repeat a number.
      const int n = number(random);
      lines.push_back(n == 12 ? "not a program line"
                              : std::to_string(n) +
                                    " REM \"A=" + std::to_string(i) + "\"");
    }
    const ProgramTable table = LoadProgramTable(lines);
    // The targets go past both ends: -8 is below each row's number, and from 12 on no row can
    // match.
    for (int16_t target = -8; target <= 14; ++target) {
      int expected = -1;
      for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].LineNumber >= target) {
          expected = static_cast<int>(i);
          break;
        }
      }
      // Compares row indexes, because line numbers could not tell which of two duplicates was
      // found.
      ASSERT_EQ(table.FirstRowAtOrAbove(target), expected)
          << "round " << round << " target " << target;
    }
  }
}

// The table keeps the full 202 characters (2 for "A=" and 200 digits); the cut comes when FindLine
// copies them into the buffer.
TEST(FindLineTest, CutsLongStatementsTo128Characters) {
  const std::string statement = "A=" + std::string(200, '1');
  const ProgramTable table = LoadProgramTable({"10 REM \"" + statement + "\""});
  EXPECT_EQ(table[0].StatementText.size(), 202u);
  StatementBuffer buffer;
  // Filling the buffer with Z first makes characters left over from an earlier statement show up
  // in the comparison.
  buffer.Assign(std::string(128, 'Z'));
  ASSERT_EQ(FindLine(table, 0, buffer), 10);
  EXPECT_EQ(buffer.Text(), statement.substr(0, 128));
  EXPECT_EQ(buffer.At(128), '\0');
}

}  // namespace
}  // namespace varnock
