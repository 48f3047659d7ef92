#pragma once

#include <cstddef>
#include <string_view>

namespace varnock {

/// Whether the characters at(0), at(1), ... match pattern position by
/// position; "." in the pattern matches any character.
template <typename CharAt>
bool MatchesDispatchPattern(std::string_view pattern, CharAt at) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '.' && at(i) != pattern[i]) return false;
  }
  return true;
}

}  // namespace varnock
