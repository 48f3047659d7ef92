/*
 * Cuts a Markdown page line by line into pieces that carry the breaks after them, and rebuilds the
 * page with its words translated. One index runs through the lines, and each branch moves it past
 * those it takes. A piece's text is also the key of its translation, so a change to where pieces
 * are cut, or to the breaks inside them, loses the translations made for the old cuts.
 */
#include "language/page_pieces.h"

#include <QCoreApplication>
#include <QStringList>

namespace varnock {
namespace {

bool IsTableLine(const QString& line) { return line.startsWith(u'|'); }

// |---|:--| between a table's head and its rows.
bool IsTableRule(const QString& line) {
  for (const QChar c : line) {
    if (c != u'|' && c != u'-' && c != u':' && c != u' ') return false;
  }
  return IsTableLine(line);
}

}  // namespace

std::vector<PagePiece> PagePieces(const QString& page) {
  const QStringList lines = page.split(u'\n');
  std::vector<PagePiece> pieces;
  // Breaks before the first piece need a holder, so an empty piece that is not words is made:
  // "\nA" gives an empty piece followed by "\n", then "A".
  const auto add_break = [&pieces] {
    if (pieces.empty()) {
      pieces.push_back({});
    }
    pieces.back().after += u'\n';
  };
  qsizetype i = 0;
  while (i < lines.size()) {
    const QString& line = lines[i];
    if (line.trimmed().isEmpty()) {
      // The page's own last break is the one after its last line.
      if (!line.isEmpty()) {
        if (pieces.empty()) pieces.push_back({});
        pieces.back().after += line;
      }
      // "A\n\nB" splits into three lines: the break after A is added with its piece and the second
      // one here, so A is followed by "\n\n".
      if (i + 1 < lines.size()) add_break();
      ++i;
      continue;
    }
    PagePiece piece;
    if (line.startsWith(u"```")) {
      piece.text = line;
      piece.words = true;
      // Blank lines and table lines inside the fence stay in the piece, and a fence that is not
      // closed takes the rest of the page.
      for (++i; i < lines.size(); ++i) {
        piece.text += u'\n' + lines[i];
        if (lines[i].startsWith(u"```")) {
          ++i;
          break;
        }
      }
    } else if (IsTableLine(line)) {
      piece.text = line;
      piece.words = !IsTableRule(line);
      ++i;
    } else {
      piece.text = line;
      piece.words = true;
      for (++i; i < lines.size() && !lines[i].trimmed().isEmpty() &&
                !IsTableLine(lines[i]) && !lines[i].startsWith(u"```");
           ++i) {
        piece.text += u'\n' + lines[i];
      }
    }
    pieces.push_back(piece);
    if (i < lines.size()) add_break();
  }
  return pieces;
}

QString TranslatedPage(const QString& page, const char* context) {
  QString out;
  for (const PagePiece& piece : PagePieces(page)) {
    out += piece.words ? QCoreApplication::translate(
                             context, piece.text.toUtf8().constData())
                       : piece.text;
    out += piece.after;
  }
  return out;
}

}  // namespace varnock
