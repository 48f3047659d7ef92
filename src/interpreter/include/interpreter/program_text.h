#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

/// The largest program file read or edited.
inline constexpr std::size_t kMaxProgramFileBytes = std::size_t{16} << 20;

/// Splits program text into lines at CR LF, LF and CR. A text ending with a
/// line break gives one more, empty, last line; an empty text gives none.
std::vector<std::string> SplitProgramText(std::string_view text);

/// The line separator a file uses: "\n" when all its breaks are LF alone,
/// "\r" when all are CR alone, else (CR LF, mixed or none) "\r\n".
std::string_view DetectLineSeparator(std::string_view text);

/// Joins lines with separator, with no separator after the last.
std::string JoinProgramLines(const std::vector<std::string>& lines,
                             std::string_view separator);

}  // namespace varnock
