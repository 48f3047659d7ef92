// A run played back in the window: every tick chosen shows what the run
// showed then, the keys step through it, and whatever changes the program
// or the arena ends the playback.

#include "windows/playback/playback.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>

#include "main_window_fixture.h"
#include "run_moment.h"
#include "simulation/run_replay.h"
#include "simulation/simulator.h"
#include "test_devices.h"
#include "windows/arena/top_view.h"
#include "windows/playback/playback_bar.h"
#include "windows/playback/timeline.h"

namespace varnock {
namespace {

// Draws by RANDOM without a seed, waits for melodies, lights LEDs.
const QString kProgram =
    "10 REM \"VIDIZAV\"\n20 REM \"PD\"\n30 REM \"FOR I = 1 TO 4\"\n"
    "40 REM \"FD 20 + RANDOM(30)\"\n50 REM \"LED RANDOM(8)\"\n"
    "60 REM \"RT 10 + RANDOM(20)\"\n70 REM \"PLAY 14\"\n"
    "80 REM \"A = A + RANDOM(100)\"\n90 REM \"NEXT I\"\n100 REM \"END\"\n";

// What the window showed after a tick of the run.
struct Shown {
  RunMoment moment;
  std::optional<CarPlacement> car;
  int running_line = -1;
  QString variable_a;
  QString heading;
};

class PlaybackTest : public MainWindowTest {
 protected:
  MainWindowOptions PlaybackOptions() {
    MainWindowOptions options = Options();
    options.sound = &uneven_;
    return options;
  }
  Playback& playback(MainWindow& w) { return w.playback(); }
  // Events until the playback has nothing more to make.
  void Settle(MainWindow& w) {
    for (int i = 0; i < 100000 && playback(w).busy(); ++i) {
      QApplication::processEvents();
    }
  }
  Shown WhatShows(MainWindow& w) {
    return {MomentOf(w.arena().shown()), w.arena().view()->car(),
            FindChild<ProgramEditor>(w, "Editor")->RunningLine(),
            FindChild<QLabel>(w, "InspectVarA")->text(),
            FindChild<QLabel>(w, "LabelFangXiang")->text()};
  }
  // Runs the program to its end and what the playback needs after it,
  // keeping what the window showed at each tick.
  std::map<int64_t, Shown> RunAndKeep(MainWindow& w) {
    std::map<int64_t, Shown> seen;
    w.Run();
    const int64_t start = w.simulator().ticks();
    for (int i = 0; i < 5000 && !playback(w).busy() && !playback(w).ready();
         ++i) {
      Frame(w);
      seen[w.simulator().ticks() - start] = WhatShows(w);
    }
    Settle(w);
    return seen;
  }

  UnevenSoundPort uneven_;
};

// The run before leaves the car standing turned, or still driving: a run
// that starts while the car moves is made again from the run before it,
// with what commands changed meanwhile.
struct Before {
  const char* name;
  QString program;
  int frames;
  bool moving;  // when the run starts
  std::function<void(MainWindow&, const QString& folder)> command;
};

// A wall across the way of a car driving up, 4 units ahead.
void WallAhead(MainWindow& w, const QString& folder) {
  const QString path = folder + "/ahead.wls";
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<ZAVAVerev><record>"
      "<CtrlNode NAME=\"Ahead\"><POSX>0</POSX><POSY>-4</POSY><WIDTH>12"
      "</WIDTH><ANGLE>0</ANGLE></CtrlNode></record></ZAVAVerev>\n");
  file.close();
  w.arena().OpenWallFile(path);
  FindChild<QAction>(w, "ActionClearFloor")->trigger();
}

class PlaybackAfterTest : public PlaybackTest,
                          public testing::WithParamInterface<Before> {};

TEST_P(PlaybackAfterTest, EveryTickChosenShowsWhatTheRunShowedThen) {
  auto window = Make(PlaybackOptions());
  MainWindow& w = *window;
  FindChild<QAction>(w, "ActionInspect")->setChecked(true);
  Type(w, GetParam().program);
  w.Run();
  Ticks(w, GetParam().frames);
  ASSERT_FALSE(w.simulator().interpreter().running());
  if (GetParam().command) {
    GetParam().command(w, folder_.path());
    Ticks(w, 30);
  }
  EXPECT_EQ(CarStandsStill(w.simulator(), false), !GetParam().moving);
  Type(w, kProgram);
  const std::map<int64_t, Shown> seen = RunAndKeep(w);
  ASSERT_TRUE(playback(w).ready());
  ASSERT_FALSE(playback(w).active());
  EXPECT_EQ(playback(w).last_tick(), seen.rbegin()->first);
  EXPECT_TRUE(FindChild<Timeline>(w, "Timeline")->isEnabled());

  for (const int64_t tick : TicksAtRandom(playback(w).last_tick(), 20)) {
    SCOPED_TRACE(tick);
    playback(w).ShowTick(tick);
    Settle(w);
    ASSERT_TRUE(playback(w).active());
    ASSERT_EQ(playback(w).shown()->tick(), tick);
    Frame(w);
    const Shown now = WhatShows(w);
    const Shown& then = seen.at(tick);
    EXPECT_TRUE(now.moment == then.moment);
    EXPECT_EQ(now.car->x, then.car->x);
    EXPECT_EQ(now.car->front_z, then.car->front_z);
    EXPECT_EQ(now.running_line, then.running_line);
    EXPECT_EQ(now.variable_a, then.variable_a);
    EXPECT_EQ(now.heading, then.heading);
  }
}

INSTANTIATE_TEST_SUITE_P(
    RunsBefore, PlaybackAfterTest,
    testing::Values(
        Before{"at_rest",
               "10 REM \"VIDIZAV\"\n20 REM \"LT 15\"\n30 REM \"FD 40\"\n", 200,
               false, nullptr},
        Before{"still_driving",
               "10 REM \"VIDIZAV\"\n20 REM \"LT 15\"\n30 REM \"FDX\"\n40 REM "
               "\"WAIT 20\"\n50 REM \"END\"\n",
               200, true, nullptr},
        Before{"driving_into_new_walls",
               "10 REM \"VIDIZAV\"\n20 REM \"PD\"\n30 REM \"FDX\"\n40 REM "
               "\"WAIT 20\"\n50 REM \"END\"\n",
               130, true, WallAhead}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlaybackTest, KeysStepATickAndAStatementWhereverTheFocusIs) {
  auto window = Make(PlaybackOptions());
  MainWindow& w = *window;
  Type(w,
       "10 REM \"VIDIZAV\"\n20 REM \"FD 30\"\n30 REM \"A = 1\"\n"
       "40 REM \"END\"\n");
  RunAndKeep(w);
  ASSERT_TRUE(playback(w).ready());
  const int64_t last = playback(w).last_tick();
  QWidget* editor = FindChild<ProgramEditor>(w, "Editor");
  editor->setFocus();
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m) {
    QTest::keyClick(editor, k, m);
    Settle(w);
    return playback(w).tick();
  };
  EXPECT_EQ(key(Qt::Key_Left, Qt::AltModifier), last - 1);
  EXPECT_EQ(key(Qt::Key_Right, Qt::AltModifier), last);
  // Statements started at ticks 1 (the header), 2 (FD 30), 33 and 34, the
  // car stood still soon after.
  ASSERT_GT(last, 34);
  EXPECT_EQ(key(Qt::Key_Up, Qt::AltModifier), 34);
  EXPECT_EQ(key(Qt::Key_Up, Qt::AltModifier), 33);
  EXPECT_EQ(key(Qt::Key_Up, Qt::AltModifier), 2);
  EXPECT_EQ(FindChild<ProgramEditor>(w, "Editor")->RunningLine(), 1);
  EXPECT_EQ(key(Qt::Key_Down, Qt::AltModifier), 33);
  EXPECT_EQ(FindChild<ProgramEditor>(w, "Editor")->RunningLine(), 2);
  // The timeline's own keys, once it has the focus.
  Timeline* timeline = FindChild<Timeline>(w, "Timeline");
  QTest::keyClick(timeline, Qt::Key_Home);
  Settle(w);
  EXPECT_EQ(playback(w).shown()->tick(), 0);
  QTest::keyClick(timeline, Qt::Key_Right);
  Settle(w);
  EXPECT_EQ(playback(w).shown()->tick(), 1);
  // Playing back at 1× moves a tick a frame, and stops at the end.
  QTest::keyClick(editor, Qt::Key_F8);
  EXPECT_TRUE(playback(w).playing());
  Ticks(w, 3);
  EXPECT_EQ(playback(w).shown()->tick(), 4);
  Ticks(w, static_cast<int>(last));
  EXPECT_FALSE(playback(w).playing());
  EXPECT_EQ(playback(w).shown()->tick(), last);
}

TEST_F(PlaybackTest, AClickOnTheTimelineShowsItsTick) {
  auto window = Make(PlaybackOptions());
  MainWindow& w = *window;
  Type(w, kProgram);
  RunAndKeep(w);
  ASSERT_TRUE(playback(w).ready());
  Timeline* timeline = FindChild<Timeline>(w, "Timeline");
  const int64_t half = playback(w).last_tick() / 2;
  QTest::mouseClick(timeline, Qt::LeftButton, {},
                    QPoint(static_cast<int>(timeline->XOfTick(half)),
                           timeline->height() / 2));
  Settle(w);
  ASSERT_TRUE(playback(w).active());
  EXPECT_NEAR(
      static_cast<double>(playback(w).shown()->tick()),
      static_cast<double>(half),
      static_cast<double>(playback(w).last_tick()) / timeline->width() + 1);
  EXPECT_EQ(&w.arena().shown(), &playback(w).shown()->simulator());
}

TEST_F(PlaybackTest, AChangeOfTheArenaDuringARunCutsTheRunPlayedBack) {
  auto window = Make(PlaybackOptions());
  MainWindow& w = *window;
  // The car drives on after END, and the run with it.
  Type(w,
       "10 REM \"VIDIZAV\"\n20 REM \"FDX\"\n30 REM \"WAIT 30\"\n"
       "40 REM \"END\"\n");
  w.Run();
  Ticks(w, 50);
  ASSERT_FALSE(w.simulator().interpreter().running());
  w.ResetCar();
  Settle(w);
  ASSERT_TRUE(playback(w).ready());
  EXPECT_EQ(playback(w).last_tick(), 50);
  EXPECT_FALSE(MessageText(w).contains("cannot be played back"));
}

TEST_F(PlaybackTest, ChangingTheProgramOrTheArenaOrRunningAgainEndsIt) {
  const std::vector<std::pair<const char*, std::function<void(MainWindow&)>>>
      changes = {
          {"an edit",
           [](MainWindow& w) {
             FindChild<ProgramEditor>(w, "Editor")->append("\n");
           }},
          {"Reset", [](MainWindow& w) { w.ResetCar(); }},
          {"Clear floor",
           [](MainWindow& w) {
             FindChild<QAction>(w, "ActionClearFloor")->trigger();
           }},
          {"Run", [](MainWindow& w) { w.Run(); }},
      };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    auto window = Make(PlaybackOptions());
    MainWindow& w = *window;
    Type(w, kProgram);
    RunAndKeep(w);
    ASSERT_TRUE(playback(w).ready());
    playback(w).ShowTick(40);
    Settle(w);
    ASSERT_TRUE(playback(w).active());
    change(w);
    EXPECT_FALSE(playback(w).ready());
    EXPECT_FALSE(playback(w).active());
    EXPECT_EQ(&w.arena().shown(), &w.simulator());
    EXPECT_FALSE(FindChild<Timeline>(w, "Timeline")->isEnabled());
  }
}

// The time shown never lies over the timeline: beside it while the arena is
// wide, under it when the arena is narrow, and the timeline keeps a length
// the pupil can drag on.
TEST(PlaybackBarTest, TheTimeNeverCoversTheTimeline) {
  for (const int width : {1200, 600, 340, 200}) {
    QWidget column;
    auto* bar = new PlaybackBar(&column);
    bar->time()->setText("6.2 s in all");
    column.resize(width, 200);
    bar->setGeometry(0, 0, width, bar->sizeHint().height());
    column.show();
    QApplication::processEvents();
    SCOPED_TRACE(width);
    EXPECT_FALSE(
        bar->time()->geometry().intersects(bar->timeline()->geometry()));
    EXPECT_FALSE(
        bar->play_button()->geometry().intersects(bar->timeline()->geometry()));
    EXPECT_GE(bar->timeline()->width(), std::min(120, width / 3));
    EXPECT_LE(bar->time()->geometry().right(), width);
  }
}

}  // namespace
}  // namespace varnock
