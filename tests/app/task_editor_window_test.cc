/*
 * Drives the task editor as a teacher would, with mouse and keys, and compares the outcome with
 * the model's sketch and text, the lists and panels, and the saved file. The fixture builds a
 * window on a temporary folder with fake dialogs, and its helpers turn floor points into view
 * pixels, so they depend on the camera that Frame sets. Answers for the dialogs are queued before
 * the action that asks for them. The tests make a task from nothing, undo and redo a table of
 * changes, and check warnings, wall labels and saving a file with comments.
 */
#include "windows/task_editor/task_editor_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>

#include "fake_dialogs.h"
#include "find_child.h"
#include "tasks/task_editor_model.h"
#include "tasks/task_file.h"
#include "windows/arena/top_view.h"
#include "windows/task_editor/check_panel.h"
#include "windows/task_editor/task_mouse_tool.h"

namespace varnock {
namespace {

// Generous: the machine may be busy, and a check runs the task's programs.
constexpr int kWaitMs = 60000;

// The same program serves the window's background check and the separate run of task check on the
// saved file.
const QString kChecker = VARNOCK_SIM;

// Drives into a box ahead and stops, from any start facing up the arena.
constexpr const char* kForward =
    "10 REM \"VIDIZAV\"\r\n20 REM \"FD 200\"\r\n30 REM \"END\"\r\n";

// One wall far from the starts the tests use.
constexpr const char* kWallFile =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<ZAVAVerev>\r\n"
    "  <record>\r\n    <CtrlNode NAME=\"Far\">\r\n      <POSX>-12</POSX>\r\n"
    "      <POSY>0</POSY>\r\n      <WIDTH>6</WIDTH>\r\n      "
    "<ANGLE>90</ANGLE>\r\n"
    "    </CtrlNode>\r\n  </record>\r\n</ZAVAVerev>\r\n";

// A lesson of one task: a box to stop in, a goal that names it.
constexpr const char* kBoxLesson = R"(title = "Boxes"

[[task]]
id = "box"
solution = "forward.txt"
[[task.zone]]
name = "box"
rect = [-2, -6, 2, -3]
[[task.goal]]
kind = "reach"
zone = "box"
stopped = true
)";

// The helpers are public for the table of changes.
class TaskEditorWindowTest : public testing::Test {
 public:
  // The files exist before the window opens, so tests can name them at once. The window gets a
  // pointer to dialogs_, which must therefore outlive it. The delay of 0 lets checks start without
  // waiting for a pause in the editing.
  TaskEditorWindowTest() {
    Write("forward.txt", kForward);
    Write("far.wls", kWallFile);
    TaskEditorOptions options;
    options.dialogs = &dialogs_;
    options.checker = kChecker;
    options.check_delay_ms = 0;
    window_ = std::make_unique<TaskEditorWindow>(options);
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    view_ = FindChild<TopView>(*window_, "TaskEditorView");
    Frame();
  }

  // The whole floor in view, its centre in the middle.
  void Frame() {
    view_->SetZoomFactor(0.5);
    view_->SetCamera({0, 0});
  }

  void Open(const QString& path) {
    ASSERT_TRUE(window_->OpenLesson(path));
    // Puts the camera back to the same place for the opened lesson, so the floor points used by
    // the tests fall inside the view.
    Frame();
  }

  // Returns the full path and replaces a file of the same name. The file is closed on return, so
  // the window can read it straight away. EXPECT is used because ASSERT does not compile in a
  // function that returns a value.
  QString Write(const QString& name, const char* text) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  // The view pixel of a floor point.
  QPoint Pixel(double x, double y) const {
    return view_->WorldToView(x, y).toPoint();
  }

  // The left button held from one floor point to another, in a few moves.
  void Drag(QPointF from, QPointF to) {
    const QPoint a = Pixel(from.x(), from.y());
    const QPoint b = Pixel(to.x(), to.y());
    QTest::mousePress(view_, Qt::LeftButton, {}, a);
    for (int step = 1; step <= 4; ++step) {
      // The moves lie a quarter of the way apart and the fourth ends on the target: a drag from x
      // = 0 to x = 1 passes 0.25, 0.5, 0.75 and 1.
      const QPointF at = QPointF(a) + QPointF(b - a) * step / 4.0;
      // A move is caused by no button, so the button is NoButton, while the held left button is
      // given in the set of buttons; without that the view would see a plain hover.
      QMouseEvent move(QEvent::MouseMove, at, view_->mapToGlobal(at),
                       Qt::NoButton, Qt::LeftButton, {});
      QApplication::sendEvent(view_, &move);
    }
    QTest::mouseRelease(view_, Qt::LeftButton, {}, b);
  }

  void Click(double x, double y) {
    QTest::mouseClick(view_, Qt::LeftButton, {}, Pixel(x, y));
  }

  // Clicks the tool bar's button of an action.
  void Press(const char* action) {
    auto* bar = FindChild<QToolBar>(*window_, "TaskEditorToolBar");
    // Clicking the widget instead of triggering the action also proves that the action has a
    // button in the bar: widgetForAction gives null for one that is not there.
    QWidget* button =
        bar->widgetForAction(FindChild<QAction>(*window_, action));
    ASSERT_NE(button, nullptr) << action;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  void Button(const char* name) {
    QTest::mouseClick(FindChild<QPushButton>(*window_, name), Qt::LeftButton);
  }

  // Chooses a kind in the Add goal menu, by the mouse.
  void AddGoal(const QString& kind) {
    // Queued before the click below, because an open menu can keep that click from returning. The
    // timer then fires from the event loop, finds the menu as the active popup and picks the entry
    // whose object name is "AddGoal_" plus the kind.
    QTimer::singleShot(0, [kind] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) {
        if (action->objectName() != "AddGoal_" + kind) continue;
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(action).center());
        // Leaves only the lambda; the click has closed the menu, and AddGoal goes on after its own
        // mouseClick.
        return;
      }
      // Without an entry to click, the menu has to be closed here, or it would stay open and hold
      // up the test.
      menu->close();
      ADD_FAILURE() << "no kind " << kind.toStdString();
    });
    QTest::mouseClick(FindChild<QToolButton>(*window_, "GoalAdd"),
                      Qt::LeftButton);
    // The goal's fields are shown once the event loop runs, as between a
    // teacher's clicks.
    QApplication::processEvents();
    // The offscreen platform leaves the closed menu the active window.
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return QApplication::activeWindow() == window_.get(); }));
  }

  // A key on the arena, the window active as under the teacher's hand.
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(view_, static_cast<Qt::Key>(key), modifiers);
  }

  // Types text into a field and ends it with Enter.
  void Type(const char* field, const QString& text) {
    auto* edit = FindChild<QLineEdit>(*window_, field);
    edit->setFocus();
    // Selecting the old text makes the typed text replace it rather than join it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // True means that the check has come to an end, whether it passed, failed or could not be done.
  // A caller that needs a pass must look for the ✔ itself.
  bool WaitForCheck() {
    CheckPanel* panel = window_->check_panel();
    return QTest::qWaitFor(
        [panel] {
          const QString state = panel->state_text();
          return state.startsWith("✔") || state.startsWith("✘") ||
                 state.startsWith("The task could not");
        },
        kWaitMs);
  }

  // Members are destroyed in reverse order, so the window goes before the dialogs it points to and
  // before the folder that holds its files.
  QTemporaryDir folder_;
  FakeDialogs dialogs_;
  std::unique_ptr<TaskEditorWindow> window_;
  TopView* view_ = nullptr;
};

TEST_F(TaskEditorWindowTest, ATaskMadeByMouseIsSavedAndPassesTaskCheck) {
  TaskEditorModel& model = window_->model();
  Key(Qt::Key_G, Qt::ControlModifier);
  // A zone dragged out on the grid, ahead of both starts.
  Press("ActionToolRectangle");
  Drag({-1.6, -6.1}, {4.4, -3.4});
  ASSERT_EQ(model.sketch().zones.size(), 1u);
  // Each corner lands on the nearest half unit: -1.6 becomes -1.5 and -6.1 becomes -6; below, 4.4
  // becomes 4.5 and -3.4 becomes -3.5.
  EXPECT_EQ(model.sketch().zones[0].zone.first, (TaskPoint{-1.5, -6}));
  EXPECT_EQ(model.sketch().zones[0].zone.second, (TaskPoint{4.5, -3.5}));
  Type("ZoneName", "box");
  // A second start, dragged to face up the arena.
  Press("ActionToolStart");
  Drag({3, 0}, {3, -3});
  ASSERT_EQ(model.sketch().starts.size(), 2u);
  EXPECT_EQ(model.sketch().starts[1].pose.at, (TaskPoint{3, 0}));
  // The drag went from (3, 0) to (3, -3), towards negative y, which is up the arena and heading 0.
  EXPECT_EQ(model.sketch().starts[1].pose.heading, 0);
  // Goals in plain words: stop in the box, touch no wall.
  AddGoal("reach");
  // The goal just added is the one whose fields are shown, so this box belongs to it and makes
  // "reach" a stop.
  QTest::mouseClick(FindChild<QCheckBox>(*window_, "GoalField_stopped"),
                    Qt::LeftButton);
  AddGoal("walls");
  auto* goals = FindChild<QListWidget>(*window_, "GoalList");
  ASSERT_EQ(goals->count(), 2);
  EXPECT_EQ(goals->item(0)->text(), "1. stop in zone 'box'");
  EXPECT_EQ(goals->item(1)->text(), "2. touch no wall");
  // A goal about walls needs a wall file.
  dialogs_.open_names.push_back(folder_.filePath("far.wls"));
  // The click asks for a file and gets the name queued just before; the solution is chosen in the
  // same way.
  Button("TaskField_walls_choose");
  dialogs_.open_names.push_back(folder_.filePath("forward.txt"));
  Button("TaskField_solution_choose");
  EXPECT_EQ(model.TaskFile("solution"),
            folder_.filePath("forward.txt").toStdString());

  // The background check judges it as task check does.
  ASSERT_TRUE(WaitForCheck())
      << window_->check_panel()->state_text().toStdString();
  EXPECT_TRUE(window_->check_panel()->state_text().startsWith("✔"))
      << window_->check_panel()->state_text().toStdString();

  const QString saved = folder_.filePath("made.toml");
  dialogs_.save_names.push_back(saved);
  Key(Qt::Key_S, Qt::ControlModifier);
  // The queued name has been taken, so saving a lesson without a file did ask where to put it.
  EXPECT_TRUE(dialogs_.save_names.empty());
  // The streamed text is evaluated only when the expectation fails, that is when errors holds
  // something, so front() is not called on an empty list.
  EXPECT_TRUE(dialogs_.errors.empty()) << dialogs_.errors.front().toStdString();
  EXPECT_FALSE(model.modified());
  EXPECT_TRUE(window_->windowTitle().startsWith("Task editor - made.toml"));
  QProcess check;
  // Runs the checker on the saved file in a process of its own, so the result rests on what was
  // written and not on the model in memory.
  check.start(kChecker, {"task", "check", saved});
  ASSERT_TRUE(check.waitForFinished(kWaitMs));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                 << check.readAllStandardError().toStdString();
  const Lesson lesson = ReadLessonFile(saved.toStdString());
  // The two starts of the sketch are read back as two variants of the one task.
  EXPECT_EQ(lesson.tasks[0].variants.size(), 2u);
  EXPECT_EQ(lesson.tasks[0].solution,
            folder_.filePath("forward.txt").toStdString());
  // The file names it beside itself.
  EXPECT_NE(model.Text().find("solution = \"forward.txt\""), std::string::npos);
}

// A change made by the window, as the teacher makes it.
struct ChangeCase {
  const char* name;
  // Takes the fixture as an argument because the cases are plain lambdas, not members. It has to
  // alter the model's text, or the test stops at that case.
  std::function<void(TaskEditorWindowTest&)> change;
  /// What the change needs first, made on the lesson as it opens.
  std::function<void(TaskEditorWindowTest&)> setup = nullptr;
};

// A second start, added with the Start tool.
void AddStart(TaskEditorWindowTest& t) {
  t.Press("ActionToolStart");
  t.Click(-4, 2);
  // Back to the Select tool, so that later clicks choose things instead of adding another start.
  t.Press("ActionToolSelect");
}

// Each change is made on a freshly opened lesson and must be taken back by one undo and brought
// back by one redo, compared by the model's whole text. To cover a new kind of change, add a case
// here, with a setup if the lesson as opened lacks what it needs.
TEST_F(TaskEditorWindowTest, EveryKindOfChangeIsUndoneAndRedone) {
  const QString lesson = Write("box.toml", kBoxLesson);
  const ChangeCase cases[] = {
      {"add zone",
       [](TaskEditorWindowTest& t) {
         t.Press("ActionToolCircle");
         t.Drag({6, 6}, {7, 6});
         t.Press("ActionToolSelect");
       }},
      {"move zone",
       [](TaskEditorWindowTest& t) {
         // The box spans x from -2 to 2 and y from -6 to -3, so (0, -4) is inside it and the drag
         // takes hold of the zone as a whole.
         t.Drag({0, -4}, {1, -4});
       }},
      {"resize zone",
       [](TaskEditorWindowTest& t) {
         // The zone is chosen first; the drag then takes its corner at (2, -3) one unit outwards
         // both ways.
         t.Click(0, -4);
         t.Drag({2, -3}, {3, -2});
       }},
      {"rename zone",
       [](TaskEditorWindowTest& t) {
         // The click chooses the zone, so that the name field refers to it.
         t.Click(0, -4);
         t.Type("ZoneName", "green box");
       }},
      {"paint zone",
       [](TaskEditorWindowTest& t) {
         t.Click(0, -4);
         QTest::mouseClick(FindChild<QCheckBox>(*t.window_, "ZonePainted"),
                           Qt::LeftButton);
       }},
      {"delete zone",
       [](TaskEditorWindowTest& t) {
         t.Click(0, -4);
         t.Key(Qt::Key_Delete);
       }},
      {"nudge zone",
       [](TaskEditorWindowTest& t) {
         t.Click(0, -4);
         t.Key(Qt::Key_Left);
         // Two presses but a single undo in the loop below: nudges in a row must count as one
         // change.
         t.Key(Qt::Key_Left);
       }},
      {"add checkpoint",
       [](TaskEditorWindowTest& t) {
         t.Press("ActionToolCheckpoint");
         t.Click(-5, -5);
         t.Press("ActionToolSelect");
       }},
      {"add start",
       [](TaskEditorWindowTest& t) {
         t.Press("ActionToolStart");
         t.Drag({-4, 2}, {-2, 2});
         t.Press("ActionToolSelect");
       }},
      {"move start",
       [](TaskEditorWindowTest& t) {
         // The lesson names no start of its own, so the task has one at (0, 0), which this drag
         // picks up.
         t.Drag({0, 0}, {-1, 1});
       }},
      {"turn start",
       [](TaskEditorWindowTest& t) {
         t.Click(0, 0);
         // The chosen start faces up the arena, so the point 1.8 units ahead of it is (0, -1.8),
         // still short of the box that begins at y = -3. Dragging it to (2, 0) turns the start to
         // the right.
         t.Drag({0, -1.8}, {2, 0});
       }},
      {"add line point",
       [](TaskEditorWindowTest& t) {
         t.Press("ActionToolLine");
         t.Click(5, 0);
         t.Press("ActionToolSelect");
       }},
      {"add goal", [](TaskEditorWindowTest& t) { t.AddGoal("heading"); }},
      {"change goal",
       [](TaskEditorWindowTest& t) {
         FindChild<QListWidget>(*t.window_, "GoalList")->setCurrentRow(0);
         auto* text = FindChild<QLineEdit>(*t.window_, "GoalField_text");
         text->setFocus();
         // The letters reach the field one by one, yet one undo must take back the whole sentence.
         QTest::keyClicks(text, "Stop in the box");
       }},
      {"remove goal",
       [](TaskEditorWindowTest& t) {
         FindChild<QListWidget>(*t.window_, "GoalList")->setCurrentRow(0);
         t.Button("GoalRemove");
       }},
      {"add task", [](TaskEditorWindowTest& t) { t.Button("TaskAdd"); }},
      {"duplicate task",
       [](TaskEditorWindowTest& t) { t.Button("TaskDuplicate"); }},
      {"change task title",
       [](TaskEditorWindowTest& t) {
         auto* title = FindChild<QLineEdit>(*t.window_, "TaskField_title");
         title->setFocus();
         QTest::keyClicks(title, "Boxes");
       }},
      {"change rules",
       [](TaskEditorWindowTest& t) {
         auto* forbid = FindChild<QLineEdit>(*t.window_, "TaskField_forbid");
         forbid->setFocus();
         QTest::keyClicks(forbid, "GOTO");
       }},
      {"choose a wrong program",
       [](TaskEditorWindowTest& t) {
         t.dialogs_.open_names.push_back(t.folder_.filePath("forward.txt"));
         t.Button("TaskField_wrong_add");
       }},
      {"choose walls",
       [](TaskEditorWindowTest& t) {
         t.dialogs_.open_names.push_back(t.folder_.filePath("far.wls"));
         t.Button("TaskField_walls_choose");
       }},
      {"change the lesson's title",
       [](TaskEditorWindowTest& t) {
         auto* title =
             FindChild<QLineEdit>(*t.window_, "TaskField_lesson_title");
         title->setFocus();
         QTest::keyClicks(title, " of the week");
       }},
      {"rename start",
       [](TaskEditorWindowTest& t) {
         // Row 0 is the start the lesson opens with, row 1 the one that AddStart put there.
         auto* starts = FindChild<QListWidget>(*t.window_, "StartList");
         // A double click opens the name for typing; Enter ends it.
         const QRect row = starts->visualItemRect(starts->item(1));
         QTest::mouseClick(starts->viewport(), Qt::LeftButton, {},
                           row.center());
         QTest::mouseDClick(starts->viewport(), Qt::LeftButton, {},
                            row.center());
         QApplication::processEvents();
         QWidget* editor = QApplication::focusWidget();
         ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
         // Selects the old name, so that typing replaces it.
         QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(editor, "far left");
         QTest::keyClick(editor, Qt::Key_Return);
         // The list takes the name from the event loop.
         QApplication::processEvents();
       },
       AddStart},
      {"delete start",
       [](TaskEditorWindowTest& t) {
         // The same point where AddStart placed the start, so the click chooses it for Delete.
         t.Click(-4, 2);
         t.Key(Qt::Key_Delete);
       },
       AddStart},
      {"move task", [](TaskEditorWindowTest& t) { t.Button("TaskUp"); },
       [](TaskEditorWindowTest& t) { t.Button("TaskAdd"); }},
      {"remove task", [](TaskEditorWindowTest& t) { t.Button("TaskRemove"); },
       [](TaskEditorWindowTest& t) { t.Button("TaskAdd"); }},
      {"move goal", [](TaskEditorWindowTest& t) { t.Button("GoalUp"); },
       [](TaskEditorWindowTest& t) { t.AddGoal("ends"); }},
      {"change a zone's colour",
       [](TaskEditorWindowTest& t) {
         // The key steps the colour by one; the setup has painted the zone first, so that it has a
         // colour to change.
         auto* colour = FindChild<QWidget>(*t.window_, "ZoneColour");
         colour->setFocus();
         QTest::keyClick(colour, Qt::Key_Up);
       },
       [](TaskEditorWindowTest& t) {
         t.Click(0, -4);
         QTest::mouseClick(FindChild<QCheckBox>(*t.window_, "ZonePainted"),
                           Qt::LeftButton);
       }},
      {"move a point of the line",
       [](TaskEditorWindowTest& t) {
         // Takes hold of the second of the two points that the setup clicked.
         t.Drag({5, 5}, {6, 4});
       },
       [](TaskEditorWindowTest& t) {
         t.Press("ActionToolLine");
         t.Click(5, 0);
         t.Click(5, 5);
         t.Press("ActionToolSelect");
       }},
      {"reorder checkpoints",
       [](TaskEditorWindowTest& t) {
         // Moves the second checkpoint up, which swaps the order of the two from the setup.
         FindChild<QListWidget>(*t.window_, "GoalField_zones")
             ->setCurrentRow(1);
         t.Button("GoalField_zones_up");
       },
       [](TaskEditorWindowTest& t) {
         t.Press("ActionToolCheckpoint");
         t.Click(-5, -5);
         t.Click(-8, -5);
         t.Press("ActionToolSelect");
         // Row 0 is the lesson's own goal; row 1 is the one that came with the checkpoints and
         // lists them.
         FindChild<QListWidget>(*t.window_, "GoalList")->setCurrentRow(1);
       }},
  };
  TaskEditorModel& model = window_->model();
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reading the file again gives each case the same start, whatever the case before it did.
    Open(lesson);
    // Calling an empty std::function would throw, so cases without a setup are passed over.
    if (c.setup) c.setup(*this);
    // Taken after the setup, so the undo has to stop there and must not take back the setup as
    // well.
    const std::string before = model.Text();
    c.change(*this);
    const std::string after = model.Text();
    // A change that did nothing would make the comparisons below pass without proving anything.
    ASSERT_NE(after, before);
    // A line edit has its own undo on Ctrl+Z, so the focus leaves the field the change may have
    // typed in, and the key is meant for the window.
    view_->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model.Text(), before);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(model.Text(), after);
    // Undoing once more after the redo shows that the redo left the change on the undo list.
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(model.Text(), before);
  }
}

TEST_F(TaskEditorWindowTest, AGoalWhoseZoneIsDeletedSaysSo) {
  Open(Write("box.toml", kBoxLesson));
  Click(0, -4);
  Key(Qt::Key_Delete);
  auto* goals = FindChild<QListWidget>(*window_, "GoalList");
  // Deleting the zone leaves the goal in place with its name for the zone, and the warning is
  // added as a second line.
  EXPECT_EQ(goals->item(0)->text(),
            "1. stop in zone 'box'\n⚠ names zone 'box', which the task does "
            "not have");
  const QString flagged =
      "The task cannot be read yet: no zone 'box': the zones are none";
  // The panel changes its text only after the edit, so the exact message is waited for.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return window_->check_panel()->state_text() == flagged; }, kWaitMs))
      << window_->check_panel()->state_text().toStdString();
  // Undone, the zone is back and the goal reads.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(goals->item(0)->text(), "1. stop in zone 'box'");
}

// A task whose starts each bring their walls says so in its walls field
// instead of "none"; a wall file is looked for beside the lesson.
TEST_F(TaskEditorWindowTest, TheTasksWallsAreShownAndLookedForBesideIt) {
  std::string lesson = kBoxLesson;
  // In TOML, [[task.variant]] belongs to the last [[task]] above it, so adding to the end of the
  // text gives the lesson's one task two starts.
  lesson +=
      "[[task.variant]]\nname = \"first\"\nwalls = \"far.wls\"\n"
      "[[task.variant]]\nname = \"second\"\n";
  Open(Write("layouts.toml", lesson.c_str()));
  auto* walls = FindChild<QLabel>(*window_, "TaskField_walls");
  EXPECT_EQ(walls->text(),
            "none for the task; each start has its own (first: far.wls)");
  auto* floor = FindChild<QLabel>(*window_, "TaskField_floor");
  EXPECT_EQ(floor->text(), "none");
  // The lesson's own files are looked for beside it.
  Button("TaskField_walls_choose");
  // No file name is queued here; what counts is the folder that the dialog was asked to open in.
  ASSERT_EQ(dialogs_.open_folders.size(), 1u);
  EXPECT_EQ(dialogs_.open_folders[0],
            QFileInfo(folder_.filePath("layouts.toml")).absolutePath());
}

TEST_F(TaskEditorWindowTest, AFileWithCommentsInsideIsSavedOnlyWhenAllowed) {
  // One comment stands above the first key and one after the last; only the first is expected to
  // survive a save.
  const QString path = Write(
      "commented.toml",
      (std::string("# Kept at the top\n") + kBoxLesson + "# lost\n").c_str());
  Open(path);
  EXPECT_TRUE(FindChild<QWidget>(*window_, "TaskEditorNote")->isVisible());
  // Keeps the bytes as they are before the first save, to compare with the file after the refusal.
  const QByteArray old = [&] {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }();
  // Answering no must make the save return false and leave the file as it was, byte for byte.
  dialogs_.answers.push_back(SaveAnswer::kNo);
  EXPECT_FALSE(window_->SaveLesson(false));
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  QFile unchanged(path);
  ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
  EXPECT_EQ(unchanged.readAll(), old);
  dialogs_.answers.push_back(SaveAnswer::kYes);
  EXPECT_TRUE(window_->SaveLesson(false));
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray text = saved.readAll();
  EXPECT_TRUE(text.startsWith("# Kept at the top\n"));
  EXPECT_FALSE(text.contains("# lost"));
  // Once saved, saving asks no more.
  EXPECT_TRUE(window_->SaveLesson(false));
  // Still two questions after three saves: the second save wrote the file without the inner
  // comment, so the third had nothing left to lose.
  EXPECT_EQ(dialogs_.questions.size(), 2u);
}

}  // namespace
}  // namespace varnock
