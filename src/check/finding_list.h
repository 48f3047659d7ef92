#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/finding.h"

namespace varnock {

/// Collects the findings of one program while its lines are checked.
class FindingList {
 public:
  /// Adds a finding of kind on text line (from 1) at byte offset (from 0)
  /// of that line, length bytes long. A finding that starts inside an error
  /// already found on the same line is left out: that error covers it.
  /// fix, when not empty, is the whole text line the message says to
  /// write; it must be one FixWorks passed.
  void Add(FindingKind kind, int line, std::size_t offset, std::size_t length,
           std::string message, std::string fix = {});

  /// Whether a whole text line put in place of text line line (from 1)
  /// loads, stands where it is, and runs as its keyword without an error.
  using FixCheck = std::function<bool(int line, std::string_view fixed)>;
  /// Sets the check FixWorks asks; a list without one is a check of a fix.
  void set_fix_check(FixCheck check) { fix_check_ = std::move(check); }
  /// Whether fixed may be offered for text line line; always so in the
  /// check of a fix, where messages are not shown.
  bool FixWorks(int line, std::string_view fixed) const {
    return !fix_check_ || fix_check_(line, fixed);
  }
  /// Whether an error was added.
  bool HasError() const;

  /// Adds a finding whatever else was found on its line.
  void AddAlways(FindingKind kind, int line, std::size_t offset,
                 std::size_t length, std::string message, std::string fix = {});

  /// The findings sorted by line, then column, their places counted in the
  /// characters of lines (the text lines they were found in) and their
  /// messages made valid UTF-8.
  std::vector<Finding> Sorted(const std::vector<std::string>& lines) &&;

 private:
  std::vector<Finding> findings_;
  FixCheck fix_check_;
};

}  // namespace varnock
