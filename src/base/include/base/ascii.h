#pragma once

#include <string_view>

namespace varnock {

/// Whether a and b are equal when ASCII letters are compared without regard
/// to case; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Whether byte c is one of the digits 0 to 9.
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

/// The value of byte c as a digit of base 10 or 16 (letters in either
/// case), or -1 when it is none.
constexpr int AsciiDigitValue(char c, int base) {
  int value = -1;
  if (IsAsciiDigit(c)) value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

/// Whether byte c is a digit of base 16 (letters in either case).
constexpr bool IsAsciiHexDigit(char c) { return AsciiDigitValue(c, 16) >= 0; }

/// Whether byte c is a blank: space, tab, CR or LF.
constexpr bool IsAsciiBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// text without leading and trailing blanks.
std::string_view TrimAsciiBlanks(std::string_view text);

}  // namespace varnock
