#include "interpreter/check/diagnostic_text.h"

#include <algorithm>

namespace varnock {

// Only single bytes a to z change, so the length stays the same and byte offsets into the result
// match those into text.
std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (IsLowerLetter(c)) c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool HasLowerLetter(std::string_view text) {
  return std::ranges::any_of(text, IsLowerLetter);
}

// The result is a view into the caller's text, so it lives no longer than that text; input of
// nothing but blanks gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::size_t> FieldOffsets(std::string_view line,
                                      const std::vector<std::string>& fields) {
  // Fields start on a character that is no separator and follow each other,
  // so each is found at its first occurrence after the one before.
  std::vector<std::size_t> offsets;
  std::size_t pos = 0;
  for (const std::string& field : fields) {
    pos = line.find(field, pos);
    offsets.push_back(pos);
    // Moving past the field keeps repeated text apart: for "10 PRINT 10" the offsets are 0, 3 and
    // 9, where a search from the start would find the last field at 0.
    pos += field.size();
  }
  return offsets;
}

}  // namespace varnock
