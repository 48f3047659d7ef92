/*
 * Runs small programs through the Interpreter on a stub device and checks what happens at which
 * tick. ProgramHarness is itself the message sink and wraps the stub in a TracingDevice, so
 * messages and device operations land in one log in the order they occur. A test starts a program
 * with Run or RunStatements and then moves time on with Tick or RunToEnd. Starting again clears
 * the log and the tick count but keeps the same interpreter, which lets tests see what carries
 * over between runs. Tables cover the statements; other tests cover loops, subroutines, run
 * control and input tapes, and the last one feeds in random text.
 */
#include "interpreter/interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "interpreter/tracing_device.h"
#include "test_devices.h"

namespace varnock {
namespace {

// Runs programs tick by tick and logs every device operation and message as
// "T text", T being the tick (0 for what Run itself does).
class ProgramHarness : public MessageSink {
 public:
  // The default environment is fixed, so that results do not depend on the day or on chance. A
  // test that needs changing seeds or times passes its own.
  explicit ProgramHarness(Environment environment = FixedEnvironment())
      : device_(stub_, [this](const std::string& op) { Log(op); }),
        interpreter_(device_, *this, std::move(environment)) {}

  void ClearMessages() override { log.push_back(Stamp("clear")); }
  void AddMessage(std::string_view line) override {
    log.push_back(Stamp(std::string(line)));
  }

  // Runs statements numbered 1, 2, 3, ... after a header numbered 0.
  bool RunStatements(const std::vector<std::string>& statements) {
    // With number 0 the header costs no tick, so statement 1 runs at tick 1. A header numbered 10
    // is executed like a statement and takes a tick, as a test below shows.
    std::vector<std::string> lines = {R"(0 REM "VIDIZAV")"};
    for (std::size_t i = 0; i < statements.size(); ++i) {
      // The statement goes between the quotes as it is, so the caller must double a quote inside
      // it.
      lines.push_back(std::to_string(i + 1) + " REM \"" + statements[i] + "\"");
    }
    return Run(lines);
  }

  bool Run(const std::vector<std::string>& lines) {
    // Cleared before the interpreter starts, because Run itself already logs the entries of tick
    // 0.
    log.clear();
    tick_ = 0;
    return interpreter_.Run(lines);
  }

  // The count goes up first, so that what this step logs carries the new tick. The stub's
  // countdowns go down before the step, so a melody set to 5 before tick 1 stands at 0 when tick 5
  // is executed. While paused, ticks still pass but the interpreter makes no step.
  void Tick() {
    ++tick_;
    if (stub_.melody_ticks_left > 0) --stub_.melody_ticks_left;
    if (stub_.clock_ticks_left > 0) --stub_.clock_ticks_left;
    if (!interpreter_.paused()) interpreter_.StepProgram();
  }

  // Ticks until the run ends; false if it is still running after max ticks.
  bool RunToEnd(int max_ticks = 10000) {
    // The limit keeps a program that loops for ever from hanging the tests. Since running() is
    // asked before each tick, none is added after the end.
    for (int i = 0; i < max_ticks && interpreter_.running(); ++i) Tick();
    return !interpreter_.running();
  }

  // The letter must be a capital from A to Z, as its distance from A is the index: C gives 2.
  int16_t Var(char letter) const {
    return interpreter_.variables()[letter - 'A'];
  }

  static Environment FixedEnvironment() {
    Environment env;
    env.local_time = [] { return std::tm{}; };
    env.random_seed = [] { return 1u; };
    return env;
  }

  Interpreter& interpreter() { return interpreter_; }
  StubDevice& stub() { return stub_; }
  int tick() const { return tick_; }

  std::vector<std::string> log;

 private:
  std::string Stamp(const std::string& text) const {
    return std::to_string(tick_) + " " + text;
  }
  void Log(const std::string& op) { log.push_back(Stamp(op)); }

  // The order of these members matters, since they are built from top to bottom: the tracing
  // device is given the stub, and the interpreter is given the tracing device.
  int tick_ = 0;
  StubDevice stub_;
  TracingDevice device_;
  Interpreter interpreter_;
};

using Log = std::vector<std::string>;

// Statements are numbered from 1 in the order given, so a jump target is a position in this list.
struct ProgramCase {
  const char* name;
  std::vector<std::string> statements;
  Log expected;  // after "0 clear", "0 START", "0 pen reset"
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class ProgramTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramTest, LogsOperationsAtTheirTicks) {
  ProgramHarness h;
  ASSERT_TRUE(h.RunStatements(GetParam().statements));
  ASSERT_TRUE(h.RunToEnd());
  Log expected = {"0 clear", "0 START", "0 pen reset"};
  expected.insert(expected.end(), GetParam().expected.begin(),
                  GetParam().expected.end());
  EXPECT_EQ(h.log, expected);
}

// A statement takes one tick, and one more tick ends the run. FD 100 starts at tick 1, counts
// through 100 further ticks, brakes at 101 and lets PRINT run at 102. Statements without effect
// still use their tick: in PenAndFloor nothing is logged at 7 or 9. Out-of-range values are
// brought to the nearest limit for SETPC (50 to 47), SETXY (300 to 256) and KEY (9 to 7), while
// LED keeps the low three bits, so 8 gives 0 and -1 gives 7.
INSTANTIATE_TEST_SUITE_P(
    Statements, ProgramTest,
    testing::Values(
        ProgramCase{"PrintForms",
                    {"PRINT 7", "PRINT -1", "PRINT"},
                    {"1 > 7 <", "2 > -1 <", "3 > 0 <", "4 pen up", "4 END"}},
        ProgramCase{"TimedForwardDrivesExactlyNSteps",
                    {"FD 100", "PRINT 1"},
                    {"1 motors forward", "101 motors brake", "102 > 1 <",
                     "103 pen up", "103 END"}},
        ProgramCase{"FdOne",
                    {"FD 1", "PRINT 1"},
                    {"1 motors forward", "2 motors brake", "3 > 1 <",
                     "4 pen up", "4 END"}},
        ProgramCase{
            "OtherTimedDrives",
            {"BK 2", "LT 1", "RT 1"},
            {"1 motors backward", "3 motors brake", "4 motors turn left",
             "5 motors brake", "6 motors turn right", "7 motors brake",
             "8 pen up", "8 END"}},
        ProgramCase{"NonPositiveCountsDoNothing",
                    {"WAIT 0", "WAIT -3", "FD 0", "FD -5", "BK", "PRINT 1"},
                    {"6 > 1 <", "7 pen up", "7 END"}},
        ProgramCase{"WaitCountsTicks",
                    {"WAIT 3", "PRINT 1"},
                    {"5 > 1 <", "6 pen up", "6 END"}},
        ProgramCase{
            "ContinuousDrives",
            {"FDX", "BKX", "LTX", "RTX", "STX", "MOTOR 300, -300", "MOTOR 5"},
            {"1 motors forward", "2 motors backward", "3 motors turn left",
             "4 motors turn right", "5 motors brake", "6 motors set 300 -300",
             "8 pen up", "8 END"}},
        ProgramCase{"FdxThenEndKeepsDriving",
                    {"FDX", "END", "PRINT 9"},
                    {"1 motors forward", "3 pen up", "3 END"}},
        ProgramCase{"PenAndFloor",
                    {"PD", "PU", "SETPC 50", "SETPC -1", "SETBG 12", "SETW 0",
                     "SETW -1", "SETXY 300, -300", "SETXY 1"},
                    {"1 pen down", "2 pen up", "3 pen colour 47",
                     "4 pen colour 0", "5 floor fill 12", "6 pen width 0",
                     "8 place car 256 -256", "10 pen up", "10 END"}},
        ProgramCase{"LedsUseThreeBits",
                    {"LED 8", "LED 6", "LED -1"},
                    {"1 leds 0", "2 leds 6", "3 leds 7", "4 pen up", "4 END"}},
        ProgramCase{"Voice",
                    {"VOICEX 5", "VOICEX -1", "VOICEX 300"},
                    {"1 voice 5", "3 voice 300", "4 pen up", "4 END"}},
        ProgramCase{
            "PlayUsesWholePairs",
            {"PLAY 1", "PLAY 12345", "KEY 9", "PLAY F1", "KEY -1", "PLAY 14"},
            {"2 play 1234 key 0", "5 play F1 key 7", "8 play 14 key 0",
             "10 pen up", "10 END"}},
        ProgramCase{"ClockWaitsForTheClock",
                    {"CLOCK", "PRINT 1"},
                    {"1 clock start", "3 > 1 <", "4 pen up", "4 END"}},
        ProgramCase{
            "GotoJumpsToFirstLineAtOrAbove",
            {"GOTO 4", "PRINT 2", "PRINT 3", "PRINT 4", "GOTO 0", "PRINT 6"},
            {"2 > 4 <", "4 pen up", "4 END"}},
        ProgramCase{"IfForms",
                    {"IF 0 THEN 4", "IF 1 THEN 5", "PRINT 3", "PRINT 4", "IF 1",
                     "PRINT 6"},
                    {"4 > 6 <", "5 pen up", "5 END"}},
        ProgramCase{
            "GosubAndReturn",
            {"RETURN", "GOSUB 5", "PRINT 3", "END", "PRINT 5", "RETURN"},
            {"3 > 5 <", "5 > 3 <", "7 pen up", "7 END"}},
        ProgramCase{"UnknownStatementsDoNothing",
                    {"HELLO", "1=5", "RXM", "STOP", "ST", "S", "PRINT 1"},
                    {"7 > 1 <", "8 pen up", "8 END"}}),
    [](const testing::TestParamInfo<ProgramCase>& param_info) {
      // GoogleTest demands unique names made of letters, digits and underscores, so the case names
      // must keep to that.
      return std::string(param_info.param.name);
    });

// Lines that cannot be read and lines with negative numbers may stand before the header; the first
// line numbered 0 or more decides.
TEST(RunTest, NeedsTheHeaderAsFirstLineNumberedZeroOrMore) {
  struct {
    std::vector<std::string> lines;
    bool starts;
  } cases[] = {
      {{R"(10 REM "VIDIZAV")"}, true},
      {{"garbage", R"(-5 REM "PRINT 1")", R"(0 REM "VIDIZAV")"}, true},
      {{R"(10 REM "vidizav")"}, false},
      {{R"(10 REM "VIDIZAV ")"}, true},  // blanks go in the rewrite
      {{R"(10 REM "PRINT 1")", R"(20 REM "VIDIZAV")"}, false},
      {{}, false},
      {{"no program here"}, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    ProgramHarness h;
    EXPECT_EQ(h.Run(c.lines), c.starts) << "case " << i;
    if (!c.starts) {
      // A refused program leaves no trace: not even the clearing of messages is logged.
      EXPECT_TRUE(h.log.empty());
      EXPECT_FALSE(h.interpreter().running());
    }
  }
}

TEST(RunTest, HeaderNumberedTenRunsAsANoOpStatement) {
  ProgramHarness h;
  ASSERT_TRUE(h.Run({R"(10 REM "VIDIZAV")", R"(11 REM "PRINT 1")"}));
  ASSERT_TRUE(h.RunToEnd());
  // Entries 0 to 2 are those of the start, so index 3 is the first the program makes. It comes at
  // tick 2 because the header used tick 1.
  EXPECT_EQ(h.log.at(3), "2 > 1 <");
}

TEST(RunTest, LinesOutOfOrderAreFoundByNumberInTextOrder) {
  ProgramHarness h;
  ASSERT_TRUE(h.Run({R"(0 REM "VIDIZAV")", R"(10 REM "PRINT 10")",
                     R"(30 REM "PRINT 30")", R"(20 REM "PRINT 20")"}));
  ASSERT_TRUE(h.RunToEnd());
  EXPECT_EQ(h.log, (Log{"0 clear", "0 START", "0 pen reset", "1 > 10 <",
                        "2 > 30 <", "3 pen up", "3 END"}));
}

// After the highest line number the counter would wrap to -32768 and find
// the first line again; the run ends there instead of starting over.
TEST(RunTest, RunEndsAfterTheHighestLineNumber) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    Log expected;
  } cases[] = {
      {"last line 32767",
       {R"(10 REM "VIDIZAV")", R"(32767 REM "PRINT 1")"},
       {"0 clear", "0 START", "0 pen reset", "2 > 1 <", "3 pen up", "3 END"}},
      {"jump past it",
       {R"(10 REM "VIDIZAV")", R"(20 REM "GOTO 32768")"},
       {"0 clear", "0 START", "0 pen reset", "3 pen up", "3 END"}},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    ASSERT_TRUE(h.Run(c.lines)) << c.name;
    // A run that started over would not end, and 100 ticks are plenty to tell, as both programs
    // are done at tick 3.
    EXPECT_TRUE(h.RunToEnd(100)) << c.name;
    EXPECT_EQ(h.log, c.expected) << c.name;
  }
}

TEST(ForNextTest, LoopsAndLeavesTheVariablePastTheLimit) {
  struct {
    const char* range;
    int passes;
    int16_t after;
  } cases[] = {{"1 TO 3", 3, 4}, {"5 TO 1", 1, 6}, {"-2 TO 2", 5, 3}};
  for (const auto& c : cases) {
    ProgramHarness h;
    ASSERT_TRUE(h.RunStatements(
        {std::string("FOR I = ") + c.range, "C = C + 1", "NEXT I"}));
    ASSERT_TRUE(h.RunToEnd());
    EXPECT_EQ(h.Var('C'), c.passes) << c.range;
    EXPECT_EQ(h.Var('I'), c.after) << c.range;
  }
}

TEST(ForNextTest, LoopToTheLargestValueNeverEnds) {
  ProgramHarness h;
  ASSERT_TRUE(h.RunStatements({"FOR I = 32760 TO 32767", "NEXT I"}));
  // A 16-bit variable cannot exceed 32767, so the test at NEXT finds no value past the limit. From
  // 32760 the top is reached within a few passes, long before the 5000 ticks are over.
  EXPECT_FALSE(h.RunToEnd(5000));
}

TEST(ForNextTest, NestedLoopsOnDifferentLetters) {
  ProgramHarness h;
  ASSERT_TRUE(h.RunStatements(
      {"FOR I = 1 TO 3", "FOR J = 1 TO 4", "C = C + 1", "NEXT J", "NEXT I"}));
  ASSERT_TRUE(h.RunToEnd());
  // Three outer passes times four inner ones, which needs FOR J to set J back to 1 whenever the
  // outer loop comes round.
  EXPECT_EQ(h.Var('C'), 12);
}

TEST(ForNextTest, LoopTableSurvivesARun) {
  ProgramHarness h;
  ASSERT_TRUE(h.RunStatements({"FOR I = 1 TO 2", "NEXT I"}));
  ASSERT_TRUE(h.RunToEnd());
  EXPECT_EQ(h.interpreter().loop_table()['I' - 'A'].limit, 2);
  EXPECT_EQ(h.interpreter().loop_table()['I' - 'A'].line, 1);
  // NEXT without its FOR uses what the table holds: back to after line 1.
  ASSERT_TRUE(h.RunStatements({"PRINT I", "NEXT I"}));
  ASSERT_TRUE(h.RunToEnd());
  EXPECT_EQ(h.Var('I'), 3);
}

TEST(ForNextTest, OpenLoopsAreThoseWhoseNextHasNotGoneOn) {
  ProgramHarness h;
  ASSERT_TRUE(h.RunStatements(
      {"FOR I = 1 TO 2", "FOR J = 5 TO 1", "NEXT J", "NEXT I", "END"}));
  // Moves time on before it answers, so the expectations below build on one another and cannot be
  // reordered.
  const auto open_after = [&](int ticks) {
    for (int i = 0; i < ticks; ++i) h.Tick();
    return h.interpreter().open_loops();
  };
  const uint32_t i_bit = 1u << ('I' - 'A');
  const uint32_t j_bit = 1u << ('J' - 'A');
  EXPECT_EQ(open_after(1), i_bit);
  EXPECT_EQ(open_after(1), i_bit | j_bit);
  EXPECT_EQ(open_after(1), i_bit);  // NEXT J went on
  EXPECT_EQ(open_after(1), i_bit);  // NEXT I looped back
  EXPECT_EQ(open_after(2), i_bit);  // J's FOR and NEXT again
  EXPECT_EQ(open_after(1), 0u);
  ASSERT_TRUE(h.RunToEnd());
  // A new run starts with none open; the loop table itself stays.
  ASSERT_TRUE(h.RunStatements({"FOR I = 1 TO 2"}));
  EXPECT_EQ(h.interpreter().open_loops(), 0u);
}

// The row the next tick executes, as Step and breakpoints look ahead.
TEST(RunTest, NextStatementRowLooksAheadOneTick) {
  ProgramHarness h;
  // There is no next row before the first run.
  EXPECT_EQ(h.interpreter().NextStatementRow(), -1);
  // Rows count text lines from 0 and include the comment, so WAIT is row 2 and GOTO row 3.
  ASSERT_TRUE(h.Run({R"(10 REM "VIDIZAV")", "; a comment", R"(20 REM "WAIT 2")",
                     R"(30 REM "GOTO 10")"}));
  const auto next_after = [&](int ticks) {
    for (int i = 0; i < ticks; ++i) h.Tick();
    return h.interpreter().NextStatementRow();
  };
  EXPECT_EQ(next_after(0), 0);
  EXPECT_EQ(next_after(1), 2);
  EXPECT_EQ(next_after(1), -1);  // WAIT 2 waits two ticks
  EXPECT_EQ(next_after(1), -1);
  EXPECT_EQ(next_after(1), 3);
  EXPECT_EQ(next_after(1), 0);  // GOTO 10 goes back to the header
  h.interpreter().Stop();
  // Stop takes effect on the answer at once, without a tick in between: no further statement will
  // be executed.
  EXPECT_EQ(next_after(0), -1);
  EXPECT_EQ(next_after(1), -1);
  ASSERT_TRUE(h.RunStatements({"END"}));
  EXPECT_EQ(next_after(2), -1);  // the run ends at the next tick
}

TEST(GosubTest, FullStackEndsTheRunWithAMessage) {
  ProgramHarness h;
  ASSERT_TRUE(h.RunStatements({"D = D + 1", "GOSUB 1"}));
  ASSERT_TRUE(h.RunToEnd());
  EXPECT_EQ(h.Var('D'), 101);
  EXPECT_EQ(h.interpreter().gosub_stack().depth, 100);
  ASSERT_GE(h.log.size(), 2u);
  // The message is third from the end because the pen up and END of the same tick follow it.
  EXPECT_EQ(h.log[h.log.size() - 3],
            "202 GOSUB at line 2: more than 100 subroutines pending");
  EXPECT_EQ(h.log.back(), "202 END");
}

TEST(RunControlTest, PhaseFollowsTheRunCommands) {
  ProgramHarness h;
  Interpreter& in = h.interpreter();
  EXPECT_EQ(in.phase(), RunPhase::kIdle);
  ASSERT_TRUE(h.RunStatements({"WAIT 100", "PRINT 1"}));
  EXPECT_EQ(in.phase(), RunPhase::kRunning);
  h.Tick();
  in.Pause();
  EXPECT_EQ(in.phase(), RunPhase::kPaused);
  in.Stop();  // disabled while paused
  EXPECT_EQ(in.phase(), RunPhase::kPaused);
  // The 500 ticks raise the harness's count to 501 while the wait stays at 100, so the pause holds
  // the program's time and not just its output.
  for (int i = 0; i < 500; ++i) h.Tick();
  EXPECT_EQ(in.run_state().WaitCounter, 100);
  in.Resume();
  EXPECT_EQ(in.phase(), RunPhase::kRunning);
  h.Tick();
  EXPECT_EQ(in.run_state().WaitCounter, 99);
  in.Stop();
  EXPECT_EQ(in.phase(), RunPhase::kStopping);
  // Stop only asks for the end; the run still counts as running until the next tick carries it
  // out.
  EXPECT_TRUE(in.running());
  h.Tick();
  EXPECT_FALSE(in.running());
  EXPECT_EQ(in.phase(), RunPhase::kIdle);
  // The brake comes after END in the same tick, 1 + 500 + 1 + 1 = 503, so END is looked for one
  // entry earlier.
  EXPECT_EQ(h.log.back(), "503 motors brake");
  EXPECT_EQ(h.log[h.log.size() - 2], "503 END");
}

TEST(RunControlTest, StopDuringATimedDriveBrakesAtTheNextTick) {
  ProgramHarness h;
  ASSERT_TRUE(h.RunStatements({"FD 100"}));
  h.Tick();
  h.Tick();
  h.interpreter().Stop();
  h.Tick();
  // The brake comes from the stop and not from the drive, which had most of its 100 steps to go. A
  // program that reaches its own END after FDX is not braked, as FdxThenEndKeepsDriving shows.
  EXPECT_EQ(h.log, (Log{"0 clear", "0 START", "0 pen reset", "1 motors forward",
                        "3 pen up", "3 END", "3 motors brake"}));
}

TEST(RunControlTest, SecondRunClearsVariablesButNotTheLoopTable) {
  ProgramHarness h;
  ASSERT_TRUE(h.RunStatements({"A = A + 5", "KEY 3"}));
  ASSERT_TRUE(h.RunToEnd());
  EXPECT_EQ(h.Var('A'), 5);
  EXPECT_EQ(h.interpreter().melody_key(), 3);
  ASSERT_TRUE(h.RunStatements({"A = A + 5"}));
  // Checked before the first tick, so it is Run that resets the key and not a statement. What the
  // loop table keeps is tested in LoopTableSurvivesARun.
  EXPECT_EQ(h.interpreter().melody_key(), 0);
  ASSERT_TRUE(h.RunToEnd());
  // It would be 10 if the first run's value were still there.
  EXPECT_EQ(h.Var('A'), 5);
}

TEST(RunControlTest, MelodyWaitPollsThePlayer) {
  ProgramHarness h;
  ASSERT_TRUE(h.RunStatements({"PLAY 14", "PRINT 1"}));
  h.stub().melody_ticks_left = 5;
  ASSERT_TRUE(h.RunToEnd());
  // Ticks 2 to 4 find it playing, tick 5 ends the wait, tick 6 prints.
  EXPECT_EQ(h.log[4], "6 > 1 <");
}

TEST(RunControlTest, RecoCodeIsReadButNotReset) {
  ProgramHarness h;
  // Set before the run starts, which shows that Run leaves the code alone too.
  h.interpreter().set_reco_code(4);
  ASSERT_TRUE(h.RunStatements({"R = RECO"}));
  ASSERT_TRUE(h.RunToEnd());
  EXPECT_EQ(h.Var('R'), 4);
  EXPECT_EQ(h.interpreter().reco_code(), 4);
}

// A program that reads everything a tape keeps: RANDOM, the clock, a melody
// and the talking clock to wait for, RECO.
const std::vector<std::string> kReadsOutside = {
    "A = RANDOM(1000)", "B = SECOND", "PLAY 14",
    "C = RECO",         "CLOCK",      "D = RANDOM(1000)",
    "E = MINUTE",       "F = RECO",   "PRINT A + B + C + D + E + F"};

// Seeds and a clock that change at every reading.
Environment ChangingEnvironment() {
  Environment env;
  // The counter lives in the lambda, hence mutable: the first reading gives second 1 and minute 2,
  // the next 2 and 4. An environment made by another call starts afresh.
  env.local_time = [second = 0]() mutable {
    std::tm time{};
    time.tm_sec = ++second;
    time.tm_min = 2 * second;
    return time;
  };
  // Multiplies before returning, so the first seed is 7 * 12345 = 86415. The type is unsigned, so
  // overflow wraps round without harm.
  env.random_seed = [seed = 12345u]() mutable { return seed *= 7; };
  return env;
}

// The live run: a melody of 4 ticks, the clock 3, and a word heard from
// tick 5 to 9.
void RunLive(ProgramHarness& live) {
  // A failed ASSERT leaves just this helper, and the calling test goes on. ASSERT also needs a
  // function that returns void.
  ASSERT_TRUE(live.RunStatements(kReadsOutside));
  // Both counters run down from tick 1, whenever the statements come: the melody's is at 0 at tick
  // 4, the clock's at tick 12. PLAY is the third statement, so its wait ends at tick 4 and C reads
  // RECO at tick 5.
  live.stub().melody_ticks_left = 4;
  live.stub().clock_ticks_left = 12;
  while (live.interpreter().running()) {
    // Set between ticks 4 and 5, so the code counts from tick 5 on.
    if (live.tick() == 4) live.interpreter().set_reco_code(3);
    if (live.tick() == 9) live.interpreter().set_reco_code(0);
    live.Tick();
  }
}

TEST(RunTapeTest, ARunPlayedFromItsTapeIsTheRunRecorded) {
  ProgramHarness live(ChangingEnvironment());
  RunTape tape;
  // Attached before the run starts, so that the tape holds the inputs from the first tick.
  live.interpreter().RecordInputs(&tape);
  RunLive(live);
  // Without a pause, each tick is one step of the interpreter, so the two counts must match.
  EXPECT_EQ(tape.steps, live.tick());

  // Another computer: other seeds and time, no sound, nothing heard.
  ProgramHarness again;
  again.interpreter().PlayInputs(&tape);
  ASSERT_TRUE(again.RunStatements(kReadsOutside));
  ASSERT_TRUE(again.RunToEnd());
  // The entries carry their ticks, so equal logs mean that the waits took as long as well,
  // although this stub has no melody or clock running.
  EXPECT_EQ(again.log, live.log);
  EXPECT_EQ(again.interpreter().variables(), live.interpreter().variables());
  // The right side works out as 1 % 1000 = 1. The recorded value has to differ from it, so that
  // the match above speaks for the tape and not for the fixed seed.
  EXPECT_NE(live.Var('A'),
            ProgramHarness::FixedEnvironment().random_seed() % 1000);
  // Shows that the live run did hear the word at C and no longer heard it at F; otherwise the tape
  // would have had no change to reproduce.
  EXPECT_EQ(live.Var('C'), 3);
  EXPECT_EQ(live.Var('F'), 0);
}

TEST(RunTapeTest, WhereTheTapeRunsOutTheOutsideIsReadAgain) {
  ProgramHarness live(ChangingEnvironment());
  RunTape tape;
  live.interpreter().RecordInputs(&tape);
  ASSERT_TRUE(live.RunStatements({"A = RANDOM(30000)"}));
  ASSERT_TRUE(live.RunToEnd());

  ProgramHarness again;
  again.interpreter().PlayInputs(&tape);
  // One RANDOM more than was recorded: the first is answered by the tape, the second finds it used
  // up.
  ASSERT_TRUE(again.RunStatements({"A = RANDOM(30000)", "B = RANDOM(30000)"}));
  ASSERT_TRUE(again.RunToEnd());
  ProgramHarness fixed;
  ASSERT_TRUE(fixed.RunStatements({"B = RANDOM(30000)"}));
  ASSERT_TRUE(fixed.RunToEnd());
  EXPECT_EQ(again.Var('A'), live.Var('A'));
  // B is what a harness without a tape gets for the same statement, so it came from this harness's
  // own environment.
  EXPECT_EQ(again.Var('B'), fixed.Var('B'));
}

TEST(RobustnessTest, RandomStatementsAlwaysReturn) {
  // The fixed seed makes a failure repeatable. The numbers are cut down with % instead of a
  // standard distribution, whose results may differ between libraries.
  std::mt19937 rng(2024);
  const std::vector<std::string> words = {
      "FD",    "BK",     "LT",  "RT",   "FOR",  "TO",      "NEXT",   "GOTO",
      "GOSUB", "RETURN", "IF",  "THEN", "PLAY", "PRINT",   "SETXY",  "MOTOR",
      "WAIT",  "CLOCK",  "LED", "KEY",  "SIN(", "RANDOM(", "A=",     ",",
      "(",     ")",      "-",   "0x",   "9",    "I",       "=",      "<>",
      "AND",   "OR",     "NOT", "END",  "PD",   "SETBG",   "VOICEX", "'"};
  for (int program = 0; program < 300; ++program) {
    std::vector<std::string> statements;
    for (int i = 0; i < 12; ++i) {
      std::string s;
      // From 1 to 8 parts, joined without blanks unless a later step adds a number.
      const int parts = static_cast<int>(rng() % 8) + 1;
      for (int p = 0; p < parts; ++p) {
        if (rng() % 4 == 0) {
          // A printable character from 33 to 126, so no blank but possibly a quote.
          s += static_cast<char>(rng() % 94 + 33);
        } else {
          s += words[rng() % words.size()];
        }
        // Numbers from 0 to 39 let jumps hit one of the 12 statements as well as go past the last.
        if (rng() % 3 == 0) s += std::to_string(rng() % 40);
      }
      // A single quote character of this kind would end the statement early, so it is doubled as
      // the program text requires.
      std::string escaped;
      for (char c : s) {
        escaped += c;
        if (c == '"') escaped += '"';
      }
      statements.push_back(escaped);
    }
    ProgramHarness h;
    if (!h.RunStatements(statements)) continue;
    // Each tick executes at most one statement, whatever the text.
    for (int t = 0; t < 3000 && h.interpreter().running(); ++t) {
      // Taken before each tick, because the count grows over the whole run and only the difference
      // shows what one tick did.
      const int64_t before = h.interpreter().statements_executed();
      h.Tick();
      ASSERT_LE(h.interpreter().statements_executed() - before, 1)
          << "program " << program;
    }
    // A run that has not ended by itself ends at the tick after Stop; either
    // way its last tick says "END".
    if (h.interpreter().running()) {
      h.interpreter().Stop();
      h.Tick();
    }
    ASSERT_FALSE(h.interpreter().running()) << "program " << program;
    const std::string end = std::to_string(h.tick()) + " END";
    // Searched from the back and not compared with the last entry, since after a Stop the brake is
    // logged behind END. The tick in the text makes sure that it is the final tick's END.
    ASSERT_NE(std::find(h.log.rbegin(), h.log.rend(), end), h.log.rend())
        << "program " << program << ": " << h.log.back();
  }
}

}  // namespace
}  // namespace varnock
