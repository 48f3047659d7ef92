// Speed of the window: drawing one frame of the arena view at 690 x 560, the
// inspector's update after a frame, ticks a second at "fastest" with the
// window open and what "fastest" costs after END, the time from starting
// varnock-sim to its first frame on screen, the processor time it takes
// while it idles, and the time closing the window takes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "simulation/floor_pen.h"
#include "sound/speech/speech_commands.h"
#include "windows/arena/top_view.h"
#include "windows/editor/program_editor.h"
#include "windows/main/main_window.h"
#include "windows/run/inspector_panel.h"
#include "windows/run/run_control.h"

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

// A program that changes variables, the loop table, the pen and the motors
// all the time, so that the inspector has much to show.
constexpr const char* kBusyProgram =
    "10 REM \"VIDIZAV\"\n20 REM \"PD\"\n30 REM \"FOR I = 1 TO 20\"\n"
    "40 REM \"A = A + I\"\n50 REM \"B = RANDOM(100)\"\n"
    "60 REM \"MOTOR B, 100 - B\"\n70 REM \"SETPC I\"\n"
    "80 REM \"GOSUB 200\"\n90 REM \"NEXT I\"\n100 REM \"GOTO 30\"\n"
    "200 REM \"C = COMPASS\"\n210 REM \"RETURN\"";

class NoMessages : public MessageSink {
 public:
  void ClearMessages() override {}
  void AddMessage(std::string_view) override {}
};

// The inspector's part of a frame: reading the simulator and updating its
// labels, then drawing what changed. Each frame follows one tick.
void BM_InspectorUpdate(benchmark::State& state) {
  NoMessages messages;
  SilentSoundPort sound;
  Simulator sim(messages, sound);
  InspectorPanel panel;
  panel.resize(240, 500);
  panel.show();
  QApplication::processEvents();
  std::vector<std::string> lines;
  for (const QString& line : QString(kBusyProgram).split('\n')) {
    lines.push_back(line.toStdString());
  }
  sim.interpreter().Run(lines);
  for (auto _ : state) {
    state.PauseTiming();
    sim.Tick();
    state.ResumeTiming();
    panel.Show(sim);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_InspectorUpdate)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The processor time a process has used, user and system, in seconds.
double ProcessCpuSeconds(qint64 pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  // The fields after the command's name, which may hold blanks: the state
  // (field 3) first, user time field 14 and system time field 15.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::vector<std::string> field;
  for (std::string f; fields >> f;) field.push_back(f);
  if (field.size() < 13) return 0;
  return (std::stod(field[11]) + std::stod(field[12])) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

// What 3 s of the event loop give with the window at a speed.
struct FastestFigures {
  double ticks_per_s = 0;
  double frames_per_s = 0;
  /// The share of one core the process used.
  double core_percent = 0;
};

// Runs the event loop for milliseconds.
void RunEventLoop(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The window as in use at speed (the inspector shown, the frame clock
// running, no sound card or speech) running program; with after_end, the
// 3 s begin once the program has ended and the frame clock has measured the
// frame rate (2 s after it started).
FastestFigures RunAtSpeed(const QTemporaryDir& folder, const char* program,
                          RunSpeed speed, bool after_end) {
  SilentSoundPort sound;
  MainWindowOptions options;
  options.settings_file = folder.filePath("settings.ini");
  options.sound = &sound;
  options.speech = false;
  MainWindow window(std::move(options));
  window.resize(898, 616);
  window.show();
  window.findChild<QWidget*>("Inspector")->show();
  window.findChild<ProgramEditor*>("Editor")->setText(program);
  int frames = 0;
  QObject::connect(&window, &MainWindow::FrameDrawn, [&] { ++frames; });
  window.run_control().SetSpeed(speed);
  window.Run();
  if (after_end) {
    while (window.simulator().interpreter().running()) {
      QApplication::processEvents();
    }
    RunEventLoop(2500);
  }
  const int64_t ticks_before = window.simulator().ticks();
  const int frames_before = frames;
  const double cpu_before = ProcessCpuSeconds(QApplication::applicationPid());
  QElapsedTimer timer;
  timer.start();
  RunEventLoop(3000);
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  FastestFigures figures;
  figures.ticks_per_s =
      static_cast<double>(window.simulator().ticks() - ticks_before) / seconds;
  figures.frames_per_s = (frames - frames_before) / seconds;
  figures.core_percent =
      100 * (ProcessCpuSeconds(QApplication::applicationPid()) - cpu_before) /
      seconds;
  return figures;
}

// Ticks a second at "fastest" with the window open; frames a second tells
// that the view still redraws.
void BM_FastestTicksWithWindow(benchmark::State& state) {
  const QTemporaryDir folder;
  for (auto _ : state) {
    const FastestFigures figures =
        RunAtSpeed(folder, kBusyProgram, RunSpeed::kFastest, false);
    state.counters["ticks_per_s"] = figures.ticks_per_s;
    state.counters["frames_per_s"] = figures.frames_per_s;
  }
}
BENCHMARK(BM_FastestTicksWithWindow)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// After END with the motors left on the car drives on: at "fastest"
// (argument 1) the window should cost what it costs at 1x (argument 0), not
// a core.
void BM_DrivingOnAfterEnd(benchmark::State& state) {
  const QTemporaryDir folder;
  const RunSpeed speed =
      state.range(0) == 1 ? RunSpeed::kFastest : RunSpeed::kNormal;
  for (auto _ : state) {
    const FastestFigures figures =
        RunAtSpeed(folder, "10 REM \"VIDIZAV\"\n20 REM \"FDX\"", speed, true);
    state.counters["ticks_per_s"] = figures.ticks_per_s;
    state.counters["frames_per_s"] = figures.frames_per_s;
    state.counters["core_percent"] = figures.core_percent;
  }
}
BENCHMARK(BM_DrivingOnAfterEnd)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The peak resident memory of a process holding the main window, after it
// ran a drawing program for 1000 frames with sound and speech on.
void BM_WindowPeakMemory(benchmark::State& state) {
  const QTemporaryDir folder;
  for (auto _ : state) {
    MainWindowOptions options;
    options.settings_file = folder.filePath("settings.ini");
    MainWindow window(std::move(options));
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

// Starts the program, which says when its first frame is on screen and then
// closes its window when told to. The time to that line is the start-up
// time, and cpu_ms the processor time the process had used by then (which
// other work on the machine does not stretch). The counter closed_ms is the
// time from the first frame to the end of the process: a close right after
// start, which waits for the speech recogniser that has only just begun to
// load.
void BM_StartToFirstFrame(benchmark::State& state) {
  const QTemporaryDir config;
  double closed_ms = 0;
  double cpu_ms = 0;
  for (auto _ : state) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VARNOCK_EXIT_AFTER_FIRST_FRAME", "1");
    // Its settings go to a folder of the benchmark's, not the user's.
    env.insert("XDG_CONFIG_HOME", config.path());
    if (!env.contains("QT_QPA_PLATFORM"))
      env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(VARNOCK_SIM_BINARY, {});
    bool framed = false;
    QByteArray said;
    while (!framed && process.waitForReadyRead(10000)) {
      said += process.readAll();
      framed = said.contains("first frame") && said.endsWith('\n');
    }
    const QList<QByteArray> words = said.split(' ');
    if (words.size() > 3) cpu_ms += words[3].toDouble();
    const qint64 first_frame = timer.nsecsElapsed();
    process.waitForFinished(20000);
    state.SetIterationTime(static_cast<double>(first_frame) / 1e9);
    closed_ms += static_cast<double>(timer.nsecsElapsed() - first_frame) / 1e6;
    if (!framed || process.exitCode() != 0) {
      state.SkipWithError("varnock-sim failed");
    }
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["closed_ms"] = closed_ms / runs;
  state.counters["cpu_ms"] = cpu_ms / runs;
}
BENCHMARK(BM_StartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// varnock-sim on its first start, left alone with nothing running and the
// car at rest: the share of one processor core it uses over 10 s, after 4 s
// for its start and the loading of sound and speech.
void BM_IdleCpu(benchmark::State& state) {
  const QTemporaryDir config;
  for (auto _ : state) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    if (!env.contains("QT_QPA_PLATFORM"))
      env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(VARNOCK_SIM_BINARY, {});
    if (!process.waitForStarted(10000)) {
      state.SkipWithError("varnock-sim did not start");
      break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const double before = ProcessCpuSeconds(process.processId());
    QElapsedTimer timer;
    timer.start();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double used = ProcessCpuSeconds(process.processId()) - before;
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    state.counters["idle_core_percent"] = 100 * used / seconds;
    process.kill();
    process.waitForFinished(10000);
  }
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// Processes events until done holds or limit_ms pass.
void WaitUntil(const std::function<bool()>& done, int limit_ms) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < limit_ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
}

// Closing a main window that has settled: its sound, speech recogniser and
// settings as in use, after a drawing program ran for a while.
void BM_CloseWindow(benchmark::State& state) {
  const QTemporaryDir folder;
  for (auto _ : state) {
    MainWindowOptions options;
    options.settings_file = folder.filePath("settings.ini");
    auto window = std::make_unique<MainWindow>(std::move(options));
    window->show();
    // The recogniser takes a second or so to load after the first frame.
    bool speech_done = false;
    WaitUntil([&] { return window->findChild<SpeechCommands*>() != nullptr; },
              5000);
    if (auto* speech = window->findChild<SpeechCommands*>()) {
      QObject::connect(speech, &SpeechCommands::RecognizerReady,
                       [&] { speech_done = true; });
      WaitUntil([&] { return speech_done || !speech->warning().isEmpty(); },
                20000);
    }
    window->findChild<ProgramEditor*>("Editor")->setText(
        "10 REM \"VIDIZAV\"\n20 REM \"PD\"\n30 REM \"FD 200\"\n"
        "40 REM \"RT 31\"\n50 REM \"GOTO 30\"");
    window->Run();
    // The program runs on from its table; an empty editor asks nothing.
    window->findChild<ProgramEditor*>("Editor")->ClearAll();
    WaitUntil([] { return false; }, 500);
    QElapsedTimer timer;
    timer.start();
    window->close();
    window.reset();
    state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(BM_CloseWindow)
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
