#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/finding.h"
#include "check/finding_list.h"
#include "check/statement_text.h"

namespace varnock {

/// Where the passes put what they find in one statement: each finding goes
/// on to the program's list as it is found, placed on the statement's line;
/// kept here are the errors among them and which characters of the
/// executable form the passes read as meant. Valid while the statement text
/// and the list are.
class StatementFindings {
 public:
  StatementFindings(const StatementText& text, FindingList& findings);

  /// A finding over source positions begin to end (at least one), widened
  /// to whole characters.
  void AddSource(FindingKind kind, std::size_t begin, std::size_t end,
                 std::string message);
  void AddSource(FindingKind kind, std::size_t begin, std::size_t end,
                 std::initializer_list<std::string_view> details);
  /// The same, offering fix, a whole text line Fix gave.
  void AddSource(FindingKind kind, std::size_t begin, std::size_t end,
                 std::string message, std::string fix);
  /// The whole text line with the statement written as statement, when
  /// that line loads in its place and runs without an error; empty when it
  /// does not, and the statement is not to be offered.
  std::string Fix(std::string_view statement,
                  std::string_view after_quote = {}) const;
  /// A finding over what executable positions begin to end were written as,
  /// whose message says to write statement: offered with its whole line
  /// when that line works in its place (Fix), else said without the
  /// statement to write.
  void AddFixed(FindingKind kind, std::size_t begin, std::size_t end,
                std::initializer_list<std::string_view> details,
                std::string_view statement);
  /// The first of names that, written in place of executable positions
  /// begin to end, gives a line Fix accepts: the name and that line; both
  /// empty when none does.
  std::pair<std::string, std::string> NameThatWorks(
      const std::vector<std::string>& names, std::size_t begin,
      std::size_t end) const;
  /// A finding over what executable positions begin to end (at least one)
  /// were written as.
  void AddExecutable(FindingKind kind, std::size_t begin, std::size_t end,
                     std::string message, std::string fix = {});
  void AddExecutable(FindingKind kind, std::size_t begin, std::size_t end,
                     std::initializer_list<std::string_view> details);
  /// A finding on the statement's first word.
  void AddKeyword(FindingKind kind,
                  std::initializer_list<std::string_view> details);

  /// Marks executable positions begin to end as read as meant.
  void Use(std::size_t begin, std::size_t end);
  /// The first executable position not read as meant; kNoPosition when
  /// every one is.
  std::size_t FirstUnused() const;

  /// How many errors the passes have found in the statement so far,
  /// counting those the list leaves out as covered by an earlier one.
  int errors() const { return static_cast<int>(error_spans_.size()); }
  /// Whether a place in the line starts inside one of those errors.
  bool InError(LineSpan span) const;

 private:
  const StatementText& text_;
  FindingList& findings_;
  std::vector<bool> used_;             // executable positions read as meant
  std::vector<LineSpan> error_spans_;  // where the errors stand in the line
};

}  // namespace varnock
