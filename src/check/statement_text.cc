/*
 * Ties three ways of counting together: positions in the executable form, in the source and in the
 * text line. The constructor builds one table for each step, and the other methods look places up
 * there or cut and splice the source with them. Both tables carry an extra last entry, so that the
 * end of a range can be looked up like its start.
 */
#include "check/statement_text.h"

#include <algorithm>

#include "interpreter/program_table.h"

namespace varnock {

StatementText::StatementText(std::string_view quoted, std::size_t quoted_offset,
                             std::string_view executable, int line_number,
                             const LineCharacters& characters)
    : source_(UnquoteStatement(quoted)),
      executable_(executable),
      quoted_offset_(quoted_offset),
      quoted_size_(quoted.size()),
      line_number_(line_number),
      characters_(characters),
      reading_(ReadStatement(executable)) {
  // Field 3 is canonical: each quote inside it is written twice.
  std::size_t column = quoted_offset + 1;
  // Starts after the opening quote. For A"B quoted at offset 6 the columns are 7, 8 and 10, and
  // the end entry is 11, the closing quote.
  columns_.reserve(source_.size() + 1);
  for (const char c : source_) {
    columns_.push_back(column);
    column += c == '"' ? 2 : 1;
  }
  columns_.push_back(column);
  // executable is the loader's rewriting of source_; the rewriting tells
  // where each of its characters was written.
  RewriteStatement(source_, &positions_);
  // Source clamps to the executable length, so this entry must land at exactly that index; it does
  // only while executable is the rewriting of this source.
  positions_.push_back(source_.size());
  word_begin_ = RunEnd(source_, 0, IsBlank);
  word_end_ = RunEnd(source_, word_begin_, IsLetter);
}

std::string StatementText::LineWith(std::string_view statement,
                                    std::string_view after_quote) const {
  const std::string_view line = characters_.line();
  return std::string(line.substr(0, quoted_offset_)) +
         QuoteStatement(statement) + std::string(after_quote) +
         std::string(line.substr(quoted_offset_ + quoted_size_));
}

std::string_view StatementText::word() const {
  return std::string_view(source_).substr(word_begin_, word_end_ - word_begin_);
}

std::string StatementText::Rest() const {
  return std::string(TrimBlanks(std::string_view(source_).substr(word_end_)));
}

std::size_t StatementText::Source(std::size_t pos) const {
  return positions_[std::min(pos, executable_.size())];
}

LineSpan StatementText::Span(std::size_t begin, std::size_t end) const {
  begin = std::min(begin, source_.size());
  end = std::min(end, source_.size());
  while (end > begin && IsBlank(source_[end - 1])) --end;
  // A quote in the source spans two bytes here, as it is doubled in the line. A range of blanks
  // alone gets length 0.
  return {columns_[begin], columns_[end] - columns_[begin]};
}

bool StatementText::InsideCharacter(std::size_t pos) const {
  // UTF-8 continuation bytes have the top bits 10; in a line that is not UTF-8 such a byte is no
  // continuation.
  return characters_.utf8() && pos < source_.size() &&
         (static_cast<unsigned char>(source_[pos]) & 0xC0) == 0x80;
}

std::string StatementText::Written(std::size_t begin, std::size_t end) const {
  std::size_t from = Source(begin);
  std::size_t to = std::max(from, Source(end));
  // Whole characters only: a UTF-8 sequence is never cut.
  while (from > 0 && InsideCharacter(from)) --from;
  while (InsideCharacter(to)) ++to;
  return std::string(
      TrimBlanks(std::string_view(source_).substr(from, to - from)));
}

std::string StatementText::Replaced(std::size_t begin, std::size_t end,
                                    std::string_view replacement) const {
  const std::size_t from = Source(begin);
  // Ends just after the last replaced character, not at the next one, so the blank between
  // survives: in FD X, run as FDX, replacing 0 to 2 with BK gives "BK X". Equal positions insert
  // without removing.
  const std::size_t to =
      end > begin ? std::max(from, Source(end - 1) + 1) : from;
  std::string text = source_.substr(0, from) + std::string(replacement) +
                     source_.substr(std::min(to, source_.size()));
  return std::string(TrimBlanks(text));
}

std::size_t StatementText::BlankInside(std::size_t begin,
                                       std::size_t end) const {
  // Fewer than two characters have nothing between them. For FD X, run as FDX, 0 to 3 searches "FD
  // " and returns 2.
  if (end < begin + 2) return kNoPosition;
  const std::size_t from = Source(begin);
  const std::size_t blank = std::string_view(source_)
                                .substr(from, Source(end - 1) - from)
                                .find_first_of(" \t");
  return blank == kNoPosition ? kNoPosition : from + blank;
}

}  // namespace varnock
