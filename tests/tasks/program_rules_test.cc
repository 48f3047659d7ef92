/*
 * Checks that a task's rules on a program's text are reported as sentences, and which words a rule
 * may name. CheckProgramRules takes the rules and the program's lines and returns one sentence for
 * each breach, or an empty list when the rules are kept. RuleWord and RuleWordHint work on a
 * single word without a program: the first gives its accepted spelling or nothing, the second
 * explains a word that was refused.
 */
#include "tasks/program_rules.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Eight numbered lines and one comment, so a limit of 8 is kept and a limit of 7 is broken.
const std::vector<std::string> kSquare = {
    R"(10 REM "VIDIZAV")",
    R"(20 REM "FOR K = 1 TO 4")",
    R"(30 REM "FD 50")",
    R"(40 REM "RT 90")",
    R"(50 REM "NEXT K")",
    R"(60 REM "A = 5")",
    R"(70 REM "GOTO 80")",
    R"(80 REM "END")",
    "; a comment line is no program line"};

TEST(ProgramRulesTest, ReportsEachBreachInWords) {
  struct Case {
    const char* name;
    // The braces give the forbidden words, the required words and the most lines allowed, in that
    // order; 0 sets no limit.
    ProgramRules rules;
    std::vector<std::string> breaches;
  } cases[] = {
      {"no rules", {}, {}},
      {"forbidden, in any case",
       {{"goto"}, {}, 0},
       {"line 70 uses GOTO, which this task forbids"}},
      {"required and present", {{}, {"FOR", "NEXT"}, 0}, {}},
      {"required and missing",
       {{}, {"GOSUB"}, 0},
       {"the program must use GOSUB"}},
      {"an assignment is no statement",
       {{}, {"A"}, 0},
       {"the program must use A"}},
      {"most lines: the header counts, comments do not", {{}, {}, 8}, {}},
      {"one line too many",
       {{}, {}, 7},
       {"the program has 8 lines, at most 7 allowed"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckProgramRules(c.rules, kSquare), c.breaches) << c.name;
  }
}

// Rules name what a line runs as the executor reads it: the functions,
// sensors and operators inside its expressions as well as its keyword, and
// nothing in a comment or a tune.
TEST(ProgramRulesTest, RulesSeeFunctionsSensorsAndOperatorsInsideLines) {
  const std::vector<std::string> dice = {
      R"(10 REM "VIDIZAV")",
      R"x(20 REM "D = RANDOM(6) + 1")x",
      R"(30 REM "IF (COMPASS > 80) AND NOT JK1 THEN 50")",
      R"(40 REM "PRINT COLOR4")",
      R"(50 REM "PLAY 1333")   ; RECO and SIN in a comment are not run)",
      R"x(60 REM "GOTO 20 + 10 * (D OR 0)")x",
  };
  struct Case {
    const char* name;
    ProgramRules rules;
    std::vector<std::string> breaches;
  } cases[] = {
      {"a function in an assignment",
       {{}, {"RANDOM", "COMPASS", "JK1", "COLOR4"}, 0},
       {}},
      {"operators in a condition and a jump",
       {{}, {"AND", "NOT", "OR"}, 0},
       {}},
      {"a function forbidden",
       {{"RANDOM"}, {}, 0},
       {"line 20 uses RANDOM, which this task forbids"}},
      {"each line that uses a word, once",
       {{"AND", "OR", "IF"}, {}, 0},
       {"line 30 uses IF, which this task forbids",
        "line 30 uses AND, which this task forbids",
        "line 60 uses OR, which this task forbids"}},
      {"the sensor that is read, not its neighbour",
       {{}, {"COLOR3"}, 0},
       {"the program must use COLOR3"}},
      {"not in a comment or the notes of a tune",
       {{}, {"RECO", "SIN"}, 0},
       {"the program must use RECO", "the program must use SIN"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckProgramRules(c.rules, dice), c.breaches) << c.name;
  }
}

TEST(ProgramRulesTest, ARuleWordIsOneTheLanguageHas) {
  // Lower case is accepted and comes back in capitals.
  EXPECT_EQ(RuleWord("random"), "RANDOM");
  EXPECT_EQ(RuleWord("JK1"), "JK1");
  EXPECT_EQ(RuleWord("NOT"), "NOT");
  EXPECT_EQ(RuleWord("GOSUB"), "GOSUB");
  // A word no line can run, or one the simulated car lacks.
  for (const char* word :
       {"XYZ", "FORWARD", "THEN", "TO", "REM", "A", "PORT", "COLOR", ""}) {
    EXPECT_EQ(RuleWord(word), std::nullopt) << word;
  }
  EXPECT_EQ(RuleWordHint("THEN"), "THEN is written with IF: name IF");
  // FORWARD has no advice of its own, unlike THEN, so its hint lists the words a rule can use, and
  // a sample from several groups is looked for.
  const std::string hint = RuleWordHint("FORWARD");
  for (const char* listed :
       {"(BK, BKX,", "COMPASS", "RANDOM", "(AND, NOT, OR)"}) {
    EXPECT_NE(hint.find(listed), std::string::npos) << hint;
  }
}

}  // namespace
}  // namespace varnock
