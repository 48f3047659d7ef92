/*
 * Takes program text apart into lines and puts it together again. Splitting, then joining with the
 * detected separator, restores the text exactly if it uses one kind of line break.
 */
#include "interpreter/program_text.h"

namespace varnock {

// CR, LF and CRLF each end one line. A break at the end of the text adds an empty last line, which
// keeps that break when joining.
std::vector<std::string> SplitProgramText(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

std::string_view DetectLineSeparator(std::string_view text) {
  bool lf = false, cr = false, crlf = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        crlf = true;
        ++i;
      } else {
        cr = true;
      }
    } else if (text[i] == '\n') {
      lf = true;
    }
  }
  // Mixed breaks, or none, fall through to CRLF.
  if (lf && !cr && !crlf) return "\n";
  if (cr && !lf && !crlf) return "\r";
  return "\r\n";
}

std::string JoinProgramLines(const std::vector<std::string>& lines,
                             std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text.append(separator);
    text.append(lines[i]);
  }
  return text;
}

}  // namespace varnock
