#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "interpreter/finding.h"

namespace varnock {

/// Collects the findings of one program while its lines are checked.
class FindingList {
 public:
  /// Adds a finding of kind on text line (from 1) at offset (from 0) of that
  /// line, length characters long. A finding that starts inside an error
  /// already found on the same line is left out: that error covers it.
  void Add(FindingKind kind, int line, std::size_t offset, std::size_t length,
           std::string message);

  /// Adds a finding whatever else was found on its line.
  void AddAlways(FindingKind kind, int line, std::size_t offset,
                 std::size_t length, std::string message);

  /// The findings sorted by line, then column.
  std::vector<Finding> Sorted() &&;

 private:
  std::vector<Finding> findings_;
};

}  // namespace varnock
