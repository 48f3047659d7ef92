/*
 * Highlights program text in two steps: StyleVidizavLine turns the bytes of one line into a style
 * for each byte, knowing nothing of the editor, and styleText fetches the lines from Scintilla and
 * hands the styles back as runs. The look of the styles is kept apart from this: SetFont and
 * SetPalette store the new values, then push the defaults worked out from them to each style.
 */
#include "windows/editor/vidizav_lexer.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/ascii.h"
#include "interpreter/keywords.h"
#include "windows/access/theme_colors.h"

namespace varnock {
namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Dots and E are taken in any number and order, so "1.5E3" is one token; a sign ends it.
bool IsNumberChar(char c) {
  return IsAsciiDigit(c) || c == '.' || c == 'e' || c == 'E';
}

std::string MakeWordCharacters() {
  std::string chars;
  for (int c = '!'; c <= 255; ++c) chars.push_back(static_cast<char>(c));
  return chars;
}

}  // namespace

bool IsVidizavKeyword(std::string_view word) {
  return std::ranges::find(Keywords(), word) != Keywords().end();
}

// Each pass takes one token of at least one byte, so the loop always ends. "ab 12;x", with ab no
// keyword, gives two identifier bytes, one default, two number and two comment bytes. A byte that
// starts no token, such as a blank or an operator, stays default.
std::vector<VidizavStyle> StyleVidizavLine(std::string_view line) {
  std::vector<VidizavStyle> styles(line.size(), kVidizavDefault);
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t end = i + 1;
    VidizavStyle style = kVidizavDefault;
    if (IsLetter(line[i])) {
      while (end < line.size() &&
             (IsLetter(line[end]) || IsAsciiDigit(line[end]))) {
        ++end;
      }
      style = IsVidizavKeyword(line.substr(i, end - i)) ? kVidizavKeyword
                                                        : kVidizavIdentifier;
    } else if (IsAsciiDigit(line[i])) {
      while (end < line.size() && IsNumberChar(line[end])) ++end;
      style = kVidizavNumber;
    } else if (line[i] == '\'') {
      // A semicolon between apostrophes belongs to the string. A string left open runs to the end
      // of the line.
      const std::size_t close = line.find('\'', i + 1);
      end = close == std::string_view::npos ? line.size() : close + 1;
      style = kVidizavString;
    } else if (line[i] == ';') {
      end = line.size();
      style = kVidizavComment;
    }
    std::fill(styles.begin() + static_cast<std::ptrdiff_t>(i),
              styles.begin() + static_cast<std::ptrdiff_t>(end), style);
    i = end;
  }
  return styles;
}

VidizavLexer::VidizavLexer(const QFont& font, QObject* parent)
    : QsciLexerCustom(parent), font_(font) {
  setObjectName("SynVIDIZAVSyn");
}

void VidizavLexer::SetFont(const QFont& font) {
  // Stored first, because defaultFont reads it. The loop counts on the style numbers having no
  // gaps and on kVidizavIdentifier being the last.
  font_ = font;
  for (int style = kVidizavDefault; style <= kVidizavIdentifier; ++style) {
    setFont(defaultFont(style), style);
  }
}

const char* VidizavLexer::language() const { return "VIDIZAV"; }

QString VidizavLexer::description(int style) const {
  switch (style) {
    case kVidizavDefault:
      return tr("Default");
    case kVidizavComment:
      return tr("Comment");
    case kVidizavKeyword:
      return tr("Keyword");
    case kVidizavString:
      return tr("String");
    case kVidizavNumber:
      return tr("Number");
    case kVidizavIdentifier:
      return tr("Identifier");
    default:
      return {};
  }
}

QFont VidizavLexer::defaultFont(int style) const {
  QFont font = font_;
  font.setBold(style == kVidizavKeyword);
  font.setItalic(false);
  return font;
}

QColor VidizavLexer::defaultColor(int /*style*/) const { return text_; }

QColor VidizavLexer::defaultPaper(int style) const {
  return style == kVidizavComment ? Blend(paper_, text_, kVidizavCommentShade)
                                  : paper_;
}

void VidizavLexer::SetPalette(const QPalette& palette) {
  // Both colours must be stored before the loop, where defaultColor and defaultPaper read them.
  text_ = palette.color(QPalette::Text);
  paper_ = palette.color(QPalette::Base);
  setDefaultColor(text_);
  setDefaultPaper(paper_);
  for (int style = kVidizavDefault; style <= kVidizavIdentifier; ++style) {
    setColor(defaultColor(style), style);
    setPaper(defaultPaper(style), style);
  }
}

const char* VidizavLexer::wordCharacters() const {
  // Static, so that the pointer returned stays valid after the call. The list starts above zero,
  // so no null byte cuts it short.
  static const std::string chars = MakeWordCharacters();
  return chars.c_str();
}

void VidizavLexer::styleText(int start, int end) {
  QsciScintilla* sci = editor();
  if (sci == nullptr || end <= start) return;
  // Nothing carries over a line break, so restyling whole lines from the
  // one holding start is enough.
  const long first_line =
      sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
  // end is exclusive: without the - 1, a range that stops right after a line break would take in
  // the next line as well.
  const long last_line =
      sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end - 1);
  const long from =
      sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, first_line);
  // Styling has to begin at the line start: from the middle of a string, its closing apostrophe
  // would look like an opening one.
  startStyling(static_cast<int>(from));
  for (long line = first_line; line <= last_line; ++line) {
    const long line_start =
        sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long line_end =
        sci->SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    // The line after the last one starts at the end of the text.
    const long next =
        sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
    const long length = line_end - line_start;
    // The pointer leads into Scintilla's own buffer and may not outlast later calls, so the line
    // is turned into styles at once. An empty line asks for no pointer.
    const auto* bytes =
        length == 0 ? nullptr
                    : reinterpret_cast<const char*>(
                          static_cast<std::intptr_t>(sci->SendScintilla(
                              QsciScintillaBase::SCI_GETRANGEPOINTER,
                              static_cast<unsigned long>(line_start), length)));
    const std::vector<VidizavStyle> styles =
        bytes == nullptr
            ? std::vector<VidizavStyle>(static_cast<std::size_t>(length),
                                        kVidizavDefault)
            : StyleVidizavLine(
                  std::string_view(bytes, static_cast<std::size_t>(length)));
    std::size_t run = 0;
    // Going one past the end closes the last run; that test comes first, so styles[i] is not read
    // there. Styles 5 5 0 4 4 give runs of 2, 1 and 2 bytes. An empty line skips the loop.
    for (std::size_t i = 1; i <= styles.size(); ++i) {
      if (i == styles.size() || styles[i] != styles[run]) {
        setStyling(static_cast<int>(i - run), styles[run]);
        run = i;
      }
    }
    // setStyling continues from where the last call stopped, so the line break must be styled too,
    // or the styles of the following lines would shift. The last line has none and next equals
    // line_end.
    if (next > line_end) {
      setStyling(static_cast<int>(next - line_end), kVidizavDefault);
    }
  }
}

}  // namespace varnock
