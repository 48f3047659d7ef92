#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/finding.h"
#include "check/finding_list.h"
#include "check/statement_facts.h"
#include "check/statement_text.h"
#include "interpreter/program_table.h"

namespace varnock {

/// What the line pass tells about a program, for the passes over the
/// program as a whole: the loaded table and, per row (one a text line), its
/// first field and the facts of its statement. Read-only once made; it
/// refers to the text lines and the table, which must outlive it.
struct ProgramFacts {
  const std::vector<std::string>& lines;  ///< the text lines, as handed in
  const ProgramTable& table;              ///< those lines as loaded
  /// Where each row's first field stands in its line; empty for a blank
  /// line.
  std::vector<LineSpan> first_fields;
  /// The facts of each accepted row's statement; nullopt for the others.
  std::vector<std::optional<StatementFacts>> statements;
  /// Rows whose line number already has a warning.
  std::set<std::size_t> warned_numbers;
  /// Each line number from 0 to 32767 a row has, with the text line (from
  /// 1) of the first row that has it.
  std::unordered_map<int32_t, int> first_line_of;

  /// Whether the loader accepted row i as a program line.
  bool Accepted(std::size_t i) const {
    return table[i].SourceText != kErrorText;
  }
  /// The first row, in text order, numbered target or more, as the
  /// executor finds it; -1 when there is none.
  int RowFound(int16_t target) const;
  /// The row the program goes on at after row i when it does not jump; -1
  /// when it ends.
  int RowAfter(std::size_t i) const;
  /// The line number of row, which must be one RowFound gave, in words.
  std::string NumberOf(int row) const;
};

/// Adds a finding of kind on text line line (from 1) over span.
void AddFinding(FindingList& findings, FindingKind kind, int line,
                LineSpan span, std::initializer_list<std::string_view> details);

/// Adds a finding of kind on the first field of row i, whatever else was
/// found on its line.
void AddOnFirstField(const ProgramFacts& program, FindingList& findings,
                     FindingKind kind, std::size_t i,
                     std::initializer_list<std::string_view> details);

}  // namespace varnock
