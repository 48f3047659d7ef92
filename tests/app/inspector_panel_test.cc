/*
 * Steps small programs through a simulator tick by tick and checks the words the panel puts in its
 * labels. Each test loads a program with Run, lets Ticks advance the simulator and refresh the
 * panel, then reads labels by object name. The expected numbers depend on one program line taking
 * one tick, so another line in a program shifts the counts after it.
 */
#include "windows/run/inspector_panel.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "find_child.h"
#include "no_messages.h"
#include "simulation/simulator.h"

namespace varnock {
namespace {

class InspectorPanelTest : public testing::Test {
 protected:
  // ASSERT_TRUE returns from this helper alone, so after a failed load the test still goes on to
  // its own checks.
  void Run(const char* text) {
    ASSERT_TRUE(sim_.interpreter().Run(SplitLines(text)));
  }
  // Show runs once after all n ticks, so the panel sees the state at the end of a batch and none
  // of the steps between.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) sim_.Tick();
    panel_.Show(sim_);
  }
  QString Text(const char* name) {
    return FindChild<QLabel>(panel_, name)->text();
  }
  static std::vector<std::string> SplitLines(const char* text) {
    std::vector<std::string> lines;
    // Empty parts are kept, so a text ending in a newline would give an extra empty line; the
    // programs here end without one.
    for (const QString& line : QString(text).split('\n')) {
      lines.push_back(line.toStdString());
    }
    return lines;
  }

  // Declared ahead of sim_, which is constructed from both.
  NoMessages messages_;
  SilentSoundPort sound_;
  Simulator sim_{messages_, sound_};
  InspectorPanel panel_;
};

TEST_F(InspectorPanelTest, ShowsTheProgramAndTheCarInPlainWords) {
  Run("10 REM \"VIDIZAV\"\n20 REM \"A = 5\"\n30 REM \"LED 6\"\n"
      "40 REM \"SETPC 12\"\n50 REM \"SETW 3\"\n60 REM \"PD\"\n"
      "70 REM \"MOTOR 100, -40\"\n80 REM \"FOR I = 1 TO 3\"\n"
      "90 REM \"GOSUB 200\"\n100 REM \"NEXT I\"\n110 REM \"END\"\n"
      "200 REM \"WAIT 50\"\n210 REM \"RETURN\"");
  sim_.interpreter().set_reco_code(2);
  Ticks(12);
  const std::vector<std::pair<const char*, QString>> expected = {
      {"InspectState", "running"},
      {"InspectLine", "200  WAIT 50"},
      {"InspectWait", "WAIT, 48 ticks to go"},
      {"InspectGosub", "1"},
      {"InspectLoops", "I up to 3 (FOR in line 80)"},
      {"InspectSound", "none"},
      {"InspectReco", "2 (\"Forward\")"},
      {"InspectVarA", "A      5"},
      {"InspectVarI", "I      1"},
      {"InspectBumperLeft", "free"},
      {"InspectBumperFront", "free"},
      {"InspectGroundMiddle", "colour 1, bright"},
      {"InspectJkx", "7"},
      {"InspectJk0", "1"},
      {"InspectJk3", "0"},
      {"InspectLeds", "0 on, 1 off, 2 off"},
      {"InspectMotors", "left 100, right -40"},
      {"InspectPen", "down, colour 12, width 3"},
  };
  for (const auto& [name, text] : expected) {
    EXPECT_EQ(Text(name), text) << name;
  }
  EXPECT_EQ(Text("InspectCompass"),
            QString("%1 degrees").arg(sim_.Sensors().Heading));
  EXPECT_TRUE(panel_.IsMarkedChanged('A'));
  EXPECT_TRUE(panel_.IsMarkedChanged('I'));
  EXPECT_FALSE(panel_.IsMarkedChanged('B'));
  // Half a second later nothing has changed.
  Ticks(60);
  EXPECT_FALSE(panel_.IsMarkedChanged('A'));
  EXPECT_EQ(Text("InspectLoops"), "I up to 3 (FOR in line 80)");
  // Each pass of the loop takes a little over 50 ticks, so all three and the END are over well
  // before tick 272.
  Ticks(200);
  EXPECT_EQ(Text("InspectState"), "not running");
  EXPECT_EQ(Text("InspectLine"), "-");
  EXPECT_EQ(Text("InspectLoops"), "none");
  EXPECT_EQ(Text("InspectGosub"), "0");
}

TEST_F(InspectorPanelTest, WhilePausedAfterAStepOnlyItsChangesAreMarked) {
  Run("10 REM \"VIDIZAV\"\n20 REM \"A = A + 1\"\n30 REM \"B = B + 1\"\n"
      "40 REM \"GOTO 20\"");
  Interpreter& interpreter = sim_.interpreter();
  Ticks(2);
  interpreter.Pause();
  Ticks(1);
  EXPECT_EQ(Text("InspectState"), "paused before the line");
  EXPECT_EQ(Text("InspectLine"), "30  B = B + 1");
  EXPECT_TRUE(panel_.IsMarkedChanged('A'));
  // The tick after Resume runs one line; the tick after Pause runs none but refreshes the panel
  // again, and the marks must outlast that second refresh.
  const auto step = [&] {
    interpreter.Resume();
    Ticks(1);
    interpreter.Pause();
    Ticks(1);
  };
  step();  // B = B + 1
  EXPECT_TRUE(panel_.IsMarkedChanged('B'));
  EXPECT_FALSE(panel_.IsMarkedChanged('A'));
  step();  // GOTO 20
  EXPECT_FALSE(panel_.IsMarkedChanged('B'));
  step();  // A = A + 1
  EXPECT_TRUE(panel_.IsMarkedChanged('A'));
  EXPECT_EQ(Text("InspectVarA"), "A      2");
}

}  // namespace
}  // namespace varnock
