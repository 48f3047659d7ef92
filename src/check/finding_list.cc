/*
 * Collects findings in the order they are reported and at last hands them over sorted, with their
 * positions counted in characters. Add filters out follow-on findings and passes the rest to
 * AddAlways, which stores them unconditionally. Until Sorted runs, column and length hold byte
 * positions, and the filter in Add relies on that.
 */
#include "check/finding_list.h"

#include <algorithm>
#include <optional>

#include "check/diagnostic_messages.h"
#include "check/diagnostic_text.h"

namespace varnock {

void FindingList::Add(FindingKind kind, int line, std::size_t offset,
                      std::size_t length, std::string message,
                      std::string fix) {
  const int column = static_cast<int>(offset) + 1;
  // Findings of one line are added together, so only the last few matter.
  for (auto it = findings_.rbegin(); it != findings_.rend() && it->line == line;
       ++it) {
    // An error at offset 4 of length 3 covers columns 5 to 7, so a later finding at offset 6 is
    // dropped and one at offset 7 is kept. Findings that are not errors hide nothing.
    if (it->severity == Severity::kError && column >= it->column &&
        column < it->column + it->length) {
      return;
    }
  }
  AddAlways(kind, line, offset, length, std::move(message), std::move(fix));
}

// FixCheck asks this of a scratch list: one error rejects the offered line, while lesser findings
// do not.
bool FindingList::HasError() const {
  return std::ranges::any_of(findings_, [](const Finding& f) {
    return f.severity == Severity::kError;
  });
}

void FindingList::AddAlways(FindingKind kind, int line, std::size_t offset,
                            std::size_t length, std::string message,
                            std::string fix) {
  // The length is at least 1, so a finding about an empty stretch still has something to mark.
  findings_.push_back(Finding{
      .line = line,
      .column = static_cast<int>(offset) + 1,
      .length = std::max(1, static_cast<int>(length)),
      .byte_column = static_cast<int>(offset) + 1,
      .byte_length = std::max(1, static_cast<int>(length)),
      .severity = SeverityOf(kind),
      .kind = kind,
      .message = std::move(message),
      .fix = std::move(fix),
  });
}

std::vector<Finding> FindingList::Sorted(
    const std::vector<std::string>& lines) && {
  // Stable, so findings at the same place keep the order they were added in. Sorting comes before
  // the loop, which rewrites the columns compared here and reads each line's characters once
  // because its findings are now adjacent.
  std::ranges::stable_sort(findings_, [](const Finding& a, const Finding& b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
  });
  std::optional<LineCharacters> characters;
  // Lines count from 1, so 0 matches none and the first finding fills characters.
  int counted = 0;
  for (Finding& f : findings_) {
    if (f.line != counted) {
      characters.emplace(lines[static_cast<std::size_t>(f.line - 1)]);
      counted = f.line;
    }
    // Whole characters only: a mark never splits one.
    const auto begin = static_cast<std::size_t>(f.byte_column - 1);
    const std::size_t end = begin + static_cast<std::size_t>(f.byte_length);
    const Character first = characters->At(begin);
    // Past the last byte At returns an empty character, and the mark stays where it was: offset 5
    // of a five-byte ASCII line gives column 6, length 1.
    const std::size_t from = first.end > first.begin ? first.begin : begin;
    const Character last = characters->At(end - 1);
    const std::size_t to = std::max(last.end, from + 1);
    f.byte_column = static_cast<int>(from) + 1;
    f.byte_length = static_cast<int>(to - from);
    // Bytes and characters part here: in 0xC3 0xA9 0x3D the last sign has byte column 3 but column
    // 2.
    const std::size_t first_index = characters->IndexAt(from);
    const std::size_t end_index =
        std::max(characters->IndexAt(to - 1) + 1, first_index + 1);
    f.column = static_cast<int>(first_index) + 1;
    f.length = static_cast<int>(end_index - first_index);
    f.message = ValidUtf8(f.message);
  }
  return std::move(findings_);
}

}  // namespace varnock
