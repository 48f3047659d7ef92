// The text size of the panes a pupil reads, one for all of them and kept
// between starts, the keys that change it wherever the focus is, and the
// large interface of the next start.

#include "windows/access/text_size.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <functional>

#include "main_window_fixture.h"
#include "windows/arena/top_view.h"
#include "windows/arena/view_camera.h"
#include "windows/common/panel_dock.h"
#include "windows/common/settings.h"

namespace varnock {
namespace {

// The heights of the text of each pane, pixels.
struct PaneSizes {
  int editor_line = 0;
  int messages = 0;
  int problems = 0;
  int task = 0;
};

// Measures what the widgets show, not the setting behind them, so a pane that missed a change of
// size shows up as a number that did not move.
PaneSizes Sizes(MainWindow& w) {
  PaneSizes sizes;
  auto* editor = FindChild<ProgramEditor>(w, "Editor");
  sizes.editor_line = static_cast<int>(
      editor->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0ul));
  // QFontInfo tells the size of the font really in use. QFont::pixelSize() would give -1 for a
  // font set in points.
  sizes.messages =
      QFontInfo(FindChild<QPlainTextEdit>(w, "MemoMessage")->font())
          .pixelSize();
  sizes.problems =
      QFontInfo(FindChild<QLabel>(w, "ProblemsTitle")->font()).pixelSize();
  sizes.task = QFontInfo(FindChild<QLabel>(w, "TaskText")->font()).pixelSize();
  return sizes;
}

// Every pane's text is about scale times its usual size.
void ExpectScaled(const PaneSizes& now, const PaneSizes& usual, double scale) {
  // The margin is 15 percent of the usual line, less than a step of 25: a usual line of 20 pixels
  // must measure 22 to 28 at 125 percent, while 150 percent would give about 30. The other panes
  // get one pixel for rounding.
  EXPECT_NEAR(now.editor_line, usual.editor_line * scale,
              usual.editor_line * 0.15);
  EXPECT_NEAR(now.messages, usual.messages * scale, 1);
  EXPECT_NEAR(now.problems, usual.problems * scale, 1);
  EXPECT_NEAR(now.task, usual.task * scale, 1);
}

TEST_F(MainWindowTest, TheTextKeysSizeEveryPaneAndTheNextStartKeepsIt) {
  // Kept outside the block, as the second window is measured against the first one's usual sizes.
  PaneSizes usual;
  {
    auto w = Make();
    w->activateWindow();
    // Qt gives the keyboard focus only within an active window, so the presses below would miss
    // their widgets without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    usual = Sizes(*w);
    auto* editor = FindChild<ProgramEditor>(*w, "Editor");
    auto* messages = FindChild<QWidget>(*w, "MemoMessage");
    auto* view = FindChild<TopView>(*w, "GLSceneViewer1");
    Type(*w, "10 REM \"VIDIZAV\"\n");
    const double zoom = view->zoom_factor();
    // Where the key is pressed, the key, the size it leaves in percent.
    const struct {
      QWidget* focus;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      int percent;
    } presses[] = {
        {editor, Qt::Key_Plus, Qt::ControlModifier, 125},
        {messages, Qt::Key_Equal, Qt::ControlModifier, 150},
        {editor, Qt::Key_Minus, Qt::ControlModifier, 125},
        {messages, Qt::Key_0, Qt::ControlModifier, 100},
        {view, Qt::Key_Plus, Qt::ControlModifier, 125},
        {view, Qt::Key_Plus, Qt::ControlModifier, 150},
        // In the arena Ctrl+0 fits the arena and leaves the text.
        {view, Qt::Key_0, Qt::ControlModifier, 150},
    };
    // The presses build on each other, so their order matters: from 100 the size goes 125, 150,
    // 125, 100, 125, 150 and stays at 150.
    for (const auto& p : presses) {
      SCOPED_TRACE(p.focus->objectName().toStdString() + " " +
                   QKeySequence(p.key | p.modifiers).toString().toStdString());
      p.focus->setFocus();
      QTest::keyClick(p.focus, p.key, p.modifiers);
      ExpectScaled(Sizes(*w), usual, p.percent / 100.0);
    }
    // The last press fitted the arena, so the zoom is no longer the one read before the presses.
    EXPECT_NE(view->zoom_factor(), zoom);
    EXPECT_TRUE(w->view_camera().fitted());
    // A shortcut that fell through to the editor as typing would have changed the program.
    EXPECT_EQ(editor->text(), "10 REM \"VIDIZAV\"\n");
    ASSERT_TRUE(w->close());
  }
  auto next = Make();
  ExpectScaled(Sizes(*next), usual, 1.5);
}

TEST_F(MainWindowTest, TheTextSizeStaysWithinItsLimits) {
  // This window is gone at the end of the statement, before the loop writes its first setting, so
  // it shows the default size.
  const PaneSizes usual = Sizes(*Make());
  // A damaged setting is brought inside them; the keys stop at them.
  const struct {
    // The percent written to the settings before the window starts. A value of -40 comes back as
    // the usual 100, not as the lowest size, while 9999 comes down to the highest.
    int kept;
    const char* action;
    int presses;
    int percent;
  } cases[] = {
      {9999, "ActionLargerText", 1, TextSize::kMaxPercent},
      {-40, "ActionSmallerText", 0, 100},
      {100, "ActionSmallerText", 20, TextSize::kMinPercent},
      {280, "ActionLargerText", 5, TextSize::kMaxPercent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    Settings(folder_.filePath("settings.ini")).SetTextPercent(c.kept);
    auto w = Make();
    auto* action = FindChild<QAction>(*w, c.action);
    for (int i = 0; i < c.presses; ++i) action->trigger();
    ExpectScaled(Sizes(*w), usual, c.percent / 100.0);
    // Each case presses toward the limit it tests, so the action is disabled exactly when that
    // limit is reached. At 100, after -40, it stays enabled.
    EXPECT_EQ(action->isEnabled(), c.percent != TextSize::kMinPercent &&
                                       c.percent != TextSize::kMaxPercent);
  }
}

TEST_F(MainWindowTest, AtALargeTextSizeTheTaskPanelWidensAndCutsNothingOff) {
  MainWindowOptions options = Options();
  options.examples_folder = VARNOCK_EXAMPLES_DIR;
  auto w = Make(std::move(options));
  w->resize(1400, 800);
  ASSERT_TRUE(w->OpenTask(QString(VARNOCK_EXAMPLES_DIR) + "/tasks/course.toml",
                          "park-bay"));
  auto* panel = FindChild<QScrollArea>(*w, "TaskPanel");
  auto* larger = FindChild<QAction>(*w, "ActionLargerText");
  for (int i = 0; i < 4; ++i) larger->trigger();
  // Qt posts layout changes as events, so the widths below are the new ones only once those have
  // run.
  QApplication::processEvents();
  EXPECT_GE(panel->width(), 2 * PanelDock::kPanelWidth);
  // Every row wraps inside the panel: none is wider than what it shows.
  EXPECT_LE(panel->widget()->width(), panel->viewport()->width());
  // The width is what the rows were given, the hint is what they need: both must fit.
  EXPECT_LE(panel->widget()->minimumSizeHint().width(),
            panel->viewport()->width());
}

TEST(LargeInterfaceTest, ScalesTheNextStartUnlessTheDesktopDoes) {
  QTemporaryDir folder;
  // The variable belongs to the whole process, so it is put back at the end. A null array means it
  // was not set, which differs from set but empty.
  const QByteArray before = qgetenv("QT_SCALE_FACTOR");
  const struct {
    bool large;
    const char* desktop;  // QT_SCALE_FACTOR as the desktop sets it
    const char* scale;    // as the application starts with it
  } cases[] = {{false, nullptr, nullptr},
               {true, nullptr, "1.5"},
               {true, "2", "2"},
               {false, "1.25", "1.25"}};
  for (const auto& c : cases) {
    // A null desktop is fine here: testing::Message prints a null pointer as "(null)".
    SCOPED_TRACE(testing::Message() << c.large << " " << c.desktop);
    Settings settings(folder.filePath("settings.ini"));
    settings.SetLargeInterface(c.large);
    // Set or cleared for each case, since the call under test may have left its own value: the
    // second case ends with 1.5.
    if (c.desktop == nullptr) {
      qunsetenv("QT_SCALE_FACTOR");
    } else {
      qputenv("QT_SCALE_FACTOR", c.desktop);
    }
    ApplyLargeInterface(settings);
    EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), c.scale != nullptr);
    if (c.scale != nullptr) {
      EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), c.scale);
    }
  }
  if (before.isNull()) {
    qunsetenv("QT_SCALE_FACTOR");
  } else {
    qputenv("QT_SCALE_FACTOR", before);
  }
}

TEST_F(MainWindowTest, LargeInterfaceIsKeptAndSaysWhenItShows) {
  {
    auto w = Make();
    FindChild<QAction>(*w, "ActionLargeInterface")->trigger();
    EXPECT_TRUE(Messages(*w).last().contains("from the next start"));
  }
  // Read from the file through a new Settings after the window is gone, so a choice held only in
  // the window would not pass.
  EXPECT_TRUE(Settings(folder_.filePath("settings.ini")).large_interface());
  auto next = Make();
  EXPECT_TRUE(FindChild<QAction>(*next, "ActionLargeInterface")->isChecked());
}

}  // namespace
}  // namespace varnock
