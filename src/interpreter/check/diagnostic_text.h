#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"

namespace varnock {

// Character classes and small text helpers of the diagnostics. The language
// is ASCII: every other byte counts as none of these.

inline bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsLetter(char c) { return IsUpperLetter(c) || IsLowerLetter(c); }
inline bool IsAlnum(char c) { return IsLetter(c) || IsAsciiDigit(c); }
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

/// text with a-z turned into A-Z.
std::string ToUpper(std::string_view text);

/// Whether text holds a letter a to z.
bool HasLowerLetter(std::string_view text);

/// text without blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

/// The end of the run of characters from begin for which keep is true.
template <typename Keep>
std::size_t RunEnd(std::string_view text, std::size_t begin, Keep keep) {
  while (begin < text.size() && keep(text[begin])) ++begin;
  return begin;
}

/// Where each field of SplitLineFields(line) starts in line.
std::vector<std::size_t> FieldOffsets(std::string_view line,
                                      const std::vector<std::string>& fields);

}  // namespace varnock
