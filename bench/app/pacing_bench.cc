// The pace of a run in the window: the wall time of a run of 5 s of
// simulated time (FD 500) at ¼×, 1× and 4×, each the first run of a fresh
// window whose frame clock runs as on screen, started as soon as the window
// is shown. The counter ratio is simulated time over wall time times the
// speed: 1 is the speed kept exactly.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "interpreter/sound_port.h"
#include "simulation/simulator.h"
#include "windows/editor/program_editor.h"
#include "windows/main/main_window.h"
#include "windows/run/run_control.h"

namespace varnock {
namespace {

void BM_FiveSecondRunFromAFreshWindow(benchmark::State& state) {
  const auto speed = static_cast<RunSpeed>(state.range(0));
  state.SetLabel(std::string(SpeedInfo(speed).label));
  const QTemporaryDir folder;
  for (auto _ : state) {
    SilentSoundPort sound;
    MainWindowOptions options;
    options.settings_file = folder.filePath("settings.ini");
    options.sound = &sound;
    options.speech = false;
    MainWindow window(std::move(options));
    window.show();
    window.findChild<ProgramEditor*>("Editor")->setText(
        "10 REM \"VIDIZAV\"\n20 REM \"FD 500\"\n30 REM \"END\"");
    window.run_control().SetSpeed(speed);
    const Simulator& sim = window.simulator();
    window.Run();
    const int64_t ticks_before = sim.ticks();
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!sim.interpreter().running()) loop.quit();
    });
    poll.start(1);
    loop.exec();
    const double wall = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const double simulated =
        static_cast<double>(sim.ticks() - ticks_before) * kTickSeconds;
    state.SetIterationTime(wall);
    state.counters["wall_s"] = wall;
    state.counters["simulated_s"] = simulated;
    state.counters["ratio"] = simulated / (wall * SpeedInfo(speed).factor);
  }
}
BENCHMARK(BM_FiveSecondRunFromAFreshWindow)
    ->Arg(static_cast<int>(RunSpeed::kQuarter))
    ->Arg(static_cast<int>(RunSpeed::kNormal))
    ->Arg(static_cast<int>(RunSpeed::kFour))
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

}  // namespace
}  // namespace varnock
