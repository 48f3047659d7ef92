#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <chrono>
#include <functional>

#include "fake_dialogs.h"
#include "find_child.h"
#include "test_clock.h"
#include "windows/editor/breakpoints.h"
#include "windows/editor/editor_gutter.h"
#include "windows/editor/program_editor.h"
#include "windows/main/main_window.h"
#include "windows/run/frame_clock.h"
#include "windows/run/run_control.h"

namespace varnock {
namespace {

// A window with no frame clock of its own: each Frames() is one frame, a
// tick's time of the test's clock after the last.
class WindowToolsTest : public testing::Test {
 protected:
  WindowToolsTest() {
    MainWindowOptions options;
    options.dialogs = &dialogs_;
    options.start_clock = false;
    options.speech = false;
    options.sound = &sound_;
    options.program_folder = folder_.path();
    options.clock = clock_.clock();
    window_ = std::make_unique<MainWindow>(std::move(options));
    window_->show();
    editor_ = FindChild<ProgramEditor>(*window_, "Editor");
  }

  Simulator& sim() { return window_->simulator(); }
  const Interpreter& interpreter() { return sim().interpreter(); }
  int16_t Var(char letter) { return interpreter().variables()[letter - 'A']; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_.Frame();
      window_->Tick();
    }
  }
  QStringList Messages() {
    return FindChild<QPlainTextEdit>(*window_, "MemoMessage")
        ->toPlainText()
        .split('\n', Qt::SkipEmptyParts);
  }
  // Clicks the breakpoint column of the gutter beside a line.
  void ClickGutter(int line) {
    const long position =
        editor_->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                               static_cast<unsigned long>(line));
    const long y = editor_->SendScintilla(
        QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul, position);
    QTest::mouseClick(editor_->viewport(), Qt::LeftButton, {},
                      QPoint(editor_->marginWidth(kLineNumberMargin) + 3,
                             static_cast<int>(y) + 4));
  }
  QString WriteProgram(const QString& name, const QByteArray& text) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
  }

  QTemporaryDir folder_;
  TestClock clock_;
  FakeDialogs dialogs_;
  SilentSoundPort sound_;
  std::unique_ptr<MainWindow> window_;
  ProgramEditor* editor_ = nullptr;
};

TEST_F(WindowToolsTest, ThePhaseOfTheRunEnablesItsCommands) {
  editor_->setText("10 REM \"VIDIZAV\"\n20 REM \"WAIT 1000\"");
  const char* const actions[] = {"ActionRun", "ActionPause", "ActionResume",
                                 "ActionStop", "ActionStep"};
  const char* const buttons[] = {"ButtonRUN", "ButtonPAUSE", "ButtonCONTINUE",
                                 "ButtonSTOP", "ButtonStep"};
  // Each phase as the commands reach it, and which of Run, Pause, Resume,
  // Stop and Step may then be given.
  const struct {
    const char* phase;
    std::function<void()> reach;
    std::array<bool, 5> enabled;
  } phases[] = {
      {"idle", [] {}, {true, false, false, false, true}},
      {"running", [&] { window_->Run(); }, {false, true, false, true, false}},
      {"paused", [&] { window_->Pause(); }, {false, false, true, false, true}},
      {"stepping", [&] { window_->Step(); }, {false, true, false, true, false}},
      // Paused by the step: it may be stopped where it stands.
      {"stepped", [&] { Frames(3); }, {false, false, true, true, true}},
      {"resumed",
       [&] { window_->Resume(); },
       {false, true, false, true, false}},
      {"stopping",
       [&] { window_->Stop(); },
       {false, false, false, false, false}},
      {"ended", [&] { Frames(1); }, {true, false, false, false, true}},
  };
  for (const auto& p : phases) {
    SCOPED_TRACE(p.phase);
    p.reach();
    for (std::size_t i = 0; i < p.enabled.size(); ++i) {
      EXPECT_EQ(FindChild<QAction>(*window_, actions[i])->isEnabled(),
                p.enabled[i])
          << actions[i];
      EXPECT_EQ(FindChild<QPushButton>(*window_, buttons[i])->isEnabled(),
                p.enabled[i])
          << buttons[i];
    }
  }
  EXPECT_EQ(Messages().back(), "END");
}

TEST_F(WindowToolsTest, StepRunsToTheStartOfTheNextStatement) {
  editor_->setText(
      "10 REM \"VIDIZAV\"\n20 REM \"A = 1\"\n30 REM \"WAIT 3\"\n"
      "40 REM \"B = 2\"\n50 REM \"END\"");
  auto* step = FindChild<QPushButton>(*window_, "ButtonStep");
  EXPECT_TRUE(step->isEnabled());
  // Without a run, Step starts one paused before its first statement.
  step->click();
  EXPECT_TRUE(interpreter().paused());
  EXPECT_EQ(editor_->RunningLine(), 0);
  const struct {
    int line;  // marked after the step, paused before it
    int16_t a, b;
    int64_t ticks;  // the step took
  } steps[] = {{1, 0, 0, 1}, {2, 1, 0, 1}, {3, 1, 0, 4}, {4, 1, 2, 1}};
  for (const auto& s : steps) {
    const int64_t before = sim().ticks();
    window_->Step();
    Frames(10);
    EXPECT_TRUE(interpreter().paused()) << s.line;
    EXPECT_EQ(editor_->RunningLine(), s.line);
    EXPECT_EQ(Var('A'), s.a) << s.line;
    EXPECT_EQ(Var('B'), s.b) << s.line;
    EXPECT_EQ(sim().ticks() - before, s.ticks) << s.line;
    EXPECT_TRUE(step->isEnabled());
  }
  // Stepping over END ends the run.
  window_->Step();
  Frames(3);
  EXPECT_FALSE(interpreter().running());
  EXPECT_EQ(editor_->RunningLine(), -1);
  EXPECT_EQ(Messages().back(), "END");
}

TEST_F(WindowToolsTest, AStepOrBreakpointPauseStopsWhereItStands) {
  editor_->setText(
      "10 REM \"VIDIZAV\"\n20 REM \"FDX\"\n30 REM \"A = 1\"\n"
      "40 REM \"B = 2\"");
  // Paused by Step at the start, by Step after a statement, and by a
  // breakpoint: Stop ends the run at once, the next line never runs.
  const struct {
    const char* how;
    std::function<void()> pause;
    int line;  // stands before
  } cases[] = {
      {"step at the start", [&] { window_->Step(); }, 0},
      {"step",
       [&] {
         window_->Step();
         for (int i = 0; i < 3; ++i) {
           window_->Step();
           Frames(3);
         }
       },
       3},
      {"breakpoint",
       [&] {
         ClickGutter(2);
         window_->Run();
         Frames(5);
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    c.pause();
    ASSERT_TRUE(interpreter().paused());
    ASSERT_EQ(editor_->RunningLine(), c.line);
    const int16_t a = Var('A');
    auto* stop = FindChild<QPushButton>(*window_, "ButtonSTOP");
    ASSERT_TRUE(stop->isEnabled());
    stop->click();
    EXPECT_FALSE(interpreter().running());
    EXPECT_EQ(Messages().back(), "END");
    EXPECT_EQ(sim().MotorSpeeds()[0], 0);
    EXPECT_EQ(Var('A'), a);
    EXPECT_EQ(Var('B'), 0);
    EXPECT_EQ(editor_->RunningLine(), -1);
    EXPECT_FALSE(stop->isEnabled());
  }
}

TEST_F(WindowToolsTest, ABreakpointPausesBeforeItsLineUntilItIsRemoved) {
  editor_->setText(
      "10 REM \"VIDIZAV\"\n20 REM \"A = A + 1\"\n30 REM \"GOTO 20\"");
  ClickGutter(1);
  EXPECT_EQ(editor_->markersAtLine(1),
            static_cast<int>(MarkerBit(kBreakpointMarker)));
  window_->Run();
  Frames(10);
  // Paused before line 20: it has not run yet.
  EXPECT_TRUE(interpreter().paused());
  EXPECT_EQ(Var('A'), 0);
  EXPECT_EQ(editor_->RunningLine(), 1);
  // Resume runs the line and pauses before it the next time round.
  window_->Resume();
  Frames(10);
  EXPECT_TRUE(interpreter().paused());
  EXPECT_EQ(Var('A'), 1);
  window_->Step();
  Frames(10);
  // The step ran line 20 despite its breakpoint and stands before the GOTO.
  EXPECT_EQ(Var('A'), 2);
  EXPECT_EQ(editor_->RunningLine(), 2);
  ClickGutter(1);
  EXPECT_EQ(editor_->markersAtLine(1), 0);
  window_->Resume();
  Frames(10);
  EXPECT_FALSE(interpreter().paused());
  EXPECT_GE(Var('A'), 5);
}

TEST_F(WindowToolsTest, ABreakpointBesideNoProgramLineGoesToTheNextOne) {
  editor_->setText(
      "10 REM \"VIDIZAV\"\n; a comment\n\n20 REM PRINT 1\n"
      "30 REM \"A = 1\"\n; the end");
  // A comment, a blank line and a rejected line: each time the dot goes to
  // text line 5, and the message pane says so.
  for (const int line : {1, 2, 3}) {
    SCOPED_TRACE(line);
    ClickGutter(line);
    EXPECT_FALSE(window_->findChild<Breakpoints*>()->IsSet(line));
    EXPECT_TRUE(window_->findChild<Breakpoints*>()->IsSet(4));
    EXPECT_EQ(Messages().back(),
              QString("Text line %1 is not a program line: the breakpoint is "
                      "set on text line 5, the next program line.")
                  .arg(line + 1));
    ClickGutter(4);
  }
  // After the last program line there is none to go to.
  ClickGutter(5);
  EXPECT_EQ(editor_->markerFindNext(0, MarkerBit(kBreakpointMarker)), -1);
  EXPECT_TRUE(Messages().back().contains("no breakpoint is set"));
  // The moved breakpoint pauses the run before its line.
  ClickGutter(2);
  window_->Run();
  Frames(10);
  EXPECT_TRUE(interpreter().paused());
  EXPECT_EQ(editor_->RunningLine(), 4);
  EXPECT_EQ(Var('A'), 0);
}

TEST_F(WindowToolsTest, SpeedsSetTheTicksAFrameAndHowSoundsAreTimed) {
  editor_->setText("10 REM \"VIDIZAV\"\n20 REM \"PLAY 1418\"\n30 REM \"END\"");
  auto* speeds = FindChild<QComboBox>(*window_, "SpeedList");
  EXPECT_EQ(speeds->currentText(), "1×");
  const struct {
    int item;
    int frames;
    int64_t ticks;
  } cases[] = {{0, 8, 2}, {1, 8, 4}, {2, 8, 8}, {3, 2, 8}, {4, 2, 32}};
  // A car in motion, as a world at rest does not tick.
  sim().MotorsForward();
  for (const auto& c : cases) {
    speeds->setCurrentIndex(c.item);
    emit speeds->activated(c.item);  // as chosen by the user
    const int64_t before = sim().ticks();
    Frames(c.frames);
    EXPECT_EQ(sim().ticks() - before, c.ticks) << c.item;
  }
  // The silent sound card ends a melody at once; at 16x the melody lasts
  // its length in ticks, as it would sound.
  window_->Run();
  Frames(2);
  EXPECT_TRUE(interpreter().running());
  window_->Stop();
  Frames(1);
  window_->run_control().SetSpeed(RunSpeed::kNormal);
  EXPECT_EQ(speeds->currentText(), "1×");
  window_->Run();
  Frames(5);
  EXPECT_FALSE(interpreter().running());

  auto* clock = window_->findChild<FrameClock*>();
  // Each reading of the time finds a millisecond passed, so that a frame
  // at "fastest" spends its budget.
  clock_.set_step_per_reading(std::chrono::milliseconds(1));
  window_->run_control().SetSpeed(RunSpeed::kFastest);
  EXPECT_EQ(speeds->currentText(), "fastest");
  EXPECT_TRUE(clock->busy());
  const int64_t before = sim().ticks();
  Frames(1);
  EXPECT_GE(sim().ticks() - before, 1);
  // Paused, frames keep their pace: there is nothing to tick.
  editor_->setText("10 REM \"VIDIZAV\"\n20 REM \"WAIT 30000\"");
  window_->Run();
  window_->Pause();
  Frames(1);
  EXPECT_FALSE(clock->busy());
  window_->Resume();
  Frames(1);
  EXPECT_TRUE(clock->busy());
  window_->run_control().SetSpeed(RunSpeed::kNormal);
  EXPECT_FALSE(clock->busy());
}

// A car left driving after END moves on, but "fastest" then ticks once a
// frame and lets the frames keep their pace, as 1× does.
TEST_F(WindowToolsTest, FastestGoesAtTheFramesPaceOnceTheProgramEnds) {
  auto* clock = window_->findChild<FrameClock*>();
  // Each reading of the time finds a millisecond passed.
  clock_.set_step_per_reading(std::chrono::milliseconds(1));
  window_->run_control().SetSpeed(RunSpeed::kFastest);
  editor_->setText("10 REM \"VIDIZAV\"\n20 REM \"FDX\"\n30 REM \"WAIT 100\"");
  window_->Run();
  int64_t before = sim().ticks();
  Frames(1);
  // The frame's 12 ms go by a millisecond at each reading after the first
  // tick.
  EXPECT_EQ(sim().ticks() - before, 12);
  EXPECT_TRUE(clock->busy());
  for (int i = 0; i < 20 && interpreter().running(); ++i) Frames(1);
  ASSERT_FALSE(interpreter().running());
  // The frame stopped at the tick that ended the run.
  ASSERT_FALSE(sim().events().log.empty());
  EXPECT_EQ(sim().events().log.back().text, "END");
  EXPECT_FALSE(clock->busy());
  ASSERT_EQ(sim().MotorSpeeds()[0], 255);
  for (int i = 0; i < 3; ++i) {
    before = sim().ticks();
    const double z = sim().world().BodyPose(CarPart::kCarBody).position.z;
    Frames(1);
    EXPECT_EQ(sim().ticks() - before, 1);
    EXPECT_LT(sim().world().BodyPose(CarPart::kCarBody).position.z, z);
    EXPECT_FALSE(clock->busy());
    EXPECT_FALSE(clock->resting());
  }
  // The next run fills its frames again.
  window_->Run();
  Frames(2);
  EXPECT_TRUE(clock->busy());
}

TEST_F(WindowToolsTest, ARunKeepsToTheClockFromItsFirstTickAtAnyFrameRate) {
  // 5.02 s of simulated time: the header, FD 500 and END.
  editor_->setText("10 REM \"VIDIZAV\"\n20 REM \"FD 500\"\n30 REM \"END\"");
  const struct {
    RunSpeed speed;
    std::chrono::microseconds frame;
  } cases[] = {
      {RunSpeed::kNormal, std::chrono::microseconds(16667)},
      {RunSpeed::kNormal, std::chrono::microseconds(1000)},
      {RunSpeed::kNormal, std::chrono::microseconds(45000)},
      {RunSpeed::kQuarter, std::chrono::microseconds(16667)},
      {RunSpeed::kFour, std::chrono::microseconds(16667)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << SpeedInfo(c.speed).label << ", frames of "
                 << c.frame.count() << " us");
    window_->run_control().SetSpeed(c.speed);
    window_->Run();
    std::chrono::microseconds ran{0};
    while (interpreter().running() && ran < std::chrono::seconds(60)) {
      clock_.Advance(c.frame);
      window_->Tick();
      ran += c.frame;
    }
    const double wanted = 5.02 / SpeedInfo(c.speed).factor;
    EXPECT_NEAR(
        std::chrono::duration<double>(ran).count(), wanted,
        wanted * 0.01 + 2 * std::chrono::duration<double>(c.frame).count());
  }
}

TEST_F(WindowToolsTest, EditingDuringARunDropsTheMarkAndSaysSo) {
  editor_->setText(
      "10 REM \"VIDIZAV\"\n20 REM \"WAIT 20\"\n30 REM \"PRINT 7\"");
  window_->Run();
  Frames(3);
  EXPECT_EQ(editor_->RunningLine(), 1);
  editor_->insertAt("; my note\n", 0, 0);
  EXPECT_EQ(editor_->RunningLine(), -1);
  EXPECT_TRUE(Messages().back().contains(
      "the run goes on with the program as it was when you pressed Run"));
  editor_->insertAt("; more\n", 0, 0);
  Frames(30);
  // One word about it; the run went on as it was.
  EXPECT_EQ(Messages(), (QStringList{"START", Messages()[1], "> 7 <", "END"}));
  EXPECT_EQ(editor_->RunningLine(), -1);
  // The next run marks its lines again.
  window_->Run();
  Frames(2);
  EXPECT_EQ(editor_->RunningLine(), 3);
}

TEST_F(WindowToolsTest, OpenAndNewStopTheRunFirst) {
  const QString other = WriteProgram("other.txt", "10 REM \"VIDIZAV\"\n");
  const auto start = [&](bool pause) {
    editor_->setText("10 REM \"VIDIZAV\"\n20 REM \"FDX\"\n30 REM \"WAIT 500\"");
    window_->Run();
    Frames(3);
    if (pause) window_->Pause();
    ASSERT_TRUE(interpreter().running());
    ASSERT_EQ(sim().MotorSpeeds()[0], 255);
  };
  for (const bool pause : {false, true}) {
    start(pause);
    ASSERT_TRUE(window_->OpenProgramFile(other));
    EXPECT_FALSE(interpreter().running()) << pause;
    EXPECT_EQ(Messages().back(), "END");
    EXPECT_EQ(sim().MotorSpeeds()[0], 0);  // as Stop does
    EXPECT_EQ(editor_->RunningLine(), -1);
    Frames(2);
    EXPECT_EQ(editor_->RunningLine(), -1);
    EXPECT_EQ(editor_->text(), "10 REM \"VIDIZAV\"\n");
  }
  start(false);
  FindChild<QAction>(*window_, "ActionFileNew")->trigger();
  EXPECT_FALSE(interpreter().running());
  EXPECT_TRUE(editor_->IsEmpty());
}

TEST_F(WindowToolsTest, TheProblemsListUnderTheEditorFollowsTheText) {
  auto* list = FindChild<QListWidget>(*window_, "ProblemList");
  editor_->setText("10 REM \"VIDIZAV\"\n20 REM \"GOTO 999\"");
  QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 2000);
  EXPECT_TRUE(list->item(0)->text().startsWith("Text line 2: Line 999"));
  EXPECT_EQ(editor_->markersAtLine(1),
            static_cast<int>(MarkerBit(kWarningMarker)));
  editor_->setText("10 REM \"VIDIZAV\"\n20 REM \"GOTO 10\"");
  QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 2000);
  EXPECT_EQ(editor_->markersAtLine(1), 0);
}

TEST_F(WindowToolsTest, RunSaysWhyItDoesNothing) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"PRINT 1", "Run does nothing. Line 1: The first program line must be"},
      {"10 REM \"PRINT 1\"\n20 REM \"VIDIZAV\"",
       "Run does nothing. Line 1: This line comes before the header"},
      {"", "Run does nothing. Line 1: The first program line must be"},
  };
  for (const auto& c : cases) {
    editor_->setText(c.text);
    window_->Run();
    EXPECT_FALSE(interpreter().running());
    EXPECT_TRUE(Messages().back().startsWith(c.message))
        << Messages().back().toStdString();
  }
}

}  // namespace
}  // namespace varnock
