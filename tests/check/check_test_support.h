#pragma once

// What the checker's tests share: programs with their header, and findings
// written out as one text to compare.

#include <string>
#include <vector>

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

}  // namespace varnock::check_test
