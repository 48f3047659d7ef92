#pragma once

#include <string>
#include <string_view>

namespace varnock {

/// Which blanks ShownText keeps as they are.
enum class LineBreaks {
  /// Tab, line feed and carriage return are escaped too, so that the text
  /// stays on one line (a table cell, a message).
  kEscaped,
  /// Tab, line feed and carriage return are kept (a page's text).
  kKept,
};

/// text as a terminal, a report or an XML file may show it without being
/// steered by it: valid UTF-8 is kept, and every control character (C0,
/// DEL, C1), a byte that is no part of valid UTF-8, and the characters that
/// turn the direction of text or break a line (U+200E, U+200F, U+2028 to
/// U+202E, U+2066 to U+2069) are written as "\x1b", "\n" or "\u202e".
std::string ShownText(std::string_view text,
                      LineBreaks line_breaks = LineBreaks::kEscaped);

}  // namespace varnock
