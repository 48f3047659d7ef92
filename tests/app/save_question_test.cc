/*
 * Checks the box that asks whether to save: what it shows, which answer the ways of closing it
 * give, and that typed keys leave it open. The tests build a box with MakeSaveQuestionBox, show it
 * without exec() so that control stays with the test, drive it by clicks, keys or close(), and
 * read the result with SaveQuestionAnswer. No event loop runs for them, so they process events
 * themselves between showing, acting and checking.
 */
#include "windows/common/save_question.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace varnock {
namespace {

// Processes events until the box has closed; false after 5 s.
bool WaitUntilClosed(const QMessageBox& box) {
  QDeadlineTimer deadline(5000);
  while (box.isVisible()) {
    if (deadline.hasExpired()) return false;
    // The limit of 10 ms brings the loop back to the deadline even when events keep coming.
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

QPushButton* Button(QMessageBox& box, const char* name) {
  return box.findChild<QPushButton*>(name);
}

TEST(SaveQuestionTest, WarningBoxWithYesNoCancelInThisOrder) {
  const auto box = MakeSaveQuestionBox(nullptr, "Changed <a&b>,\r\nsave it?");
  EXPECT_EQ(box->windowTitle(), "Warning");
  EXPECT_EQ(box->icon(), QMessageBox::Warning);
  // The CRLF comes out as a single LF, while the brackets and the ampersand stay as written
  // because the text is plain.
  EXPECT_EQ(box->text(), "Changed <a&b>,\nsave it?");
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  QPushButton* yes = Button(*box, "YES");
  QPushButton* no = Button(*box, "NO");
  QPushButton* cancel = Button(*box, "CANCEL");
  ASSERT_TRUE(yes && no && cancel);
  EXPECT_EQ(yes->text(), "YES");
  EXPECT_EQ(no->text(), "NO");
  EXPECT_EQ(cancel->text(), "CANCEL");
  EXPECT_EQ(box->defaultButton(), nullptr);
  EXPECT_EQ(box->escapeButton(), cancel);
  box->show();
  // The buttons get their places from the layout of the shown box, so the x() comparisons come
  // after this.
  QApplication::processEvents();
  EXPECT_EQ(yes->nextInFocusChain(), no);
  EXPECT_EQ(no->nextInFocusChain(), cancel);
  EXPECT_LT(yes->x(), no->x());
  EXPECT_LT(no->x(), cancel->x());
  // A box that nobody has answered yet counts as cancelled.
  EXPECT_EQ(SaveQuestionAnswer(*box), SaveAnswer::kCancel);
}

TEST(SaveQuestionTest, EachWayOfClosingGivesItsAnswer) {
  struct Case {
    const char* how;
    std::function<void(QMessageBox&)> close;
    SaveAnswer answer;
  };
  const Case cases[] = {
      {"YES", [](QMessageBox& b) { Button(b, "YES")->click(); },
       SaveAnswer::kYes},
      {"Tab Space",
       [](QMessageBox& b) {
         b.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
         // The focus starts on no button, so one Tab is needed to reach YES, which Space then
         // presses.
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
       },
       SaveAnswer::kYes},
      {"NO", [](QMessageBox& b) { Button(b, "NO")->click(); }, SaveAnswer::kNo},
      {"CANCEL", [](QMessageBox& b) { Button(b, "CANCEL")->click(); },
       SaveAnswer::kCancel},
      {"Esc", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); },
       SaveAnswer::kCancel},
      {"close box", [](QMessageBox& b) { b.close(); }, SaveAnswer::kCancel},
  };
  for (const Case& c : cases) {
    const auto box = MakeSaveQuestionBox(nullptr, "save it?");
    box->show();
    QApplication::processEvents();
    c.close(*box);
    ASSERT_TRUE(WaitUntilClosed(*box)) << c.how;
    EXPECT_EQ(SaveQuestionAnswer(*box), c.answer) << c.how;
  }
}

// The box pops up while the pupil types: the keys typed next answer nothing.
TEST(SaveQuestionTest, TypingAnswersNothing) {
  const auto box = MakeSaveQuestionBox(nullptr, "save it?");
  box->show();
  box->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
  for (const Qt::Key key :
       {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Y, Qt::Key_N}) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // With neither a focused nor a default button, Space and Enter have nothing to press.
    EXPECT_EQ(qobject_cast<QPushButton*>(focused), nullptr);
    QTest::keyClick(focused, key);
    QApplication::processEvents();
    EXPECT_TRUE(box->isVisible()) << key;
    EXPECT_EQ(box->clickedButton(), nullptr) << key;
  }
}

}  // namespace
}  // namespace varnock
