// Speed of the window: drawing one frame of the arena view at 690 x 560, and
// the time from starting varnock-sim to its first frame on screen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "simulation/floor_pen.h"
#include "windows/main_window.h"
#include "windows/program_editor.h"
#include "windows/top_view.h"

namespace varnock {
namespace {

void BM_ArenaViewFrame(benchmark::State& state) {
  TopView view;
  view.resize(690, 560);
  FloorPen pen;
  pen.SetPenWidth(3);
  pen.PenDown({256, 256});
  for (int i = 0; i < 400; ++i) {
    pen.Update({256 + static_cast<int>(80 * std::sin(i * 0.05)),
                256 - static_cast<int>(80 * std::cos(i * 0.05))});
  }
  pen.PenUp();
  const FloorCanvas& t = pen.texture();
  view.SetFloor(QImage(t.bytes().data(), kFloorPixels, kFloorPixels,
                       kFloorPixels * 3, QImage::Format_RGB888),
                1);
  std::vector<ViewWall> walls;
  for (int i = 0; i < 20; ++i) {
    const double a = i * 2 * M_PI / 20;
    walls.push_back(
        {{15 * std::cos(a), 15 * std::sin(a), 4.5, 90 - a * 180 / M_PI},
         QColor(128, 83, 83)});
  }
  view.SetWalls(walls);
  QImage frame(690, 560, QImage::Format_RGB32);
  double angle = 0;
  for (auto _ : state) {
    angle += 0.01;
    view.SetCar(CarPlacement{std::sin(angle), -std::cos(angle), std::cos(angle),
                             std::sin(angle)});
    QPainter painter(&frame);
    view.Render(painter);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_ArenaViewFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The peak resident memory of a process holding the main window, after it
// ran a drawing program for 1000 frames with sound and speech on.
void BM_WindowPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    MainWindow window;
    window.show();
    window.findChild<ProgramEditor*>("Editor")->setText(
        "10 REM \"VIDIZAV\"\n20 REM \"PD\"\n30 REM \"FD 200\"\n"
        "40 REM \"RT 31\"\n50 REM \"GOTO 30\"");
    window.Run();
    for (int frame = 0; frame < 1000; ++frame) {
      window.Tick();
      QApplication::processEvents();
    }
  }
  std::ifstream status("/proc/self/status");
  std::string line;
  double peak_kb = 0;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) peak_kb = std::stod(line.substr(6));
  }
  state.counters["peak_MB"] = peak_kb / 1024.0;
}
BENCHMARK(BM_WindowPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Starts the program, which quits after drawing its first frame when told
// to; the wall time of the whole process is the start-up time.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VARNOCK_EXIT_AFTER_FIRST_FRAME", "1");
    if (!env.contains("QT_QPA_PLATFORM"))
      env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(VARNOCK_SIM_BINARY, {});
    process.waitForFinished(10000);
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    if (process.exitCode() != 0) state.SkipWithError("varnock-sim failed");
  }
}
BENCHMARK(BM_StartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace varnock

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
