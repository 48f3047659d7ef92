#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check/finding.h"

namespace varnock {

/// Collects the findings of one program while its lines are checked.
class FindingList {
 public:
  /// Adds a finding of kind on text line (from 1) at byte offset (from 0)
  /// of that line, length bytes long. A finding that starts inside an error
  /// already found on the same line is left out: that error covers it.
  void Add(FindingKind kind, int line, std::size_t offset, std::size_t length,
           std::string message);

  /// Adds a finding whatever else was found on its line.
  void AddAlways(FindingKind kind, int line, std::size_t offset,
                 std::size_t length, std::string message);

  /// The findings sorted by line, then column, their places counted in the
  /// characters of lines (the text lines they were found in) and their
  /// messages made valid UTF-8.
  std::vector<Finding> Sorted(const std::vector<std::string>& lines) &&;

 private:
  std::vector<Finding> findings_;
};

}  // namespace varnock
