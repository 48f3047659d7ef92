#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/diagnostic_text.h"
#include "interpreter/statement_reading.h"

namespace varnock {

/// A place in a text line: byte offset from 0 and length in bytes.
struct LineSpan {
  std::size_t offset = 0;
  std::size_t length = 0;
};

/// No position: what a search that finds nothing returns.
inline constexpr std::size_t kNoPosition = std::string::npos;

/// The statement of one accepted program line as the checker's passes read
/// it: what the pupil wrote, its executable form and the executor's reading
/// of it, and where each character of either stands in the text line.
/// Positions in the statement as written are "source" positions; positions
/// in the executable form, where the executor and the evaluator read, are
/// "executable" positions. It never changes once made; it refers to the
/// line's characters, which must outlive it.
class StatementText {
 public:
  /// quoted is field 3 of text line line_number, in its canonical
  /// double-quoted form, starting at byte quoted_offset of the line, whose
  /// characters are characters; executable is the statement's executable
  /// form, as the loader made it.
  StatementText(std::string_view quoted, std::size_t quoted_offset,
                std::string_view executable, int line_number,
                const LineCharacters& characters);

  /// The text line the statement stands on, from 1.
  int line_number() const { return line_number_; }
  /// The characters of that line.
  const LineCharacters& characters() const { return characters_; }
  /// The whole text line with its statement written as statement instead,
  /// and after_quote, when given, written after its closing quote.
  std::string LineWith(std::string_view statement,
                       std::string_view after_quote = {}) const;
  /// The statement as written, without its quotes.
  const std::string& source() const { return source_; }
  /// The executable form, whole, even where it is longer than the executor
  /// holds.
  const std::string& executable() const { return executable_; }
  /// How the executor reads the executable form.
  const StatementReading& reading() const { return reading_; }
  /// The executable form as the executor holds it: cut to the capacity of
  /// the statement buffer.
  const std::string& text() const { return reading_.text; }

  /// Where the first word (a run of letters after any blanks) begins and
  /// ends in the source; both are where the statement starts when it begins
  /// with no letter.
  std::size_t word_begin() const { return word_begin_; }
  std::size_t word_end() const { return word_end_; }
  /// That first word as written.
  std::string_view word() const;
  /// The statement after its first word, without blanks at either end.
  std::string Rest() const;

  /// The character at executable position pos; '\0' past the end.
  char At(std::size_t pos) const {
    return pos < reading_.text.size() ? reading_.text[pos] : '\0';
  }
  /// The source position executable position pos was written at; the end
  /// of the source for a position at or past the end.
  std::size_t Source(std::size_t pos) const;
  /// The byte offset in the line of source position pos.
  std::size_t Column(std::size_t pos) const { return columns_[pos]; }
  /// Where source positions begin to end stand in the line, blanks at the
  /// end left out.
  LineSpan Span(std::size_t begin, std::size_t end) const;
  /// Whether source position pos lies inside a character, after its first
  /// byte.
  bool InsideCharacter(std::size_t pos) const;
  /// The statement as written from executable positions begin to end, in
  /// whole characters, without blanks at either end.
  std::string Written(std::size_t begin, std::size_t end) const;
  /// The whole statement as written with executable positions begin to end
  /// written as replacement, without blanks at either end.
  std::string Replaced(std::size_t begin, std::size_t end,
                       std::string_view replacement) const;
  /// Where the first blank the rewriting left out between executable
  /// positions begin and end (at least two apart) stands in the source;
  /// kNoPosition when they are written together.
  std::size_t BlankInside(std::size_t begin, std::size_t end) const;

 private:
  std::string source_;
  std::string executable_;
  std::size_t quoted_offset_;
  std::size_t quoted_size_;
  int line_number_;
  const LineCharacters& characters_;
  StatementReading reading_;
  std::vector<std::size_t> columns_;    // source position to line offset
  std::vector<std::size_t> positions_;  // executable to source position
  std::size_t word_begin_ = 0;
  std::size_t word_end_ = 0;
};

}  // namespace varnock
