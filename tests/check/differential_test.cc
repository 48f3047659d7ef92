#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "statement_oracle.h"

namespace varnock {
namespace {

// Up to most pieces drawn at random, each followed by a blank one time in
// blank_one_in.
std::string Joined(const std::vector<std::string>& pieces, unsigned most,
                   unsigned blank_one_in, std::mt19937& random) {
  std::string joined;
  const auto count = random() % most + 1;
  for (unsigned p = 0; p < count; ++p) {
    joined += pieces[random() % pieces.size()];
    if (random() % blank_one_in == 0) joined += ' ';
  }
  return joined;
}

// Statements put together from the pieces pupils write, with blanks where
// they fall, small letters and stray signs: for every one the checker's
// errors, the plain rule of RunsAsWritten and the executor agree.
TEST(DifferentialTest, CheckerAgreesWithTheExecutorOnGeneratedLines) {
  const std::vector<std::string> pieces = {
      "FD",    "BK",     "LT",    "RT",    "FDX",    "STX",     "FOR",
      "TO",    "NEXT",   "GOTO",  "GOSUB", "GO",     "RETURN",  "IF",
      "THEN",  "ELSE",   "PLAY",  "PRINT", "SETXY",  "MOTOR",   "WAIT",
      "CLOCK", "LED",    "KEY",   "SETPC", "SETW",   "VOICEX",  "END",
      "PU",    "PD",     "REM",   "SIN(",  "COS",    "RANDOM",  "RANDOM(",
      "JK",    "JK1",    "JKX",   "COLOR", "COLOR4", "COMPASS", "SECOND",
      "RECO",  "A",      "I",     "X",     "=",      "<>",      "<",
      ">",     ">=",     "=>",    "!=",    "==",     "+",       "-",
      "*",     "/",      "AND",   "OR",    "NOT",    "(",       ")",
      ",",     "0",      "7",     "08",    "050",    "0x1F",    "40000",
      "99",    " ",      " ",     "  ",    "print",  "x",       "STEP",
      "@",     "'",      "\"",    "]",     "\u2013", "\u00A0",  "\u00E9",
      ":",     ".",      "2O",    "1.5",   "\u2265", "\u00D7",  "\u201C",
      "JK6",   "COLOR6", "50 50", ";",     "0X1F",   "START",   "MIC"};
  // Sound lines, each also with a few random slips.
  const std::vector<std::string> sound = {"FD 50",
                                          "GOSUB 100",
                                          "IF JK1 THEN 20",
                                          "PRINT COLOR3",
                                          "FOR I = 1 TO 3",
                                          "NEXT I",
                                          "MOTOR -100, 50",
                                          "SETXY 10, -20",
                                          "PLAY 1333538A",
                                          "A = NOT B OR 7",
                                          "PRINT SIN(90) * 2",
                                          "LT 15 + RANDOM(25)",
                                          "IF (A = 1) AND (B <> 2) THEN 20",
                                          "VOICEX 105",
                                          "PRINT 0x1F",
                                          "WAIT 10",
                                          "END",
                                          "RETURN",
                                          "FDX",
                                          "PRINT (A + 1) * (B - 2)",
                                          "IF (JK1) AND (COLOR4) THEN 20"};
  std::mt19937 random(25);
  int compared = 0;
  int runs = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string statement;
    if (n % 2 == 0) {
      statement = Joined(pieces, 7, 3, random);
    } else {
      statement = sound[random() % sound.size()];
      for (int slips = static_cast<int>(random() % 3); slips > 0; --slips) {
        const std::size_t at = random() % (statement.size() + 1);
        switch (random() % 3) {
          case 0:
            statement.insert(at, " ");
            break;
          case 1:
            if (at < statement.size()) statement.erase(at, 1);
            break;
          default:
            statement.insert(at, pieces[random() % pieces.size()]);
            break;
        }
      }
    }
    runs += RunsAsWritten(statement) ? 1 : 0;
    const std::string disagreement = Disagreement(statement);
    EXPECT_EQ(disagreement, "") << "statement: " << statement;
    // What the checker offers and claims for the line holds as well.
    const std::string offer = OfferDisagreement(
        {R"(0 REM "VIDIZAV")", "1 REM " + QuoteStatement(statement)});
    EXPECT_EQ(offer, "") << "statement: " << statement;
    if ((!disagreement.empty() || !offer.empty()) && ++compared > 20) break;
  }
  // Both kinds of line are made, many of each.
  EXPECT_GT(runs, 1000);
  EXPECT_LT(runs, 19000);
}

// Whole text lines put together from what pupils type around a statement:
// numbers with letters in them, REM in any case, quotes of every kind,
// bullets, comments and bare statements. Every line the checker offers to
// write loads in its place and has no error, and every claim of what a
// line does is what a run of it shows.
TEST(DifferentialTest, FixesAndClaimsHoldForGeneratedTextLines) {
  const std::vector<std::string> pieces = {"20",
                                           "2 0",
                                           "3O",
                                           "l30",
                                           "1.",
                                           "\u2022",
                                           "-",
                                           "REM",
                                           "rem",
                                           "Rem",
                                           "REM\"",
                                           "\"",
                                           "'",
                                           "''",
                                           "\u201C",
                                           "\u201D",
                                           ";",
                                           "FD 50",
                                           "FD 20;",
                                           "GOTO 40.",
                                           "LEFT 90",
                                           "MOVE 20",
                                           "PEN DOWN",
                                           "REPEAT 4",
                                           "RND(6)",
                                           "COLOUR4",
                                           "x",
                                           "# forward",
                                           "// forward",
                                           "** MAIN PART **",
                                           "robot contest",
                                           "SETXY 10; 20",
                                           "A = 3 x 4",
                                           "IF 5 < A < 10 THEN 30",
                                           "END",
                                           " ",
                                           "  "};
  std::mt19937 random(36);
  int compared = 0;
  int offered = 0;
  for (int n = 0; n < 4000; ++n) {
    const std::string line = Joined(pieces, 6, 2, random);
    const std::vector<std::string> program = {R"(10 REM "VIDIZAV")", line,
                                              R"(30 REM "FD 10")"};
    const std::string offer = OfferDisagreement(program);
    EXPECT_EQ(offer, "") << "line: " << line;
    if (!offer.empty() && ++compared > 20) break;
    for (const Finding& f : DiagnoseProgram(program)) {
      offered += f.fix.empty() ? 0 : 1;
    }
  }
  // Lines to write are offered for many of them.
  EXPECT_GT(offered, 100);
}

}  // namespace
}  // namespace varnock
