/*
 * Works on program text byte by byte: it cleans it up, decodes it into characters and names the
 * ones that resemble signs of the language. Utf8Sequence is the one decoder, and IsValidUtf8,
 * ValidUtf8 and LineCharacters walk a text by the length it returns, each handling a 0 in its own
 * way. LineCharacters maps byte offsets to characters once, in its constructor, and its other
 * methods only read that map, or the bytes themselves for an ASCII line. It keeps a view of the
 * line, so the line's storage must outlive it.
 */
#include "check/diagnostic_text.h"

#include <algorithm>

#include "base/translation.h"

namespace varnock {

std::string ToUpper(std::string_view text) {
  // Letters change in place and other bytes stay, so the result is as long as text and an offset
  // into one fits the other.
  std::string upper(text);
  for (char& c : upper) {
    if (IsLowerLetter(c)) c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool HasLowerLetter(std::string_view text) {
  return std::ranges::any_of(text, IsLowerLetter);
}

// The result is a view into the storage of text, not a copy; a text of nothing but blanks gives an
// empty view.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

namespace {

// The length of the UTF-8 sequence at text[i] and its code point; 0 when it
// is not a valid sequence.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& code) {
  // Plain char may be signed: without the cast a byte such as 0xC3 could be negative and pass the
  // test for ASCII below.
  const auto byte = [&text](std::size_t k) {
    return static_cast<unsigned char>(text[k]);
  };
  const unsigned char first = byte(i);
  if (first < 0x80) {
    code = first;
    return 1;
  }
  std::size_t length = 0;
  // The lowest code point that needs this many bytes. A longer form of a smaller one is refused:
  // 0xC0 0xAF decodes to 0x2F, which is below 0x80.
  char32_t min = 0;
  if ((first & 0xE0) == 0xC0) {
    length = 2;
    code = first & 0x1F;
    min = 0x80;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3;
    code = first & 0x0F;
    min = 0x800;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4;
    code = first & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise read past the end of a text cut off inside a
  // sequence.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: 0xE2 0x82 0xAC goes from 0x02 to 0x82 to 0x20AC. After
    // a return of 0 code may hold such a partial value, so callers use it only when the length is
    // not 0.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return 0;
  }
  return length;
}

// Splits code into six-bit groups, highest first: 0x2019 becomes 0xE2 0x80 0x99. It checks nothing
// itself; its callers pass code points from Utf8Sequence or Windows1252.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Windows-1252 bytes 0x80 to 0x9F that pupils' files hold, by code point.
char32_t Windows1252(unsigned char byte) {
  switch (byte) {
    case 0x91:
      return U'\u2018';
    case 0x92:
      return U'\u2019';
    case 0x93:
      return U'\u201C';
    case 0x94:
      return U'\u201D';
    case 0x96:
      return U'\u2013';
    case 0x97:
      return U'\u2014';
    default:
      // Any other byte is the code point of the same number, so 0xE9 becomes U+00E9.
      return byte;
  }
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  char32_t code = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Sequence(text, i, code);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char32_t code = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Sequence(text, i, code);
    if (length == 0) {
      AppendUtf8(out, Windows1252(static_cast<unsigned char>(text[i])));
      // Only the one byte is used up, so a valid sequence right after it is still recognised.
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

LineCharacters::LineCharacters(std::string_view line, bool utf8)
    : line_(line), utf8_(utf8) {
  ascii_ = std::ranges::all_of(
      line, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Both vectors stay empty for an ASCII line, so the other methods must test ascii_ before they
  // index them.
  if (ascii_) return;
  // One entry more than there are bytes, so that the offset just past the line has an index too,
  // the number of characters.
  index_of_byte_.resize(line.size() + 1);
  for (std::size_t i = 0; i < line.size();) {
    Character c{.begin = i, .end = i + 1};
    char32_t code = 0;
    // With utf8 false each byte is a character of its own, even where some bytes would decode.
    // With it true, 0xC3 0xA9 0x3D gives the characters 0 to 2 and 2 to 3, and the index entries
    // 0, 0, 1, 2.
    const std::size_t length = utf8 ? Utf8Sequence(line, i, code) : 0;
    if (length > 0) {
      c.end = i + length;
      c.code = code;
    } else {
      c.code = Windows1252(static_cast<unsigned char>(line[i]));
    }
    for (std::size_t k = c.begin; k < c.end; ++k) {
      index_of_byte_[k] = characters_.size();
    }
    characters_.push_back(c);
    i = c.end;
  }
  index_of_byte_[line.size()] = characters_.size();
}

std::size_t LineCharacters::IndexAt(std::size_t offset) const {
  offset = std::min(offset, line_.size());
  return ascii_ ? offset : index_of_byte_[offset];
}

std::vector<Character> LineCharacters::all() const {
  if (!ascii_) return characters_;
  std::vector<Character> all;
  for (std::size_t i = 0; i < line_.size(); ++i) {
    all.push_back({.begin = i, .end = i + 1, .code = char32_t(line_[i])});
  }
  return all;
}

Character LineCharacters::At(std::size_t offset) const {
  if (ascii_) {
    if (offset >= line_.size()) {
      return {.begin = line_.size(), .end = line_.size()};
    }
    return {
        .begin = offset, .end = offset + 1, .code = char32_t(line_[offset])};
  }
  const std::size_t index = IndexAt(offset);
  // IndexAt clamps the offset, so this holds just for offsets at or past the end; the character
  // returned is empty, with begin equal to end.
  if (index >= characters_.size()) {
    return {.begin = line_.size(), .end = line_.size()};
  }
  return characters_[index];
}

std::string LineCharacters::Show(std::size_t begin, std::size_t end) const {
  begin = At(begin).begin;
  // The test also keeps end - 1 from wrapping round when end is 0. For 0xC3 0xA9 0x3D, Show(1, 2)
  // widens to bytes 0 to 2.
  if (end > begin) end = At(end - 1).end;
  if (ascii_) return std::string(line_.substr(begin, end - begin));
  std::string out;
  for (std::size_t i = IndexAt(begin); i < IndexAt(end); ++i) {
    // Built from code points rather than copied bytes, so a line read as Windows-1252 also comes
    // out as UTF-8.
    AppendUtf8(out, characters_[i].code);
  }
  return out;
}

std::string_view AsciiSignFor(char32_t code) {
  switch (code) {
    case U'\u00D7':  // ×
    case U'\u22C5':  // ⋅
      return "*";
    case U'\u00F7':  // ÷
    case U'\u2215':  // ∕
      return "/";
    case U'\u2265':  // ≥
      return ">=";
    case U'\u2264':  // ≤
      return "<=";
    case U'\u2260':  // ≠
      return "<>";
    default:
      return {};
  }
}

LookAlike LookAlikeOf(char32_t code) {
  switch (code) {
    case U'\u201C':
    case U'\u201D':
    case U'\u201E':
    case U'\u201F':
    case U'\u00AB':
    case U'\u00BB':
    case U'\u2018':
    case U'\u2019':
    case U'\u201A':
    case U'\u201B':
      return LookAlike::kQuote;
    case U'\u00A0':
    case U'\u1680':
    case U'\u200B':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
    case U'\uFEFF':
      return LookAlike::kSpace;
    case U'\u00AD':
    case U'\u2212':
      return LookAlike::kDash;
    default:
      // Runs of neighbouring code points are tested here; the cases above list those that stand
      // outside the runs.
      if (code >= U'\u2000' && code <= U'\u200A') return LookAlike::kSpace;
      if (code >= U'\u2010' && code <= U'\u2015') return LookAlike::kDash;
      return LookAlike::kNone;
  }
}

namespace {

const char* SpaceNameInEnglish(char32_t code) {
  switch (code) {
    case U'\u00A0':
      return VARNOCK_TEXT("Checker", "a no-break space");
    case U'\u202F':
      return VARNOCK_TEXT("Checker", "a narrow no-break space");
    case U'\u200B':
      return VARNOCK_TEXT("Checker", "a zero-width space");
    case U'\uFEFF':
      return VARNOCK_TEXT("Checker", "a byte order mark");
    case U'\u2009':
      return VARNOCK_TEXT("Checker", "a thin space");
    default:
      return VARNOCK_TEXT("Checker", "a special space");
  }
}

}  // namespace

std::string SpaceName(char32_t code) {
  return Translate("Checker", SpaceNameInEnglish(code));
}

std::vector<std::size_t> FieldOffsets(std::string_view line,
                                      const std::vector<std::string>& fields) {
  // Fields start on a character that is no separator and follow each other,
  // so each is found at its first occurrence after the one before.
  std::vector<std::size_t> offsets;
  std::size_t pos = 0;
  for (const std::string& field : fields) {
    pos = line.find(field, pos);
    offsets.push_back(pos);
    // Stepping past the field lets a repeated one be found at its own place: fields 10, A, A of
    // "10 A A" give 0, 3, 5. The fields must come from this line, in order.
    pos += field.size();
  }
  return offsets;
}

}  // namespace varnock
