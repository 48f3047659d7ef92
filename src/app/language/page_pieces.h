#pragma once

#include <QString>
#include <vector>

namespace varnock {

/// One piece of a Markdown page: a heading, paragraph, list, table row or
/// block of code, which is translated whole (a block of code for its
/// comments), or a table's rule, which is kept as it is.
struct PagePiece {
  QString text;
  /// Whether the piece is words to translate.
  bool words = false;
  /// The line breaks that follow it in the page.
  QString after;
};

/// page cut into its pieces; joined with their breaks they are page again.
std::vector<PagePiece> PagePieces(const QString& page);

/// page with every piece of words translated within context.
QString TranslatedPage(const QString& page, const char* context);

}  // namespace varnock
