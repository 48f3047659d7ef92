/*
 * Cuts text from the front one UTF-8 sequence at a time: Utf8Sequence measures and decodes it,
 * Steers decides whether it may stay, and the two escape helpers write what may not. A length of 0
 * marks a bad byte, which is escaped alone so that reading picks up again at the very next byte.
 */
#include "base/shown_text.h"

#include <cstdint>
#include <cstdio>

namespace varnock {
namespace {

std::string ByteEscape(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02x", byte);
  return text;
}

std::string CodePointEscape(uint32_t code_point) {
  char text[12];
  std::snprintf(text, sizeof text, "\\u%04x", code_point);
  return text;
}

// The length of the valid UTF-8 sequence at the start of text, and its
// code point; 0 when the first byte starts none.
std::size_t Utf8Sequence(std::string_view text, uint32_t& code_point) {
  // Reads the first byte unasked, so text must not be empty; the loop in ShownText sees to that.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  uint32_t lowest = 0;
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  // 0xC0 and 0xC1 could only begin overlong forms of code points below 0x80, so they are no lead
  // bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1Fu;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0Fu;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07u;
    lowest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0u) != 0x80u) return 0;
    // Each further byte adds six bits: E2 80 AE goes from 0x2 to 0x80 to 0x202E.
    code_point = (code_point << 6) | (next & 0x3Fu);
  }
  // Overlong forms, surrogates and code points past Unicode's last are no
  // UTF-8, and the XML of a report would be broken by them.
  if (code_point < lowest || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return 0;
  }
  return length;
}

bool Steers(uint32_t c, LineBreaks line_breaks) {
  if (line_breaks == LineBreaks::kKept && (c == '\t' || c == '\n' || c == '\r'))
    return false;
  // U+FFFE and U+FFFF steer nothing, but XML 1.0 does not allow them.
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0xFFFE || c == 0xFFFF;
}

}  // namespace

std::string ShownText(std::string_view text, LineBreaks line_breaks) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    uint32_t code_point = 0;
    const std::size_t length = Utf8Sequence(text, code_point);
    if (length == 0) {
      shown += ByteEscape(static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    if (!Steers(code_point, line_breaks)) {
      shown += text.substr(0, length);
    } else if (code_point == '\t') {
      shown += "\\t";
    } else if (code_point == '\n') {
      shown += "\\n";
    } else if (code_point == '\r') {
      shown += "\\r";
    } else if (code_point < 0x80) {
      shown += ByteEscape(static_cast<unsigned char>(code_point));
    } else {
      shown += CodePointEscape(code_point);
    }
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace varnock
