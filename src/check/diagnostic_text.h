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

/// Whether text is valid UTF-8.
bool IsValidUtf8(std::string_view text);

/// text as valid UTF-8: a byte that starts no valid sequence is taken as a
/// Latin-1 character.
std::string ValidUtf8(std::string_view text);

/// One character of a line: where its bytes lie and what it is.
struct Character {
  std::size_t begin = 0;
  std::size_t end = 0;
  char32_t code = 0;  ///< its code point; a byte of a non-UTF-8 line is
                      ///< read as Windows-1252, as such files are
};

/// The characters of a line: UTF-8 when the whole line is valid UTF-8, one
/// a byte otherwise.
class LineCharacters {
 public:
  LineCharacters(std::string_view line, bool utf8);
  explicit LineCharacters(std::string_view line)
      : LineCharacters(line, IsValidUtf8(line)) {}

  /// The line itself.
  std::string_view line() const { return line_; }
  bool utf8() const { return utf8_; }
  /// Whether every byte is ASCII.
  bool ascii() const { return ascii_; }
  /// The character holding byte offset; one past the last for the end.
  std::size_t IndexAt(std::size_t offset) const;
  /// The character holding byte offset, or an empty one at the end.
  Character At(std::size_t offset) const;
  /// The bytes from begin to end widened to whole characters, as UTF-8.
  std::string Show(std::size_t begin, std::size_t end) const;
  /// Every character; the line's bytes are its characters when it is
  /// ASCII.
  std::vector<Character> all() const;
  /// How many characters the line has.
  std::size_t size() const {
    return ascii_ ? line_.size() : characters_.size();
  }

 private:
  std::string_view line_;
  bool utf8_;
  // Most lines are ASCII: then a byte is a character, and nothing is kept.
  bool ascii_ = true;
  std::vector<Character> characters_;
  std::vector<std::size_t> index_of_byte_;
};

/// What a character that is not ASCII stands for, when a pupil likely typed
/// it for something the language knows.
enum class LookAlike {
  kNone,   ///< none of these
  kQuote,  ///< a curly quote from a word processor, for "
  kSpace,  ///< a space the field splitter does not see, for a blank
  kDash,   ///< a dash or a minus sign, for -
};
LookAlike LookAlikeOf(char32_t code);

/// The sign of the language a pupil means by a sign of arithmetic that is
/// not ASCII ("*" for ×, ">=" for ≥); empty for any other character.
std::string_view AsciiSignFor(char32_t code);

/// The name of a special space, as "a no-break space".
std::string SpaceName(char32_t code);

/// Where each field of SplitLineFields(line) starts in line.
std::vector<std::size_t> FieldOffsets(std::string_view line,
                                      const std::vector<std::string>& fields);

}  // namespace varnock
