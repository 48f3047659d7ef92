// Cost of a task in the window, each frame: the task panel's update (the
// checklist's live counts, the clock and the banner) and the task's overlay
// drawn over a 690 x 560 arena view, for tasks of the starter course that
// draw, round zones and park between walls.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <memory>

#include "windows/main/main_window.h"
#include "windows/editor/program_editor.h"
#include "windows/run/run_control.h"
#include "windows/task/task_overlay.h"
#include "windows/task/task_panel.h"
#include "windows/task/task_session.h"
#include "windows/arena/top_view.h"

namespace varnock {
namespace {

struct CourseTask {
  const char* id;
  const char* solution;
};
constexpr std::array<CourseTask, 3> kTasks = {{
    {"square", "square.txt"},
    {"slalom", "slalom.txt"},
    {"park-bay", "park_bay.txt"},
}};

QString ReadText(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

// A window with a course task open and its solution running: Tick moves the
// run on by one tick, as a frame at 1x a tick's time after the last does,
// without drawing.
class TaskWindow {
 public:
  explicit TaskWindow(const CourseTask& task) {
    MainWindowOptions options;
    options.settings_file = folder_.filePath("settings.ini");
    options.sound = &sound_;
    options.speech = false;
    options.start_clock = false;
    options.clock = [this] { return now_; };
    window_ = std::make_unique<MainWindow>(std::move(options));
    window_->resize(898, 616);
    window_->show();
    const QString tasks = QString(VARNOCK_SOURCE_DIR) + "/examples/tasks/";
    window_->OpenTask(tasks + "course.toml", task.id);
    window_->findChild<ProgramEditor*>("Editor")->setText(
        ReadText(tasks + "solutions/" + task.solution));
    QApplication::processEvents();
    Start();
  }
  void Start() { window_->Run(); }
  void Tick() {
    if (window_->task_session().state() != TaskRunState::kRunning) Start();
    now_ += std::chrono::milliseconds(10);
    window_->run_control().Frame();
  }
  MainWindow& window() { return *window_; }
  TaskPanel& panel() { return *window_->findChild<TaskPanel*>("TaskPanel"); }

 private:
  QTemporaryDir folder_;
  SilentSoundPort sound_;
  std::chrono::nanoseconds now_{0};
  std::unique_ptr<MainWindow> window_;
};

void BM_TaskPanelUpdate(benchmark::State& state) {
  const CourseTask& task = kTasks[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(task.id);
  TaskWindow window(task);
  for (auto _ : state) {
    state.PauseTiming();
    window.Tick();
    state.ResumeTiming();
    window.panel().Show(window.window().task_session());
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TaskPanelUpdate)
    ->DenseRange(0, kTasks.size() - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TaskOverlay(benchmark::State& state) {
  const CourseTask& task = kTasks[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(task.id);
  TaskWindow window(task);
  TopView view;
  view.resize(690, 560);
  view.SetZoomFactor(1.4);
  const ViewOverlay overlay = TaskOverlay(window.window().task_session());
  QImage frame(690, 560, QImage::Format_RGB32);
  frame.fill(Qt::white);
  for (auto _ : state) {
    state.PauseTiming();
    window.Tick();
    state.ResumeTiming();
    QPainter painter(&frame);
    overlay(painter, view);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_TaskOverlay)
    ->DenseRange(0, kTasks.size() - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace varnock
