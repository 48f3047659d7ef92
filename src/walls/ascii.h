#pragma once

#include <string_view>

namespace varnock {

/// Whether a and b are equal when ASCII letters are compared without regard
/// to case; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Whether byte c is a blank: space, tab, CR or LF.
constexpr bool IsAsciiBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// text without leading and trailing blanks.
std::string_view TrimAsciiBlanks(std::string_view text);

}  // namespace varnock
