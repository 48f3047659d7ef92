#include "windows/editor/help_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "main_window_fixture.h"

namespace varnock {
namespace {

TEST(KeywordAtTest, TheKeywordAroundTheCursor) {
  const QString line = "20 REM \"fd 100\"  ; COLOR3 and A";
  const struct {
    int index;
    const char* keyword;
  } cases[] = {
      {0, ""},         // a line number
      {3, "REM"},      // at its start
      {6, "REM"},      // just after it
      {8, "FD"},       // inside the quotes, any letter case
      {10, "FD"},      //
      {11, ""},        // a number
      {21, "COLOR3"},  // digits belong to the word
      {28, "AND"},     //
      {31, ""},        // a variable
      {99, ""},        // past the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeywordAt(line, c.index), c.keyword) << c.index;
  }
}

// The text of the help's selected table row, or of its selection.
QString Selected(QTextBrowser* browser) {
  return browser->textCursor().selection().toPlainText();
}

TEST_F(MainWindowTest, F1OpensTheLanguageReferenceAtTheKeyword) {
  auto w = Make();
  auto* editor = FindChild<ProgramEditor>(*w, "Editor");
  editor->setText("10 REM \"VIDIZAV\"\n20 REM \"IF A AND 1 THEN 20\"\n");
  const struct {
    int line, index;
    const char* found;
    bool scrolled;
  } cases[] = {
      {1, 9, "IF cond THEN n", true},  // the statements' table
      {1, 14, "OR", true},             // the operators', second column
      {0, 11, "VIDIZAV", false},       // only in the text, near the top
  };
  QTextBrowser* browser = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.found);
    editor->setCursorPosition(c.line, c.index);
    FindChild<QAction>(*w, "ActionHelpLanguage")->trigger();
    auto* help = w->findChild<HelpWindow*>("FormHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    browser = help->findChild<QTextBrowser*>("HelpBrowser");
    EXPECT_TRUE(Selected(browser).contains(c.found))
        << Selected(browser).toStdString();
    // The entry is in sight.
    const QRect at = browser->cursorRect();
    EXPECT_TRUE(browser->viewport()->rect().contains(at.center()));
    EXPECT_EQ(browser->verticalScrollBar()->value() > 0, c.scrolled);
  }
  // Without a keyword it opens at the top.
  editor->setCursorPosition(0, 0);
  FindChild<QAction>(*w, "ActionHelpLanguage")->trigger();
  EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(browser->toPlainText().startsWith("The VIDIZAV language"));
  EXPECT_EQ(w->findChildren<HelpWindow*>().size(), 1);
}

}  // namespace
}  // namespace varnock
