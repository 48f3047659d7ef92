/*
 * Follows the whole way from a program and walls opened in the main window to a task in the editor
 * that passes its check. The main window supplies the two files, the editor's action turns them
 * into a task with a start, a finish zone and a goal, and the check panel then judges it in the
 * background.
 */
#include "windows/task_editor/task_editor_command.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTest>
#include <cmath>

#include "main_window_fixture.h"
#include "windows/arena/arena.h"
#include "windows/task_editor/check_panel.h"
#include "windows/task_editor/task_editor_window.h"

namespace varnock {
namespace {

// Generous: the machine may be busy.
constexpr int kWaitMs = 60000;

TEST_F(MainWindowTest, ATaskMadeFromTheWindowStopsWhereTheProgramEnds) {
  MainWindowOptions options = Options();
  options.grader = VARNOCK_SIM;
  auto w = Make(std::move(options));
  const QString program = folder_.filePath("drive.txt");
  {
    // The inner scope closes the file, so its text is on disk before the window opens it.
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("10 REM \"VIDIZAV\"\r\n20 REM \"FD 200\"\r\n30 REM \"END\"\r\n");
  }
  ASSERT_TRUE(w->OpenProgramFile(program));
  const QString walls = CopyExample("square.wls");
  w->arena().LoadArena(walls);

  FindChild<QAction>(*w, "ActionNewTask")->trigger();
  TaskEditorWindow* editor = w->task_editor().editor();
  EXPECT_TRUE(editor->isVisible());
  FindChild<QAction>(*editor, "ActionTaskFromWindow")->trigger();

  const TaskEditorModel& model = editor->model();
  // The new lesson brings one task of its own and the action adds another, which is chosen: index
  // 1, counted from 0.
  ASSERT_EQ(model.task_count(), 2u);
  EXPECT_EQ(model.chosen_task(), 1u);
  EXPECT_EQ(model.TaskFile("solution"), program.toStdString());
  EXPECT_EQ(model.TaskFile("walls"), walls.toStdString());
  const TaskSketch& sketch = model.sketch();
  EXPECT_EQ(sketch.starts[0].pose.at, (TaskPoint{0, 0}));
  EXPECT_EQ(sketch.starts[0].pose.heading, 0);
  ASSERT_EQ(sketch.zones.size(), 1u);
  // FD 200 drives the car some 4.8 units up the arena.
  EXPECT_NEAR(sketch.zones[0].zone.first.x, 0, 0.1);
  // Up the arena is negative y, so 4.8 units of driving end near y = -4.8.
  EXPECT_NEAR(sketch.zones[0].zone.first.y, -4.8, 0.3);
  ASSERT_EQ(sketch.goals.size(), 1u);
  EXPECT_EQ(sketch.goals[0].words, "stop in zone 'finish'");
  // The lesson's first task, new and without a goal, keeps the file from
  // reading; the task made is checked alone.
  EXPECT_TRUE(FindChild<QWidget>(*editor, "TaskEditorNote")->isVisible());
  CheckPanel* check = editor->check_panel();
  // The check ends some time later, so the test keeps events running until the panel reports
  // success or the time is up.
  EXPECT_TRUE(QTest::qWaitFor(
      [check] { return check->state_text().startsWith("✔"); }, kWaitMs))
      << check->state_text().toStdString();
}

}  // namespace
}  // namespace varnock
