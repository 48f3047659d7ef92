// The task editor while a check of the task runs in its own process: the
// cost of one frame of a drag on the arena (the mouse's move, the lesson
// read anew, the view drawn), and how long a check of a course task takes
// from start to report.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <array>

#include "windows/arena/top_view.h"
#include "windows/task_editor/check_panel.h"
#include "windows/task_editor/task_editor_window.h"
#include "windows/task_editor/task_mouse_tool.h"

namespace varnock {
namespace {

const QString kCourse =
    QString(VARNOCK_SOURCE_DIR) + "/examples/tasks/course.toml";

// Tasks of the course with walls, a painted floor, several starts and many
// zones.
constexpr std::array<const char*, 3> kEditedTasks = {"park-bay", "slalom",
                                                     "maze"};

void MoveMouse(TopView& view, QPointF at) {
  QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(&view, &move);
}

// Each iteration is one frame of a zone dragged to and fro: a move of the
// mouse, which changes the lesson and reads it anew, and the view drawn.
// A check of the task is kept running all the while; the counter says how
// many frames one overlapped.
void BM_TaskEditorDragFrameWhileChecking(benchmark::State& state) {
  const char* task = kEditedTasks[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(task);
  TaskEditorOptions options;
  options.checker = VARNOCK_SIM_BINARY;
  // The benchmark starts the checks itself.
  options.check_delay_ms = 1000000;
  TaskEditorWindow window(options);
  window.resize(1280, 800);
  window.show();
  window.OpenLesson(kCourse, task);
  QApplication::processEvents();
  TopView& view = *window.view();
  const Zone zone = window.model().sketch().zones.front().zone;
  const QPointF grip = view.WorldToView(zone.first.x + 0.1, zone.first.y + 0.1);
  window.mouse_tool().Choose({TaskItem::Kind::kZone, 0});
  QMouseEvent press(QEvent::MouseButtonPress, grip, view.mapToGlobal(grip),
                    Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(&view, &press);
  int frame = 0;
  int overlapped = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (window.check_panel()->state_text().startsWith("Checking") == false) {
      window.CheckNow();
    }
    state.ResumeTiming();
    MoveMouse(view, grip + QPointF(frame % 2 == 0 ? 3 : 0, 0));
    view.repaint();
    QApplication::processEvents();
    overlapped += window.check_panel()->state_text().startsWith("Checking");
    ++frame;
  }
  state.counters["frames_with_a_check_running"] = overlapped;
}
BENCHMARK(BM_TaskEditorDragFrameWhileChecking)
    ->DenseRange(0, kEditedTasks.size() - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The whole check of one course task as the editor starts it, from the
// process's start to its report: the solution and every wrong program run
// from every start, and a car standing still.
void BM_TaskCheckOfACourseTask(benchmark::State& state) {
  static const std::array<const char*, 14> kTasks = {
      "count",       "green-box", "about-turn",  "square",   "traffic-light",
      "park-bay",    "stop-wall", "red-line",    "beep-red", "compass-home",
      "out-of-room", "slalom",    "follow-line", "maze"};
  const char* task = kTasks[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(task);
  for (auto _ : state) {
    QProcess check;
    check.start(VARNOCK_SIM_BINARY, {"task", "check", "--format=json",
                                     QString("--task=") + task, kCourse});
    check.waitForFinished(-1);
    benchmark::DoNotOptimize(check.readAllStandardOutput());
  }
}
BENCHMARK(BM_TaskCheckOfACourseTask)
    ->DenseRange(0, 13)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
}  // namespace varnock
