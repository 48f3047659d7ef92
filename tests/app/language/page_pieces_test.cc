// A Markdown page cut into the pieces the translators see.
#include "language/page_pieces.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using varnock::PagePiece;
using varnock::PagePieces;

// Each table row is a piece of its own, while the two list items stay together in one.
TEST(PagePiecesTest, APageIsCutIntoItsBlocksAndTableRowsWithoutItsRules) {
  const QString page =
      "## Title\n\nA paragraph\non two lines.\n\n```\n10 REM \"VIDIZAV\"\n\n"
      "20 REM \"END\"\n```\n| A | B |\n|---|:-:|\n| `FD n` | drives |\n\n"
      "- one\n- two\n";
  const std::vector<PagePiece> pieces = PagePieces(page);
  QStringList words;
  QString joined;
  for (const PagePiece& piece : pieces) {
    // Pieces without words are left out of the list but still joined, so the row of dashes may be
    // missing from words and never from the page.
    if (piece.words) words << piece.text;
    joined += piece.text + piece.after;
  }
  EXPECT_EQ(joined, page);
  // A block of code stays whole, with the blank line inside it.
  EXPECT_EQ(words,
            QStringList({"## Title", "A paragraph\non two lines.",
                         "```\n10 REM \"VIDIZAV\"\n\n20 REM \"END\"\n```",
                         "| A | B |", "| `FD n` | drives |", "- one\n- two"}));
}

TEST(PagePiecesTest, BlankLinesAtEitherEndAreKept) {
  // Blank lines in front, a trailing line holding just a space, an empty page and a code fence
  // that is never closed. The empty page passes even with no pieces, as a null QString equals an
  // empty one.
  for (const QString& page : {QString("\n\nText"), QString("Text\n \n\n"),
                              QString(""), QString("```\nno end")}) {
    QString joined;
    for (const PagePiece& piece : PagePieces(page)) {
      joined += piece.text + piece.after;
    }
    EXPECT_EQ(joined, page) << page.toStdString();
  }
}

}  // namespace
