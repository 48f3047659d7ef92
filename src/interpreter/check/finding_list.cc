/*
 * Stores findings in the order they are found, drops those an earlier error covers, and finally
 * hands them over in text order.
 */
#include "interpreter/check/finding_list.h"

#include <algorithm>

#include "interpreter/diagnostic_messages.h"

namespace varnock {

void FindingList::Add(FindingKind kind, int line, std::size_t offset,
                      std::size_t length, std::string message) {
  const int column = static_cast<int>(offset) + 1;
  // Findings of one line are added together, so only the last few matter.
  for (auto it = findings_.rbegin(); it != findings_.rend() && it->line == line;
       ++it) {
    // An error at column 5 with length 3 covers columns 5 to 7, so a finding at column 8 is kept.
    if (it->severity == Severity::kError && column >= it->column &&
        column < it->column + it->length) {
      return;
    }
  }
  AddAlways(kind, line, offset, length, std::move(message));
}

void FindingList::AddAlways(FindingKind kind, int line, std::size_t offset,
                            std::size_t length, std::string message) {
  findings_.push_back(Finding{
      .line = line,
      .column = static_cast<int>(offset) + 1,
      .length = std::max(1, static_cast<int>(length)),
      .severity = SeverityOf(kind),
      .kind = kind,
      .message = std::move(message),
  });
}

std::vector<Finding> FindingList::Sorted() && {
  // Stable, so findings at the same line and column keep the order in which they were added.
  std::ranges::stable_sort(findings_, [](const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  return std::move(findings_);
}

}  // namespace varnock
