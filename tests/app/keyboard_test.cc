// The window by the keyboard alone: Tab goes through every control in the
// order of the layout, the focus shows, and a pupil opens a course task
// from the Task menu, types the solution, runs it and reads "Solved"
// without touching the mouse.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "main_window_fixture.h"
#include "windows/access/focus_frame.h"
#include "windows/access/focus_style.h"
#include "windows/access/tab_order.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

// Where a widget stands in the window's reading order: the row of the
// window (the tool bar, the panes, the strip below), the part of that row
// (a pane, or the tool bar and the tools beside it) from the left, then top
// to bottom and left to right.
using ReadingPlace = std::tuple<int, int, int, int>;

ReadingPlace PlaceOf(QWidget* w, QSplitter* panes) {
  QWidget* const window = w->window();
  const QPoint at = w->mapTo(window, QPoint(0, 0));
  const int panes_top = panes->mapTo(window, QPoint(0, 0)).y();
  const int row = at.y() < panes_top                     ? 0
                  : at.y() < panes_top + panes->height() ? 1
                                                         : 2;
  // The part: the child of the window, or of the panes, holding w.
  QWidget* part = w;
  while (part->parentWidget() != window && part->parentWidget() != panes) {
    part = part->parentWidget();
  }
  return {row, part->mapTo(window, QPoint(0, 0)).x(), at.y(), at.x()};
}

QString Name(const QWidget* w) {
  return w->objectName().isEmpty() ? w->metaObject()->className()
                                   : w->objectName();
}

class KeyboardTest : public MainWindowTest {
 protected:
  MainWindowOptions KeyboardOptions() {
    MainWindowOptions options = Options();
    options.examples_folder = VARNOCK_EXAMPLES_DIR;
    options.grader = VARNOCK_SIM;
    return options;
  }
  // The window, active, as the pupil finds it.
  std::unique_ptr<MainWindow> Start() {
    auto w = Make(KeyboardOptions());
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
  }
};

TEST_F(KeyboardTest, TabVisitsEveryControlInTheOrderOfTheLayout) {
  auto window = Start();
  MainWindow& w = *window;
  // A task, a finding in the Problems list and a run's banner: every part
  // that may take the focus is there.
  ASSERT_TRUE(w.OpenTask(QString(VARNOCK_EXAMPLES_DIR) + "/tasks/course.toml",
                         "green-box"));
  Type(w, "10 REM \"VIDIZAV\"\n20 REM \"FD 40\"\n30 REM \"GOTO 99\"\n");
  w.Run();
  RunToVerdict(w);
  ASSERT_EQ(w.task_session().state(), TaskRunState::kJudged);
  // The Problems list fills a moment after the typing stops.
  auto* problems = FindChild<QWidget>(w, "ProblemList");
  for (int i = 0; i < 200 && !problems->isVisible(); ++i) QTest::qWait(10);
  ASSERT_TRUE(problems->isVisible());
  auto* panes = FindChild<QSplitter>(w, "PanelMain");
  QList<QWidget*> expected;
  for (QWidget* stop : TabStops(&w)) {
    if (stop->isVisibleTo(&w) && stop->isEnabled()) expected << stop;
  }
  ASSERT_GT(expected.size(), 15);

  QWidget* first = FindChild<QWidget>(w, "ButtonRUN");
  first->setFocus(Qt::TabFocusReason);
  QList<QWidget*> visited = {first};
  QStringList names = {Name(first)};
  for (int i = 0; i < 2 * expected.size(); ++i) {
    // Tab in the editor is typed; Ctrl+Tab leaves it.
    const bool in_editor =
        qobject_cast<ProgramEditor*>(QApplication::focusWidget()) != nullptr;
    Press(Qt::Key_Tab, in_editor ? Qt::ControlModifier : Qt::NoModifier);
    QWidget* now = QApplication::focusWidget();
    if (now == first) break;
    visited << now;
    names << Name(now);
  }
  SCOPED_TRACE(names.join(", ").toStdString());
  EXPECT_EQ(QApplication::focusWidget(), first);
  for (int i = 1; i < visited.size(); ++i) {
    SCOPED_TRACE(Name(visited[i]).toStdString());
    // The banner's line link is a stop of its own inside the banner.
    if (visited[i] == visited[i - 1]) continue;
    EXPECT_LT(PlaceOf(visited[i - 1], panes), PlaceOf(visited[i], panes));
  }
  for (QWidget* stop : expected) {
    EXPECT_TRUE(visited.contains(stop)) << Name(stop).toStdString();
  }
  EXPECT_TRUE(names.contains("TaskBanner"));
  EXPECT_TRUE(names.contains("ProblemList"));
  EXPECT_TRUE(names.contains("GLSceneViewer1"));
  EXPECT_TRUE(names.contains("Timeline"));
  // The text was not touched on the way.
  EXPECT_TRUE(
      FindChild<ProgramEditor>(w, "Editor")->text().endsWith("\"GOTO 99\"\n"));
}

TEST_F(KeyboardTest, APupilSolvesACourseTaskWithoutTheMouse) {
  auto window = Start();
  MainWindow& w = *window;
  auto* editor = FindChild<ProgramEditor>(w, "Editor");
  ASSERT_TRUE(editor->hasFocus());

  // Alt+T opens the Task menu; the arrows go down to the lesson, into it
  // and to its second task, and Enter opens it.
  Press(Qt::Key_T, Qt::AltModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->objectName(), "MenuTask");
  for (int i = 0; i < 5 && (menu->activeAction() == nullptr ||
                            menu->activeAction()->menu() == nullptr);
       ++i) {
    Press(Qt::Key_Down);
  }
  ASSERT_NE(menu->activeAction()->menu(), nullptr);
  Press(Qt::Key_Right);
  auto* lesson = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(lesson, menu);
  Press(Qt::Key_Down);
  ASSERT_NE(lesson->activeAction(), nullptr);
  EXPECT_TRUE(lesson->activeAction()->text().endsWith("Into the green box"));
  Press(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  ASSERT_TRUE(w.task_session().is_open());
  EXPECT_EQ(w.task_session().task()->id, "green-box");

  // The editor has the focus again: the program is typed, and F5 runs it.
  // (The offscreen platform has no window manager to give the window back
  // its activation when the menu closes, as a desktop's does.)
  for (int i = 0; i < 100 && !w.isActiveWindow(); ++i) {
    w.activateWindow();
    QTest::qWait(10);
  }
  ASSERT_EQ(QApplication::focusWidget(), editor);
  for (const char* line :
       {"10 REM \"VIDIZAV\"", "20 REM \"FD 250\"", "30 REM \"END\""}) {
    QTest::keyClicks(editor, line);
    Press(Qt::Key_Return);
  }
  EXPECT_EQ(editor->text(),
            "10 REM \"VIDIZAV\"\n20 REM \"FD 250\"\n30 REM \"END\"\n");
  Press(Qt::Key_F5);
  RunToVerdict(w);

  // Back from the editor to the banner, which says so in words.
  Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
  while (QApplication::focusWidget()->objectName() != "TaskBanner" &&
         QApplication::focusWidget() != editor) {
    Press(Qt::Key_Backtab);
  }
  QWidget* banner = QApplication::focusWidget();
  ASSERT_EQ(banner->objectName(), "TaskBanner");
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(banner);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->text(QAccessible::Name).startsWith("Solved"))
      << read->text(QAccessible::Name).toStdString();
}

TEST_F(KeyboardTest, EnterOnTheBannersLineLinkShowsThatLine) {
  auto window = Start();
  MainWindow& w = *window;
  ASSERT_TRUE(w.OpenTask(QString(VARNOCK_EXAMPLES_DIR) + "/tasks/course.toml",
                         "green-box"));
  // Too short: "Not yet", with the line that ran when it was decided.
  Type(w, "10 REM \"VIDIZAV\"\n20 REM \"FD 40\"\n30 REM \"END\"\n");
  auto* editor = FindChild<ProgramEditor>(w, "Editor");
  editor->setCursorPosition(3, 0);
  w.Run();
  RunToVerdict(w);
  auto* banner = FindChild<QLabel>(w, "TaskBanner");
  const QRegularExpressionMatch link =
      QRegularExpression("href=\"line:(\\d+)\"").match(banner->text());
  ASSERT_TRUE(link.hasMatch()) << banner->text().toStdString();
  const int row = link.captured(1).toInt() / 10 - 1;
  // Tab reaches the banner, then its links: the goal's, then the line's;
  // Enter follows the one that has the focus.
  ASSERT_LT(banner->text().indexOf("href=\"goal:"),
            banner->text().indexOf("href=\"line:"));
  banner->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), banner);
  Press(Qt::Key_Return);
  int line = -1;
  int index = -1;
  editor->getCursorPosition(&line, &index);
  EXPECT_EQ(line, row);
  EXPECT_TRUE(editor->hasFocus());
}

TEST(FocusStyleTest, EveryKindOfControlShowsItHasTheFocus) {
  // Each kind of control that Tab stops at, in a window of its own, drawn
  // with the focus and without.
  const std::function<QWidget*()> makers[] = {
      [] { return new QPushButton("Run"); },
      [] {
        auto* list = new QComboBox;
        list->addItems({"1×", "4×"});
        return list;
      },
      [] {
        auto* rows = new QListWidget;
        rows->addItems({"first row", "second row"});
        return rows;
      },
      [] { return new QPlainTextEdit("START"); },
      [] { return new QLineEdit("North"); },
      [] {
        auto* label = new FocusLabel;
        label->setText("Stop inside the bay");
        return label;
      },
  };
  FocusStyle style;
  for (const auto& make : makers) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* control = make();
    SCOPED_TRACE(control->metaObject()->className());
    control->setStyle(&style);
    layout->addWidget(control);
    auto* other = new QPushButton("other");
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QColor highlight = control->palette().color(QPalette::Highlight);
    // Pixels of the highlight colour along the control's edges.
    const auto framed = [&] {
      const QImage image = control->grab().toImage();
      int count = 0;
      for (int x = 0; x < image.width(); ++x) {
        for (int y : {0, image.height() / 2, image.height() - 1}) {
          count += image.pixelColor(x, y) == highlight;
        }
      }
      for (int y = 0; y < image.height(); ++y) {
        count += image.pixelColor(0, y) == highlight;
      }
      return count;
    };
    other->setFocus(Qt::TabFocusReason);
    const int without = framed();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
    EXPECT_GT(framed(), without + control->height() / 2);
  }
}

}  // namespace
}  // namespace varnock
