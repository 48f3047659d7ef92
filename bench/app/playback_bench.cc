// A run played back in the window: how long moving the timeline to a tick
// takes, from the choice to the tick shown in the arena, for ticks chosen
// at random over a run of about 6,000 ticks; the longest stretch the event
// loop waited meanwhile (what the window would freeze for); and how long
// the run takes to be made again after it ended, before the timeline is
// ready.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "simulation/run_replay.h"
#include "windows/arena/top_view.h"
#include "windows/editor/program_editor.h"
#include "windows/main/main_window.h"
#include "windows/playback/playback.h"
#include "windows/run/run_control.h"

namespace varnock {
namespace {

// About 6,000 ticks in a room of walls: drives and turns by RANDOM with the
// pen down, bumping into the walls now and then.
constexpr const char* kRun =
    "10 REM \"VIDIZAV\"\n20 REM \"PD\"\n30 REM \"FOR I = 1 TO 100\"\n"
    "40 REM \"FD 38\"\n50 REM \"RT 10 + RANDOM(20)\"\n"
    "60 REM \"IF JK1 THEN 80\"\n70 REM \"BK 20\"\n80 REM \"NEXT I\"\n"
    "90 REM \"END\"\n";

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A window whose run has ended and been made again, ready to be played
// back; the time it took to be ready after the run ended, in ms.
std::unique_ptr<MainWindow> WindowAfterARun(QTemporaryDir& folder,
                                            SilentSoundPort& sound,
                                            double* ready_ms) {
  MainWindowOptions options;
  options.settings_file = folder.filePath("settings.ini");
  options.sound = &sound;
  options.speech = false;
  options.start_clock = false;
  auto window = std::make_unique<MainWindow>(std::move(options));
  window->resize(898, 616);
  window->show();
  window->arena().PutWallFile(QString(VARNOCK_SOURCE_DIR) +
                              "/examples/square.wls");
  window->findChild<ProgramEditor*>("Editor")->setText(kRun);
  window->run_control().SetSpeed(RunSpeed::kFastest);
  window->Run();
  Playback& playback = window->playback();
  while (!playback.busy() && !playback.ready()) window->Tick();
  QElapsedTimer timer;
  timer.start();
  while (playback.busy()) QApplication::processEvents();
  *ready_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  return window;
}

void BM_PlaybackMoveToATick(benchmark::State& state) {
  QTemporaryDir folder;
  SilentSoundPort sound;
  double ready_ms = 0;
  std::unique_ptr<MainWindow> window =
      WindowAfterARun(folder, sound, &ready_ms);
  Playback& playback = window->playback();
  TopView& view = *window->arena().view();
  std::mt19937 draw(34);
  std::uniform_int_distribution<int64_t> tick(0, playback.last_tick());
  std::vector<double> moves;
  double longest_wait = 0;
  for (auto _ : state) {
    const int64_t target = tick(draw);
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer turn;
    turn.start();
    playback.ShowTick(target);
    double wait = static_cast<double>(turn.nsecsElapsed()) / 1e6;
    while (playback.busy()) {
      longest_wait = std::max(longest_wait, wait);
      turn.restart();
      QApplication::processEvents();
      wait = static_cast<double>(turn.nsecsElapsed()) / 1e6;
    }
    longest_wait = std::max(longest_wait, wait);
    // The tick on screen: the arena drawn with it.
    view.repaint();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1e3);
    moves.push_back(ms);
    if (playback.shown()->tick() != target) state.SkipWithError("not there");
  }
  state.counters["ticks"] = static_cast<double>(playback.last_tick());
  state.counters["median_ms"] = Median(moves);
  state.counters["max_ms"] = *std::max_element(moves.begin(), moves.end());
  state.counters["longest_wait_ms"] = longest_wait;
  state.counters["ready_after_run_ms"] = ready_ms;
}
BENCHMARK(BM_PlaybackMoveToATick)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
}  // namespace varnock
