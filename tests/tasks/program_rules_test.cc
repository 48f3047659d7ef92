/*
 * Checks the rules on a program's text, which are judged without running it. Each case hands
 * CheckProgramRules one set of rules and the same square-drawing program, and compares the full
 * list of breach messages, order included.
 */
#include "tasks/program_rules.h"

#include <gtest/gtest.h>

namespace varnock {
namespace {

// Eight numbered lines, header included, and one comment: a limit of 8 passes and 7 fails.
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
    // Filled in the order forbidden words, required words, most lines; 0 sets no limit.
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

}  // namespace
}  // namespace varnock
