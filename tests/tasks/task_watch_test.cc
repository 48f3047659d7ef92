/*
 * Drives a TaskWatch by hand beside a simulator and compares its verdicts with those of
 * RunVariant, its trace with a second reader of the same event record, and its live status with
 * expected checklist entries. Every watched run keeps one order: load the arena, prepare the
 * simulator, build the watch, start the program, then put BeforeTick and AfterTick around each
 * Tick until Done. Finish comes last and yields the VariantRun that holds the path, the goals and
 * the verdict.
 */
#include "tasks/task_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "base/files.h"
#include "interpreter/message_sink.h"
#include "interpreter/program_text.h"
#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"
#include "tasks/task_file.h"
#include "tasks/task_run.h"

namespace varnock {
namespace {

std::vector<std::string> ProgramLines(const std::string& path) {
  return SplitProgramText(ReadFileBytes(path, 1 << 20));
}

// Runs a program on a simulator as the window does: the simulator has run
// another program before, and each tick goes through the watch.
VariantRun RunAfterAnother(const Task& task, const TaskSetting& setting,
                           const std::vector<std::string>& program) {
  NullMessageSink messages;
  // The clock is captured by value, so the port reports the setting's fixed time rather than the
  // machine's.
  HeadlessSoundPort sound(
      {}, [clock = setting.clock] { return clock; }, ".");
  Simulator sim(messages, sound);
  // The earlier program touches the LED, the pen, the motors, the sound and the wait, so that
  // state left over from any of them would show up as a difference from grading.
  const std::vector<std::string> before = {
      R"(0 REM "VIDIZAV")",      R"(10 REM "LED 7")",
      R"(20 REM "PENDOWN")",     "30 REM \"MOTOR(200,-90)\"",
      R"(40 REM "PLAY 123456")", R"(50 REM "WAIT 70")"};
  sim.interpreter().Run(before);
  for (int i = 0; i < 90; ++i) sim.Tick();
  sim.interpreter().Stop();
  sim.Tick();

  const TaskArena arena = LoadTaskArena(setting);
  PrepareTaskRun(sim, arena, setting);
  // The watch is built after PrepareTaskRun and before Run, so it starts from the prepared state
  // and is in place before the first statement.
  TaskWatch watch(task, setting, sim, arena);
  EXPECT_TRUE(sim.interpreter().Run(program));
  while (!watch.Done()) {
    watch.BeforeTick();
    sim.Tick();
    watch.AfterTick();
  }
  return watch.Finish();
}

// The window's runs and grading's must agree to the last digit, or a pupil's
// "solved" would not be the teacher's "pass": for every solution and wrong
// program of the course, the same verdict, words and line for each goal.
TEST(TaskWatchTest, ASimulatorThatRanBeforeJudgesAsGradingDoes) {
  const Lesson lesson =
      ReadLessonFile(VARNOCK_SOURCE_FOLDER "/examples/tasks/course.toml");
  for (const Task& task_of_course : lesson.tasks) {
    const Task* task = &task_of_course;
    // A copy, because the solution is put in front of the wrong programs. A task with two wrong
    // programs and three variants makes 3 * 3 = 9 comparisons.
    std::vector<std::string> programs = task->wrong;
    programs.insert(programs.begin(), task->solution);
    for (const std::string& program_path : programs) {
      const std::vector<std::string> program = ProgramLines(program_path);
      for (const TaskSetting& setting : task->variants) {
        const VariantRun graded = RunVariant(*task, setting, program, ".");
        const VariantRun watched = RunAfterAnother(*task, setting, program);
        const std::string where =
            task->id + " " + setting.name + " " + program_path;
        // The numbers are compared exactly, with no tolerance. The sizes are asserted rather than
        // expected because the code after them indexes or reads the end of both vectors.
        EXPECT_EQ(watched.ticks, graded.ticks) << where;
        EXPECT_EQ(watched.solved, graded.solved) << where;
        ASSERT_EQ(watched.path.size(), graded.path.size()) << where;
        EXPECT_EQ(watched.path.back(), graded.path.back()) << where;
        ASSERT_EQ(watched.goals.size(), graded.goals.size()) << where;
        for (std::size_t i = 0; i < graded.goals.size(); ++i) {
          EXPECT_EQ(watched.goals[i].passed, graded.goals[i].passed) << where;
          EXPECT_EQ(watched.goals[i].measured, graded.goals[i].measured)
              << where;
          EXPECT_EQ(watched.goals[i].tick, graded.goals[i].tick) << where;
          EXPECT_EQ(watched.goals[i].program_line, graded.goals[i].program_line)
              << where;
        }
      }
    }
  }
}

// The watch reads the simulator's record beside any other reader: a trace
// taken at the same time sees every line the watch's trace has, and the
// watch still judges as grading does.
TEST(TaskWatchTest, AnotherReaderOfTheRecordSeesWhatTheWatchSees) {
  const Lesson lesson =
      ReadLessonFile(VARNOCK_SOURCE_FOLDER "/examples/tasks/course.toml");
  for (const char* id : {"count", "beep-red"}) {
    const auto found = std::find_if(lesson.tasks.begin(), lesson.tasks.end(),
                                    [id](const Task& t) { return t.id == id; });
    ASSERT_NE(found, lesson.tasks.end()) << id;
    const Task& task = *found;
    const TaskSetting& setting = task.variants[0];
    const std::vector<std::string> program = ProgramLines(task.solution);
    // The graded run must be asked for its trace, which is the reference for the watch's trace
    // below.
    RunKeep keep;
    keep.trace = true;
    const VariantRun graded = RunVariant(task, setting, program, ".", keep);

    NullMessageSink messages;
    // The port and the simulator need each other: the port must exist first, yet its callback logs
    // into the simulator. The lambda captures this pointer by reference, so it sees the address
    // assigned below; no line may be logged before that assignment, as the pointer is still null.
    Simulator* simulator = nullptr;
    HeadlessSoundPort sound(
        [&](const std::string& line) { simulator->LogOperation(line); },
        [clock = setting.clock] { return clock; }, ".");
    Simulator sim(messages, sound);
    simulator = &sim;
    const TaskArena arena = LoadTaskArena(setting);
    PrepareTaskRun(sim, arena, setting);
    std::string trace;
    TaskWatch watch(task, setting, sim, arena, &trace);
    TickLogReader other(sim.events());
    std::string other_saw;
    // Appends the lines the second reader gets from the record. It is called before each tick for
    // lines logged since the last call, and again after the tick for those the tick itself logged.
    const auto take = [&] {
      for (const TickLogLine& line : other.Take())
        other_saw += line.text + "\n";
    };
    ASSERT_TRUE(sim.interpreter().Run(program));
    while (!watch.Done()) {
      take();
      watch.BeforeTick();
      sim.Tick();
      // The statement is a separate field of the events, not a line of the log. It is added
      // between the two calls of take because the final comparison is sensitive to order: the
      // statement comes before the lines its tick logged.
      if (sim.events().statement) {
        other_saw += TraceText(*sim.events().statement) + "\n";
      }
      take();
      watch.AfterTick();
    }
    const VariantRun watched = watch.Finish();

    EXPECT_EQ(trace, graded.trace) << task.id;
    EXPECT_TRUE(watched.solved) << task.id;
    std::string watch_saw;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
      // Cuts the prefix that ends at the first ": ", and then the nine characters of "message: "
      // if they follow, since the other reader's text has neither. A later ": " within the text
      // stays.
      std::string text = line.substr(line.find(": ") + 2);
      if (text.starts_with("message: ")) text.erase(0, 9);
      watch_saw += text + "\n";
    }
    EXPECT_EQ(other_saw, watch_saw) << task.id;
  }
}

// Not a tick number, so the check inside the loop does not match it and the status is read once
// after the loop instead.
constexpr int64_t kLastTick = -1;

// One row of the checklist test. The goal is TOML placed directly below the task's id, so it may
// begin with plain keys such as ticks before its first section. The statements carry no line
// numbers, and counter_then need only occur somewhere in the counter.
struct StatusCase {
  const char* name;
  std::string goal;
  std::vector<std::string> statements;
  // The status after this many ticks (kLastTick: after the last), and the
  // verdict at the end.
  int64_t ticks;
  GoalState then;
  const char* counter_then;
  GoalState at_end;
};

// Looks at the first goal only, so a case should declare exactly one.
void ExpectStatus(const TaskWatch& watch, const StatusCase& c) {
  const GoalStatus status = watch.Status()[0];
  EXPECT_EQ(status.state, c.then) << c.name << ": " << status.counter;
  EXPECT_NE(status.counter.find(c.counter_then), std::string::npos)
      << c.name << ": " << status.counter;
}

TEST(TaskWatchTest, TheChecklistFollowsTheRun) {
  const std::string zones = R"(
[[task.zone]]
name = "near"
rect = [-1, -3, 1, -2]
[[task.zone]]
name = "far"
rect = [-1, -6, 1, -4]
)";
  // FD 100 stops inside "near" (y from -3 to -2) and short of "far" (y from -6 to -4), hence "1 of
  // 2". That goal stays pending while the watch runs and fails only at Finish, whereas the avoid
  // goal is broken already. Times are ticks over 100 with one decimal: tick 123 shows as 1.2 s,
  // and tick 150 is past a limit of 100 ticks, shown as 1 s.
  const StatusCase cases[] = {
      {"checkpoints counted as passed",
       zones + "[[task.goal]]\nkind = \"checkpoints\"\nzones = [\"near\", "
               "\"far\"]",
       {"FD 100", "END"},
       kLastTick,
       GoalState::kPending,
       "checkpoints 1 of 2",
       GoalState::kBroken},
      {"inside the box is met before the end",
       zones + "[[task.goal]]\nkind = \"reach\"\nzone = \"near\"",
       {"FD 100", "WAIT 300", "END"},
       250,
       GoalState::kMet,
       "inside zone",
       GoalState::kMet},
      {"a zone entered breaks an avoid goal at once",
       zones + "[[task.goal]]\nkind = \"avoid\"\nzone = \"near\"",
       {"FD 100", "END"},
       kLastTick,
       GoalState::kBroken,
       "entered zone 'near'",
       GoalState::kBroken},
      {"the time counts up to the limit",
       "ticks = 500\n[[task.goal]]\nkind = \"ends\"",
       {"WAIT 300", "END"},
       123,
       GoalState::kPending,
       "1.2 s of 5 s",
       GoalState::kMet},
      {"a program past its limit is broken",
       "ticks = 500\n[[task.goal]]\nkind = \"ends\"\nwithin = 100",
       {"WAIT 300", "END"},
       150,
       GoalState::kBroken,
       "1.5 s of 1 s",
       GoalState::kBroken},
      {"a variable shows its value as it changes",
       "[[task.goal]]\nkind = \"variable\"\nvariable = \"A\"\nvalue = 2",
       {"A = 1", "WAIT 100", "A = 2", "END"},
       50,
       GoalState::kPending,
       "A = 1 (wanted 2)",
       GoalState::kMet},
      {"ink along the line is counted",
       "[[task.goal]]\nkind = \"drawing\"\npath = [[0, 0], [0, -4]]\n"
       "tolerance = 0.5\ncoverage = 80",
       {"PD", "FD 160", "PU", "END"},
       kLastTick,
       GoalState::kMet,
       "ink on the line 100%",
       GoalState::kMet},
  };
  for (const StatusCase& c : cases) {
    const Lesson lesson =
        ParseLesson("[[task]]\nid = \"t\"\n" + c.goal + "\n", "t.toml");
    // The cases declare no variant, so this relies on the parser giving every task at least one
    // setting.
    const Task& task = lesson.tasks[0];
    const TaskSetting& setting = task.variants[0];
    NullMessageSink messages;
    HeadlessSoundPort sound({}, {}, ".");
    Simulator sim(messages, sound);
    const TaskArena arena = LoadTaskArena(setting);
    PrepareTaskRun(sim, arena, setting);
    TaskWatch watch(task, setting, sim, arena);
    std::vector<std::string> program = {R"(0 REM "VIDIZAV")"};
    for (std::size_t i = 0; i < c.statements.size(); ++i) {
      program.push_back(std::to_string((i + 1) * 10) + " REM \"" +
                        c.statements[i] + "\"");
    }
    ASSERT_TRUE(sim.interpreter().Run(program)) << c.name;
    while (!watch.Done()) {
      watch.BeforeTick();
      sim.Tick();
      watch.AfterTick();
      // Read after AfterTick, so the status includes the tick just run. A case must name a tick
      // its run reaches; 250, for example, falls within WAIT 300.
      if (watch.tick() == c.ticks) ExpectStatus(watch, c);
    }
    // Must come before Finish, because this is the status as the run leaves it, where a goal may
    // still be pending.
    if (c.ticks == kLastTick) ExpectStatus(watch, c);
    const VariantRun run = watch.Finish();
    // Only passed or not passed is compared here, so kBroken in at_end stands for any goal that
    // did not pass.
    EXPECT_EQ(run.goals[0].passed, c.at_end == GoalState::kMet)
        << c.name << ": " << run.goals[0].measured;
  }
}

}  // namespace
}  // namespace varnock
