#include "simulation/run_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interpreter/environment.h"
#include "interpreter/sound_port.h"
#include "run_moment.h"
#include "test_devices.h"
#include "simulation/simulator.h"

namespace varnock {
namespace {

// Ends its loop at once unless the run before left the loop table of J, then
// drives, turns and draws by RANDOM into the walls, waiting for melodies.
const std::vector<std::string> kProgram = {"10 REM \"VIDIZAV\"",
                                           "20 REM \"J = 0\"",
                                           "25 REM \"NEXT J\"",
                                           "30 REM \"K = 99\"",
                                           "40 REM \"PD\"",
                                           "50 REM \"SETPC RANDOM(40)\"",
                                           "60 REM \"FOR I = 1 TO 5\"",
                                           "70 REM \"FD 20 + RANDOM(40)\"",
                                           "80 REM \"RT RANDOM(40)\"",
                                           "90 REM \"PLAY 14\"",
                                           "100 REM \"IF JK1 THEN 120\"",
                                           "110 REM \"BK 30\"",
                                           "120 REM \"PRINT COMPASS\"",
                                           "130 REM \"NEXT I\"",
                                           "140 REM \"END\""};

// Leaves the car turned and driving, ink on the floor, an LED lit and the
// loop table of J.
const std::vector<std::string> kRunBefore = {
    "10 REM \"VIDIZAV\"", "20 REM \"PD\"",    "30 REM \"FOR J = 1 TO 4\"",
    "40 REM \"LT 20\"",   "50 REM \"FD 15\"", "60 REM \"NEXT J\"",
    "70 REM \"LED 5\"",   "80 REM \"FDX\"",   "90 REM \"WAIT 30\"",
    "100 REM \"END\""};

// A room small enough for the car to bump into.
const std::vector<WallRecord> kWalls = {{"North", 0, -2, 5, 0},
                                        {"South", 0, 2, 5, 0},
                                        {"East", 2, 0, 5, 90},
                                        {"West", -2, 0, 5, 90}};

struct ReplayCase {
  const char* name;
  bool run_before;  // the simulator ran another program first
  bool tape;        // unseeded RANDOM and sounds heard, kept on a tape
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class RunReplayTest : public testing::TestWithParam<ReplayCase> {};

constexpr int64_t kTicks = 1200;

// The run is made again from its recipe at 20 ticks chosen at random, in no
// order, and each shows what the run showed then.
TEST_P(RunReplayTest, EveryTickPlayedBackIsTheTickThatRan) {
  const ReplayCase& c = GetParam();
  NullMessageSink messages;
  UnevenSoundPort uneven;
  SilentSoundPort silent;
  Simulator live(messages, c.tape ? static_cast<SoundPort&>(uneven) : silent);
  live.SetArenaWalls(kWalls);
  if (c.run_before) {
    ASSERT_TRUE(live.interpreter().Run(kRunBefore));
    while (live.interpreter().running()) live.Tick();
  }
  auto recipe = std::make_shared<RunRecipe>();
  recipe->start = [start = live.DescribeStart(),
                   seeded = !c.tape](Simulator& sim) {
    sim.PutStart(start);
    if (seeded) sim.interpreter().set_environment(SeededEnvironment(7));
  };
  recipe->program = kProgram;
  recipe->ticks = kTicks;
  recipe->start(live);
  auto tape = std::make_shared<RunTape>();
  if (c.tape) {
    live.interpreter().RecordInputs(tape.get());
    recipe->tape = tape;
  }
  ASSERT_TRUE(live.interpreter().Run(kProgram));

  const std::vector<int64_t> ticks = TicksAtRandom(kTicks, 20);
  std::map<int64_t, RunMoment> seen;
  bool touched = false;
  for (int64_t t = 1; t <= kTicks; ++t) {
    live.Tick();
    touched = touched || !live.events().contacts.empty();
    if (std::find(ticks.begin(), ticks.end(), t) != ticks.end()) {
      seen[t] = MomentOf(live);
    }
  }
  // What the run is meant to go through.
  EXPECT_TRUE(touched);
  EXPECT_FALSE(live.interpreter().running());
  EXPECT_EQ(live.interpreter().variables()['K' - 'A'], c.run_before ? 0 : 99);

  RunReplay replay(recipe);
  for (const int64_t t : ticks) {
    ASSERT_TRUE(replay.MoveTowards(t));
    ASSERT_EQ(replay.tick(), t);
    EXPECT_TRUE(MomentOf(replay.simulator()) == seen[t]) << "tick " << t;
  }
  EXPECT_TRUE(replay.MoveTowards(kTicks + 1));
  EXPECT_TRUE(replay.over());
  EXPECT_EQ(replay.tick(), kTicks);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, RunReplayTest,
    testing::Values(ReplayCase{"new_simulator_seeded", false, false},
                    ReplayCase{"after_another_run_seeded", true, false},
                    ReplayCase{"after_another_run_on_a_tape", true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RunReplayTest, ProgramWithoutHeaderIsOverAtItsStart) {
  auto recipe = std::make_shared<RunRecipe>();
  recipe->program = {"10 REM \"FD 10\""};
  RunReplay replay(recipe);
  EXPECT_FALSE(replay.started());
  EXPECT_TRUE(replay.over());
  EXPECT_TRUE(replay.MoveTowards(50));
  EXPECT_EQ(replay.tick(), 0);
}

}  // namespace
}  // namespace varnock
