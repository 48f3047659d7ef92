#pragma once

// What the checker's tests share: programs with their header, and findings
// written out as one text to compare.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "check/diagnostic_messages.h"
#include "check/diagnostics.h"

namespace varnock::check_test {

using Lines = std::vector<std::string>;

inline constexpr const char* kHeader = R"(10 REM "VIDIZAV")";

inline Lines WithHeader(Lines body) {
  body.insert(body.begin(), kHeader);
  return body;
}

inline std::string Describe(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) {
    text += std::to_string(f.line) + ":" + std::to_string(f.column) + "+" +
            std::to_string(f.length) + " " +
            std::string(SeverityName(f.severity)) + ": " + f.message + "\n";
  }
  return text.empty() ? "no findings\n" : text;
}

// A program and the finding the checker must give for it.
struct FindingCase {
  const char* name;
  Lines lines;  // the whole program text
  int line;     // where the finding stands
  int column;
  FindingKind kind;
  const char* says;       // a key part of its message
  std::size_t count = 1;  // findings in the whole program
  // What no finding on its line may say: a wrong fix or claim once given.
  const char* never_says = "";
};

inline void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.name; }

// The program of c gets the finding of c, where c says, and nothing that c
// says it must not.
inline void ExpectFinding(const FindingCase& c) {
  const std::vector<Finding> findings = DiagnoseProgram(c.lines);
  EXPECT_EQ(findings.size(), c.count) << Describe(findings);
  bool found = false;
  for (const Finding& f : findings) {
    if (f.line == c.line && *c.never_says != '\0') {
      EXPECT_EQ(f.message.find(c.never_says), std::string::npos) << f.message;
    }
    if (f.kind != c.kind) continue;
    found = true;
    EXPECT_EQ(f.line, c.line) << Describe(findings);
    EXPECT_EQ(f.column, c.column) << Describe(findings);
    EXPECT_EQ(f.severity, SeverityOf(c.kind));
    EXPECT_GE(f.length, 1);
    EXPECT_NE(f.message.find(c.says), std::string::npos) << f.message;
    EXPECT_EQ(f.message.find('{'), std::string::npos) << f.message;
  }
  EXPECT_TRUE(found) << Describe(findings);
}

}  // namespace varnock::check_test
