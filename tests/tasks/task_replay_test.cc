/*
 * Plays a graded run back with RunReplay and checks that chosen ticks and the final verdict match
 * the run that made them. RunVariant first gives the run's length and verdict; a live Simulator
 * then runs the same program under a TaskWatch, and a Moment is stored for each chosen tick. The
 * replay, built from a RunRecipe, must show equal moments at those ticks. The live run has to
 * finish first, since it fills both the stored moments and the tape that one of the two parameter
 * values uses.
 */
#include "tasks/task_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interpreter/message_sink.h"
#include "run_moment.h"
#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"
#include "tasks/task_file.h"
#include "tasks/task_run.h"
#include "tasks/task_watch.h"

namespace varnock {
namespace {

// A task whose checklist changes during the run: a painted zone to pass
// and print lines to wait for, with RANDOM's seed set.
constexpr const char* kTask = R"(
[[task]]
id = "wander"
seed = 5
ticks = 3000
[[task.zone]]
name = "a"
rect = [-3, -6, 3, -1]
paint = 10
[[task.zone]]
name = "home"
circle = [0, 0, 1]
[[task.goal]]
kind = "checkpoints"
zones = ["a", "home"]
[[task.goal]]
kind = "ground"
dark = true
percent = 5
[[task.goal]]
kind = "print"
line = "4"
)";

const std::vector<std::string> kProgram = {"10 REM \"VIDIZAV\"",
                                           "20 REM \"PD\"",
                                           "30 REM \"FOR I = 1 TO 4\"",
                                           "40 REM \"FD 40 + RANDOM(60)\"",
                                           "50 REM \"RT RANDOM(50)\"",
                                           "60 REM \"PLAY 1424\"",
                                           "70 REM \"PRINT I\"",
                                           "80 REM \"NEXT I\"",
                                           "90 REM \"RT 76\"",
                                           "100 REM \"FD 120\"",
                                           "110 REM \"END\""};

// What is compared at one tick: the state MomentOf takes from the simulator, and the watch's
// standing for each goal.
struct Moment {
  RunMoment run;
  std::vector<GoalStatus> checklist;
};

void ExpectSameChecklist(const std::vector<GoalStatus>& a,
                         const std::vector<GoalStatus>& b, int64_t tick) {
  // Equal sizes are asserted first because the loop indexes b by a's length. A failed ASSERT
  // leaves only this helper, not the test calling it.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].state, b[i].state) << "goal " << i << ", tick " << tick;
    EXPECT_EQ(a[i].counter, b[i].counter) << "goal " << i << ", tick " << tick;
    EXPECT_EQ(a[i].reached, b[i].reached) << "goal " << i << ", tick " << tick;
  }
}

// True replays from the tape recorded during the live run; false leaves the recipe as
// TaskRunRecipe made it.
class TaskReplayTest : public testing::TestWithParam<bool> {};

// The run as the window makes it, on a simulator that ran another program
// first, made again at 20 ticks chosen at random: the car, variables,
// sensors, ink and checklist are those of the run, and so is the verdict.
TEST_P(TaskReplayTest, EveryTickPlayedBackIsTheTickThatRan) {
  const bool on_tape = GetParam();
  // The task is copied, since the Lesson is a temporary that ends with this statement. setting
  // refers into the copy.
  const Task task = ParseLesson(kTask, "/t/t.toml").tasks[0];
  const TaskSetting& setting = task.variants[0];
  const VariantRun graded = RunVariant(task, setting, kProgram, ".");
  ASSERT_FALSE(graded.solved);
  ASSERT_GT(graded.ticks, 500);
  const std::vector<int64_t> ticks = TicksAtRandom(graded.ticks, 20);

  NullMessageSink messages;
  HeadlessSoundPort sound(
      {}, [&] { return setting.clock; }, ".");
  Simulator live(messages, sound);
  live.interpreter().Run({"0 REM \"VIDIZAV\"", "10 REM \"RTX\"",
                          "20 REM \"PD\"", "30 REM \"WAIT 60\""});
  for (int i = 0; i < 40; ++i) live.Tick();
  live.interpreter().Stop();
  live.Tick();
  const TaskArena arena = LoadTaskArena(setting);
  PrepareTaskRun(live, arena, setting);
  TaskWatch watch(task, setting, live, arena);
  auto tape = std::make_shared<RunTape>();
  // The interpreter gets a bare pointer, so tape must stay alive through the run. Recording is
  // switched on before Run, ahead of the first tick.
  if (on_tape) live.interpreter().RecordInputs(tape.get());
  ASSERT_TRUE(live.interpreter().Run(kProgram));
  std::map<int64_t, Moment> seen;
  while (!watch.Done()) {
    watch.BeforeTick();
    live.Tick();
    watch.AfterTick();
    // AfterTick has run by now, so the state and the checklist stored under this number belong to
    // the same finished tick.
    if (std::find(ticks.begin(), ticks.end(), watch.tick()) != ticks.end()) {
      seen[watch.tick()] = {MomentOf(live), watch.Status()};
    }
  }
  ASSERT_EQ(watch.tick(), graded.ticks);

  std::shared_ptr<RunRecipe> recipe =
      TaskRunRecipe(task, setting, kProgram, ".");
  if (on_tape) {
    recipe->tape = tape;
    recipe->ticks = watch.tick();
  }
  RunReplay replay(recipe);
  for (const int64_t t : ticks) {
    ASSERT_TRUE(replay.MoveTowards(t));
    ASSERT_EQ(replay.tick(), t);
    EXPECT_TRUE(MomentOf(replay.simulator()) == seen[t].run) << "tick " << t;
    ExpectSameChecklist(TaskWatchOf(replay)->Status(), seen[t].checklist, t);
  }
  // Asking for 50 ticks past the end must leave the replay on the last tick, where Finish gives
  // the verdict.
  replay.MoveTowards(graded.ticks + 50);
  EXPECT_EQ(replay.tick(), graded.ticks);
  VariantRun again = TaskWatchOf(replay)->Finish();
  ASSERT_EQ(again.goals.size(), graded.goals.size());
  for (std::size_t i = 0; i < again.goals.size(); ++i) {
    EXPECT_EQ(again.goals[i].passed, graded.goals[i].passed);
    EXPECT_EQ(again.goals[i].measured, graded.goals[i].measured);
    EXPECT_EQ(again.goals[i].tick, graded.goals[i].tick);
  }
}

// The names follow the parameter: false gives read_from_the_task, true gives recorded_on_a_tape.
INSTANTIATE_TEST_SUITE_P(Inputs, TaskReplayTest, testing::Bool(),
                         [](const auto& param) {
                           return param.param ? "recorded_on_a_tape"
                                              : "read_from_the_task";
                         });

}  // namespace
}  // namespace varnock
