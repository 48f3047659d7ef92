#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/statement_buffer.h"

namespace varnock {

/// Result of checking one program line; 0 accepts it, every other code
/// rejects it for the reason named.
enum class LineCheck : int {
  kAccepted = 0,
  kTooShort = 1,         ///< 8 characters or fewer
  kTooFewFields = 2,     ///< fewer than three fields
  kBadNumber = 3,        ///< field 1 is not an integer
  kNoRem = 4,            ///< field 2 does not begin with "REM"
  kNotQuoted = 5,        ///< field 3 is not a canonical double-quoted text
  kCommentStatement = 6  ///< the statement itself begins with "REM"
};

/// What ParseProgramLine found in one line. number and quoted are meaningful
/// only when code is kAccepted.
struct ParsedLine {
  LineCheck code = LineCheck::kTooShort;
  int32_t number = 0;
  std::string quoted;  ///< field 3 with its quotes, as written
};

/// Checks one text line against the program line format.
ParsedLine ParseProgramLine(std::string_view line);

/// Splits a line into fields the way the loader does (separators blank, tab
/// and ";", quoted stretches kept whole with their quotes).
std::vector<std::string> SplitLineFields(std::string_view line);

/// Field 1 of a program line read as the line's number: decimal digits with
/// an optional sign, or hexadecimal after "$", "x" or "0x"; nullopt when it is
/// not a 32-bit integer.
std::optional<int32_t> ParseLineNumber(std::string_view field);

/// The statement inside a double-quoted field 3, up to its closing quote,
/// with doubled quotes undoubled; the field itself when it has no leading
/// quote or nothing inside it.
std::string UnquoteStatement(std::string_view field);

/// A statement in double quotes, each quote inside it doubled.
std::string QuoteStatement(std::string_view statement);

/// Turns a statement into executable form: two-character and word operators
/// become single characters and blanks are removed. origins, when given,
/// receives for each character of the result the position in statement of
/// the character it stands for (the first of <> or AND).
std::string RewriteStatement(std::string_view statement,
                             std::vector<std::size_t>* origins = nullptr);

/// Marks rows of rejected lines.
inline constexpr std::string_view kErrorText = "*ERROR*";

/// One row of the program table, belonging to one editor line.
struct ProgramRow {
  int32_t LineNumber = -1;
  std::string SourceText{kErrorText};
  std::string StatementText{kErrorText};
};

/// The loaded program: one row per text line, in text order, with an index
/// that finds rows by number without scanning the rows before them.
class ProgramTable {
 public:
  ProgramTable() = default;
  explicit ProgramTable(std::vector<ProgramRow> rows);

  const std::vector<ProgramRow>& rows() const { return rows_; }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const ProgramRow& operator[](std::size_t i) const { return rows_[i]; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  /// Index of the first row in text order whose LineNumber is target or
  /// more; -1 when there is none.
  int FirstRowAtOrAbove(int32_t target) const;

 private:
  std::vector<ProgramRow> rows_;
  /// Every row's LineNumber, ascending.
  std::vector<int32_t> numbers_;
  /// first_row_[k]: the smallest row index among the rows whose numbers
  /// are numbers_[k] or more.
  std::vector<int> first_row_;
};

/// Builds the program table from the text lines of the editor.
ProgramTable LoadProgramTable(const std::vector<std::string>& lines);

/// Returns the line number of the first row numbered target or more, copying
/// its statement into buffer; -1 (buffer unchanged) when there is none. When
/// row is given it receives the index of the row found.
int32_t FindLine(const ProgramTable& table, int16_t target,
                 StatementBuffer& buffer, int* row = nullptr);

}  // namespace varnock
