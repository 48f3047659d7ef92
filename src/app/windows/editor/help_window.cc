/*
 * Finds language keywords in program text and shows their entries in the Markdown language page.
 * KeywordAt cuts the word around a position out of a line and hands it back in capitals if the
 * interpreter lists it; ShowEntry takes such a word and selects its place in the page. The page is
 * loaded once, in the constructor, so ShowEntry just searches the finished document and scrolls
 * it.
 */
#include "windows/editor/help_window.h"

#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>

#include "interpreter/keywords.h"
#include "language/page_pieces.h"

namespace varnock {
namespace {

// The guide's language page, copied from the README by the build.
constexpr char kLanguagePage[] = ":/help/language.md";
// Pixels left above an entry when the window scrolls to it.
constexpr int kEntryMargin = 24;

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The comparison is exact, so the word must be in the case that Keywords() uses; KeywordAt turns
// it into capitals first.
bool IsKeyword(const QString& word) {
  const std::string text = word.toStdString();
  for (const std::string_view keyword : Keywords()) {
    if (keyword == text) return true;
  }
  return false;
}

QString CellText(const QTextTableCell& cell) {
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastCursorPosition().position(),
                     QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

// The row of a table whose cell in column names the keyword, selected.
std::optional<QTextCursor> FindRow(QTextDocument& document,
                                   const QRegularExpression& word,
                                   bool first_column) {
  // Only frames directly under the root are searched, so a table nested in another frame or table
  // is passed over.
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    for (int row = 0; row < table->rows(); ++row) {
      for (int column = 0; column < table->columns(); ++column) {
        // One call looks at column 0 alone, the other at the remaining columns. ShowEntry runs
        // them in that order, so a row that starts with the keyword wins over an earlier row that
        // merely mentions it.
        if ((column == 0) != first_column) continue;
        if (!CellText(table->cellAt(row, column)).contains(word)) continue;
        QTextCursor cursor = table->cellAt(row, 0).firstCursorPosition();
        cursor.setPosition(table->cellAt(row, table->columns() - 1)
                               .lastCursorPosition()
                               .position(),
                           QTextCursor::KeepAnchor);
        return cursor;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

QString KeywordAt(const QString& line, int index) {
  // An index outside the line is pulled to its nearest end. With "GOTO 10", index 2 widens to 0..4
  // and gives "GOTO"; index 4, just behind the word, gives the same.
  int start = std::clamp(index, 0, static_cast<int>(line.size()));
  int end = start;
  while (start > 0 && IsWordCharacter(line[start - 1])) --start;
  while (end < line.size() && IsWordCharacter(line[end])) ++end;
  const QString word = line.mid(start, end - start).toUpper();
  return IsKeyword(word) ? word : QString();
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName("FormHelp");
  setWindowTitle(tr("VIDIZAV language"));
  resize(660, 600);
  browser_->setObjectName("HelpBrowser");
  browser_->setAccessibleName(tr("VIDIZAV language"));
  browser_->setAccessibleDescription(
      tr("The statements, functions and operators of the language"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  QFile page(kLanguagePage);
  if (page.open(QIODevice::ReadOnly)) {
    browser_->setMarkdown(
        TranslatedPage(QString::fromUtf8(page.readAll()), "HelpPage"));
  }
}

bool HelpWindow::ShowEntry(const QString& keyword) {
  show();
  raise();
  activateWindow();
  QTextDocument& document = *browser_->document();
  std::optional<QTextCursor> entry;
  if (!keyword.isEmpty()) {
    // The two lookarounds demand a whole word, so "IF" matches neither in "ENDIF" nor in "IF_1".
    // Escaping keeps signs in the keyword from acting as pattern syntax.
    const QRegularExpression word("(?<![A-Za-z0-9_])" +
                                  QRegularExpression::escape(keyword) +
                                  "(?![A-Za-z0-9_])");
    entry = FindRow(document, word, true);
    if (!entry) entry = FindRow(document, word, false);
    if (!entry) {
      const QTextCursor found = document.find(word);
      if (!found.isNull()) entry = found;
    }
  }
  if (!entry) {
    browser_->moveCursor(QTextCursor::Start);
    browser_->verticalScrollBar()->setValue(0);
    return false;
  }
  browser_->setTextCursor(*entry);
  browser_->ensureCursorVisible();
  // The entry near the top, with what follows it below.
  QTextCursor start = *entry;
  start.setPosition(entry->selectionStart());
  QScrollBar* bar = browser_->verticalScrollBar();
  // cursorRect() counts from the top of the viewport, so the current scroll value is added to get
  // a place in the page: value 300 and top 200 give 476. The bar limits the value to its range, so
  // an entry near the page's end stays lower in the window.
  bar->setValue(bar->value() + browser_->cursorRect(start).top() -
                kEntryMargin);
  return true;
}

}  // namespace varnock
