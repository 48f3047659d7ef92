// Writes the words of a Markdown page as a C++ file of QT_TRANSLATE_NOOP
// calls, one a piece, for lupdate to read: make_page_texts PAGE.md CONTEXT
// OUT.cc. The file is never compiled.
#include <QFile>
#include <QString>
#include <cstdio>

#include "language/page_pieces.h"

namespace {

QByteArray Literal(const QString& text) {
  QByteArray out = "\"";
  for (const char c : text.toUtf8()) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n\"\n    \"";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_page_texts PAGE.md CONTEXT OUT.cc\n");
    return 2;
  }
  QFile page(QString::fromLocal8Bit(argv[1]));
  if (!page.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "make_page_texts: cannot read %s\n", argv[1]);
    return 2;
  }
  QByteArray out = "// Made by make_page_texts from the page; for lupdate.\n";
  for (const varnock::PagePiece& piece :
       varnock::PagePieces(QString::fromUtf8(page.readAll()))) {
    if (!piece.words) continue;
    out += "QT_TRANSLATE_NOOP(\"" + QByteArray(argv[2]) + "\",\n    " +
           Literal(piece.text) + ");\n";
  }
  QFile file(QString::fromLocal8Bit(argv[3]));
  // Written only when it changes, so that nothing after it rebuilds.
  if (file.open(QIODevice::ReadOnly) && file.readAll() == out) return 0;
  file.close();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(out) != out.size()) {
    std::fprintf(stderr, "make_page_texts: cannot write %s\n", argv[3]);
    return 2;
  }
  return 0;
}
