/*
 * Runs short programs under tasks written inline and checks the verdicts, measured texts, program
 * lines, ticks, paths and traces that come back. Program turns bare statements into numbered
 * lines, and RunTask or RunTaskIn joins them with a lesson's fields and runs one variant; tests
 * that need another path, a RunKeep or a program without header call RunVariant themselves. Many
 * expected values follow from how far the simulated car drives, so a change to its motion can move
 * distances, ticks and lines here. The last test compares one VariantRunner, used for run after
 * run, with separate RunVariant calls.
 */
#include "tasks/task_run.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "interpreter/program_text.h"
#include "tasks/run_codec.h"
#include "tasks/task_file.h"
#include "test_files.h"

namespace varnock {
namespace {

// A program of the given statements, numbered 10, 20, ... after the header.
std::vector<std::string> Program(const std::vector<std::string>& statements) {
  std::vector<std::string> lines = {R"(0 REM "VIDIZAV")"};
  for (std::size_t i = 0; i < statements.size(); ++i) {
    lines.push_back(std::to_string((i + 1) * 10) + " REM \"" + statements[i] +
                    "\"");
  }
  return lines;
}

// Runs statements under the only task of a lesson made of task_fields,
// first variant.
VariantRun RunTask(const std::string& task_fields,
                   const std::vector<std::string>& statements,
                   std::size_t variant = 0) {
  // task_fields follows the id directly, and in TOML a key belongs to the last table header above
  // it. Plain task keys such as seed, ticks, start or walls must therefore stand before the first
  // [[task.zone]] or [[task.goal]]. A task without any [[task.variant]] still has one at index 0;
  // at() throws for an index past the end.
  const Lesson lesson =
      ParseLesson("[[task]]\nid = \"t\"\n" + task_fields, "t.toml");
  const Task& task = lesson.tasks[0];
  return RunVariant(task, task.variants.at(variant), Program(statements), ".");
}

// The same for a task file written into folder, whose wall files it finds
// there.
VariantRun RunTaskIn(const testing::TempFolder& folder,
                     const std::string& task_fields,
                     const std::vector<std::string>& statements) {
  // A wall file must be in the folder before the call. Each call writes the same t.toml, so cases
  // can share a folder only one after another.
  testing::WriteBytes(folder.File("t.toml"),
                      "[[task]]\nid = \"t\"\n" + task_fields + "\n");
  const Lesson lesson = ReadLessonFile(folder.File("t.toml"));
  const Task& task = lesson.tasks[0];
  return RunVariant(task, task.variants[0], Program(statements), ".");
}

// Two walls across the car's way up the screen, 2 and 8 units ahead.
constexpr const char* kWalls = R"(<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record><CtrlNode NAME="Near"><POSX>0</POSX><POSY>-2</POSY><WIDTH>6</WIDTH><ANGLE>0</ANGLE></CtrlNode></record>
  <record><CtrlNode NAME="Far"><POSX>0</POSX><POSY>-8</POSY><WIDTH>6</WIDTH><ANGLE>0</ANGLE></CtrlNode></record>
</ZAVAVerev>
)";

constexpr const char* kBox = R"(
[[task.zone]]
name = "box"
rect = [-1, -6, 1, -4]
)";

// Lies between the start and the box, so a drive to the box crosses it. FD 50 stops near y = -1.1,
// which is 0.9 units short of the edge at -2.
constexpr const char* kBand = R"(
[[task.zone]]
name = "band"
rect = [-1, -3, 1, -2]
)";

// One goal, a program and the verdict expected. measured need only occur somewhere in the goal's
// text, so a case can leave out a number that it doesn't pin down, as "% of ticks on dark (at
// least 95%)" does.
struct GoalCase {
  const char* name;
  std::string fields;
  std::vector<std::string> statements;
  bool passed;
  const char* measured;
};

// Limits are inclusive: a heading of 90 against 95 is 5 degrees off and passes with tolerance 5,
// while against 96 it is 6 off and fails. The difference is taken the short way round, so 355
// against 3 gives 8 degrees, not 352.
TEST(TaskRunTest, EachGoalKindPassesFailsAndSaysWhatItMeasured) {
  testing::TempFolder folder;
  testing::WriteBytes(folder.File("walls.wls"), kWalls);
  const std::string box = kBox;
  const std::string band = kBand;
  // Several cases come in pairs that close in on a limit. FD 300 crosses the box in at least 50
  // but fewer than 100 ticks, so hold = 50 passes and hold = 100 fails. Checkpoints count only in
  // their listed order: on the way to the box the band comes first, so with the box listed first
  // the band is still open at the end. Ink drawn straight up lies within 0.3 units of only the
  // first stretch of a 4-unit line going sideways, about 0.3 / 4 or 7.5%, close to the 7.8%
  // expected.
  const GoalCase cases[] = {
      {"reach at the end",
       box + "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"",
       {"FD 200", "END"},
       true,
       "inside zone 'box' (0.9 units from its edge)"},
      {"reach: short of the zone",
       box + "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"",
       {"FD 100", "END"},
       false,
       "1.6 units from zone 'box'"},
      {"reach stopped: still driving",
       box + "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\nstopped = true",
       {"FD 150", "MOTOR 60, 60", "END"},
       false,
       "but the car had not stopped"},
      {"reach ever, held long enough",
       box + "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\nwhen = "
             "\"ever\"\nhold = 50",
       {"FD 300", "END"},
       true,
       "inside zone 'box'"},
      {"reach ever, not held long enough",
       box + "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\nwhen = "
             "\"ever\"\nhold = 100",
       {"FD 300", "END"},
       false,
       "for fewer than 100 ticks in a row"},
      {"avoid, kept away",
       band + "[[task.goal]]\nkind = \"avoid\"\nzone = \"band\"",
       {"FD 50", "END"},
       true,
       "kept 0.9 units from zone 'band'"},
      {"avoid, entered",
       band + "[[task.goal]]\nkind = \"avoid\"\nzone = \"band\"",
       {"FD 100", "END"},
       false,
       "entered zone 'band'"},
      {"checkpoints in order",
       box + band +
           "[[task.goal]]\nkind = \"checkpoints\"\nzones = [\"band\", \"box\"]",
       {"FD 200", "END"},
       true,
       "2 of 2 checkpoints in order"},
      {"checkpoints out of order",
       box + band +
           "[[task.goal]]\nkind = \"checkpoints\"\nzones = [\"box\", \"band\"]",
       {"FD 200", "END"},
       false,
       "1 of 2 checkpoints in order, next 'band'"},
      {"heading within tolerance",
       "start = { heading = 90 }\n[[task.goal]]\nkind = \"heading\"\nheading = "
       "95\ntolerance = 5",
       {"END"},
       true,
       "heading 5 degrees off 95 (at most 5)"},
      {"heading beyond tolerance",
       "start = { heading = 90 }\n[[task.goal]]\nkind = \"heading\"\nheading = "
       "96\ntolerance = 5",
       {"END"},
       false,
       "heading 6 degrees off 96 (at most 5)"},
      {"heading across north",
       "start = { heading = 355 }\n[[task.goal]]\nkind = \"heading\"\nheading "
       "= 3\ntolerance = 8",
       {"END"},
       true,
       "heading 8 degrees off 3 (at most 8)"},
      {"walls: none touched",
       "walls = \"walls.wls\"\n[[task.goal]]\nkind = \"walls\"",
       {"FD 10", "END"},
       true,
       "0 touches (at most 0)"},
      {"walls: one touch too many",
       "walls = \"walls.wls\"\n[[task.goal]]\nkind = \"walls\"",
       {"FD 100", "END"},
       false,
       "1 touch (at most 0)"},
      {"walls: only the far one counts",
       "walls = \"walls.wls\"\n[[task.goal]]\nkind = \"walls\"\nwalls = "
       "[\"Far\"]",
       {"FD 100", "END"},
       true,
       "0 touches (at most 0)"},
      {"walls: the chassis pressed on",
       "walls = \"walls.wls\"\n[[task.goal]]\nkind = \"walls\"\nby = "
       "\"chassis\"",
       {"FD 150", "END"},
       false,
       "1 touch (at most 0)"},
      {"walls: the bumper alone is no chassis touch",
       "walls = \"walls.wls\"\n[[task.goal]]\nkind = \"walls\"\nby = "
       "\"chassis\"",
       {"FD 40", "FDX", "IF JK1 THEN 30", "STX", "END"},
       true,
       "0 touches"},
      {"ground on dark for long enough",
       "[[task.zone]]\nname = \"line\"\nrect = [-0.5, -20, 0.5, 20]\npaint = "
       "0\n"
       "[[task.goal]]\nkind = \"ground\"\ndark = true\npercent = 95",
       {"FD 100", "END"},
       true,
       "100% of ticks on dark (at least 95%)"},
      {"ground: the line ends halfway",
       "[[task.zone]]\nname = \"line\"\nrect = [-0.5, -1.25, 0.5, 20]\npaint = "
       "0\n"
       "[[task.goal]]\nkind = \"ground\"\ndark = true\npercent = 95",
       {"FD 100", "END"},
       false,
       "% of ticks on dark (at least 95%)"},
      {"drawing on the line",
       "[[task.goal]]\nkind = \"drawing\"\npath = [[0, 0], [0, -4]]\ntolerance "
       "= 0.3",
       {"PD", "FD 160", "PU", "END"},
       true,
       "ink covers 100% of the line"},
      {"drawing elsewhere",
       "[[task.goal]]\nkind = \"drawing\"\npath = [[0, 0], [4, 0]]\ntolerance "
       "= 0.3",
       {"PD", "FD 160", "PU", "END"},
       false,
       "ink covers 7.8% of the line"},
      {"print exact",
       "[[task.goal]]\nkind = \"print\"\nline = \"5\"",
       {"PRINT 5", "END"},
       true,
       "printed the line '5'"},
      {"print: another number",
       "[[task.goal]]\nkind = \"print\"\nline = \"6\"",
       {"PRINT 4", "PRINT 5", "END"},
       false,
       "never printed the line '6'; printed 4, 5"},
      {"print contains",
       "[[task.goal]]\nkind = \"print\"\ncontains = \"12\"",
       {"PRINT 3120", "END"},
       true,
       "printed a line containing '12'"},
      {"variable",
       "[[task.goal]]\nkind = \"variable\"\nvariable = \"A\"\nvalue = 5",
       {"A = 2 + 3", "END"},
       true,
       "A = 5 (wanted 5)"},
      {"variable wrong",
       "[[task.goal]]\nkind = \"variable\"\nvariable = \"A\"\nvalue = 6",
       {"A = 2 + 3", "END"},
       false,
       "A = 5 (wanted 6)"},
      {"sound: the clip asked for",
       "[[task.goal]]\nkind = \"sound\"\nsound = \"voice\"\nvoice = 7",
       {"VOICEX 7", "END"},
       true,
       "heard VOICEX 7"},
      {"sound: no melody",
       "[[task.goal]]\nkind = \"sound\"\nsound = \"play\"",
       {"VOICEX 7", "END"},
       false,
       "heard no PLAY"},
      {"sound: outside the zone",
       box + "[[task.goal]]\nkind = \"sound\"\nzone = \"box\"",
       {"PLAY 1333", "FD 200", "END"},
       false,
       "heard PLAY only outside zone 'box'"},
      {"sound in the zone",
       box + "[[task.goal]]\nkind = \"sound\"\nzone = \"box\"",
       {"FD 200", "CLOCK", "END"},
       true,
       "heard CLOCK in zone 'box'"},
      {"LEDs at the end",
       "[[task.goal]]\nkind = \"led\"\nleds = [0, 1, 0]",
       {"LED 5", "END"},
       true,
       "LEDs 010"},
      {"LEDs wrong",
       "[[task.goal]]\nkind = \"led\"\nleds = [1, -1, -1]",
       {"LED 5", "END"},
       false,
       "LEDs 010"},
      {"ends",
       "[[task.goal]]\nkind = \"ends\"",
       {"FD 10", "END"},
       true,
       "ended after 13 ticks (at most 6000)"},
      {"ends: endless loop",
       "ticks = 300\n[[task.goal]]\nkind = \"ends\"",
       {"GOTO 10"},
       false,
       "still running after 300 ticks"},
  };
  for (const GoalCase& c : cases) {
    const VariantRun run = RunTaskIn(folder, c.fields, c.statements);
    // Asserted because goals[0] is read next; a case with two goals would also break the check of
    // solved below.
    ASSERT_EQ(run.goals.size(), 1u) << c.name;
    const GoalResult& goal = run.goals[0];
    EXPECT_EQ(goal.passed, c.passed) << c.name << ": " << goal.measured;
    EXPECT_NE(goal.measured.find(c.measured), std::string::npos)
        << c.name << ": " << goal.measured;
    // At the very edge of its limit a goal has no margin either way.
    if (goal.passed) {
      EXPECT_GE(goal.margin, 0) << c.name;
    } else {
      EXPECT_LE(goal.margin, 0) << c.name;
    }
    EXPECT_EQ(run.solved, c.passed) << c.name;
  }
}

TEST(TaskRunTest, TheDecidingMomentNamesTickAndLine) {
  const VariantRun run = RunTask(
      std::string(kBand) + "[[task.goal]]\nkind = \"avoid\"\nzone = \"band\"",
      {"FD 20", "FD 100", "END"});
  const GoalResult& goal = run.goals[0];
  EXPECT_FALSE(goal.passed);
  EXPECT_EQ(goal.program_line, 20);
  EXPECT_GT(goal.tick, 60);
  EXPECT_LT(goal.tick, 110);
}

// The line a failed goal names is the one that caused its verdict, to be
// changed: the END only where the end decided it.
TEST(TaskRunTest, TheLineNamedIsTheOneThatCausedTheVerdict) {
  testing::TempFolder folder;
  testing::WriteBytes(folder.File("walls.wls"), kWalls);
  const std::string box = kBox;
  struct Case {
    const char* name;
    std::string fields;
    std::vector<std::string> statements;
    int line;
  } cases[] = {
      {"the PLAY heard outside the zone",
       box + "[[task.goal]]\nkind = \"sound\"\nzone = \"box\"",
       {"PLAY 1333", "FD 200", "END"},
       10},
      {"the statement driving when a wall was touched, not the loop waiting",
       "walls = \"walls.wls\"\n[[task.goal]]\nkind = \"walls\"\nby = "
       "\"bumpers\"",
       {"FDX", "IF JK1 THEN 20", "STX", "END"},
       10},
      {"the statement running when the car was closest to a missed zone",
       box + "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"",
       {"FD 200", "BK 200", "END"},
       10},
      {"the end, where the car had not stopped",
       box + "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\nstopped = "
             "true",
       {"FD 150", "MOTOR 60, 60", "END"},
       30},
      // The turn swings the pen by 0.3 units round the axle, within the
      // tolerance; the drive after it leaves the line.
      {"the drive that first took the pen off the line to draw",
       "[[task.goal]]\nkind = \"drawing\"\npath = [[0, 0], [0, -4]]\n"
       "tolerance = 0.5",
       {"PD", "FD 80", "RT 38", "FD 80", "PU", "END"},
       40},
      {"the drive the pen drew last, when it stopped short",
       "[[task.goal]]\nkind = \"drawing\"\npath = [[0, 0], [0, -4]]\n"
       "tolerance = 0.3",
       {"PD", "FD 50", "PU", "FD 50", "END"},
       20},
      {"the PRINT of the first line printed wrong",
       "[[task.goal]]\nkind = \"print\"\nlines = [\"1\", \"2\", \"3\"]",
       {"FOR I = 0 TO 3", "PRINT I", "NEXT I", "END"},
       20},
  };
  for (const Case& c : cases) {
    const VariantRun run = RunTaskIn(folder, c.fields, c.statements);
    EXPECT_FALSE(run.goals[0].passed) << c.name;
    EXPECT_EQ(run.goals[0].program_line, c.line)
        << c.name << ": " << run.goals[0].measured;
  }
}

TEST(TaskRunTest, VariantsSeedsRecoAndTheClockComeFromTheTask) {
  // The variants take the task's seed and reco unless they give their own: "five" changes nothing,
  // "six" only the seed, and "late" only the reco entry, moving the code 3 from 40 to 400.
  const std::string fields = R"(seed = 5
reco = [[40, 3]]
[[task.goal]]
kind = "variable"
variable = "B"
value = 3
[[task.variant]]
name = "five"
[[task.variant]]
name = "six"
seed = 6
[[task.variant]]
name = "late"
reco = [[400, 3]]
)";
  const std::vector<std::string> program = {"A = RANDOM(30000)", "B = RECO",
                                            "IF B = 0 THEN 20", "END"};
  const VariantRun five = RunTask(fields, program, 0);
  const VariantRun again = RunTask(fields, program, 0);
  const VariantRun six = RunTask(fields, program, 1);
  EXPECT_TRUE(five.goals[0].passed) << five.goals[0].measured;
  EXPECT_EQ(five.ticks, again.ticks);
  const VariantRun late = RunTask(fields, program, 2);
  EXPECT_TRUE(late.goals[0].passed);
  EXPECT_GT(late.ticks, 400);
  EXPECT_LT(five.ticks, 50);
  EXPECT_EQ(six.goals.size(), 1u);
}

TEST(TaskRunTest, EachVariantJudgesTheGoalsWithItsOwnValues) {
  // The goal number in [[task.variant.goal]] counts from 1, so goal = 1 changes the first
  // [[task.goal]]. K ends as 7 in both runs; "four" keeps the wanted 4 and fails, "seven" wants 7
  // and passes.
  const std::string fields = R"([[task.goal]]
kind = "variable"
variable = "K"
value = 4
[[task.variant]]
name = "four"
[[task.variant]]
name = "seven"
[[task.variant.goal]]
goal = 1
value = 7
)";
  const std::vector<std::string> program = {"K = 7", "END"};
  const VariantRun four = RunTask(fields, program, 0);
  const VariantRun seven = RunTask(fields, program, 1);
  EXPECT_FALSE(four.solved);
  EXPECT_EQ(four.goals[0].measured, "K = 7 (wanted 4)");
  EXPECT_TRUE(seven.solved) << seven.goals[0].measured;
}

TEST(TaskRunTest, TheSameInputsGiveTheSameRun) {
  const std::string fields = "start = { x = 1, y = 2, heading = 30 }\n" +
                             std::string(kBox) +
                             "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"";
  const std::vector<std::string> program = {"PD", "FD 120", "LT 40", "FD 80",
                                            "END"};
  const VariantRun first = RunTask(fields, program);
  const VariantRun second = RunTask(fields, program);
  // The sizes come first so that the loop can index both paths. The points are then compared
  // exactly, without tolerance, since equal inputs have to give equal positions and not just close
  // ones.
  ASSERT_EQ(first.path.size(), second.path.size());
  for (std::size_t i = 0; i < first.path.size(); ++i) {
    ASSERT_EQ(first.path[i], second.path[i]) << i;
  }
  EXPECT_EQ(first.goals[0].measured, second.goals[0].measured);
  // Two equal runs could both have ignored the start, so the first point is also held against x =
  // 1, y = 2.
  EXPECT_NEAR(first.path[0].x, 1, 0.05);
  EXPECT_NEAR(first.path[0].y, 2, 0.05);
}

TEST(TaskRunTest, AProgramWithoutHeaderFailsEveryGoalWithTheReason) {
  const Lesson lesson = ParseLesson(
      "[[task]]\nid = \"t\"\n[[task.goal]]\nkind = \"ends\"\n", "t.toml");
  // The program is passed as it stands because Program would put the header in front. The call
  // returns a result with failed goals and the reason in not_run; it doesn't throw.
  const VariantRun run = RunVariant(
      lesson.tasks[0], lesson.tasks[0].variants[0], {R"(10 REM "FD 10")"}, ".");
  EXPECT_FALSE(run.goals[0].passed);
  EXPECT_EQ(run.not_run, "no VIDIZAV header: the program did not run");
}

TEST(TaskRunTest, AMissingWallFileIsAnError) {
  // Parsing takes the text as given and doesn't need the wall file. It stays outside EXPECT_THROW,
  // so only the run itself can satisfy the check.
  const Lesson lesson = ParseLesson(
      "[[task]]\nid = \"t\"\nwalls = \"none.wls\"\n[[task.goal]]\nkind = "
      "\"ends\"\n",
      "/no/such/t.toml");
  EXPECT_THROW(RunVariant(lesson.tasks[0], lesson.tasks[0].variants[0],
                          Program({"END"}), "."),
               TaskRunError);
}

// An endless program's trace stops at its bound after a whole line, and
// its last line says how many more there were.
TEST(TaskRunTest, ALongTraceStopsAtItsBoundAndSaysSo) {
  const Lesson lesson = ParseLesson(
      "[[task]]\nid = \"t\"\nticks = 60000\n[[task.goal]]\nkind = \"ends\"\n",
      "t.toml");
  const Task& task = lesson.tasks[0];
  RunKeep keep;
  keep.trace = true;
  const VariantRun run = RunVariant(
      task, task.variants[0], Program({"PRINT 12345", "GOTO 10"}), ".", keep);
  ASSERT_EQ(run.ticks, 60000);
  // Searching for the newline together with the note proves that the line before it is whole. note
  // + 1 is then the length of the trace kept, newline included: it has reached kMaxTraceBytes, and
  // passes it by less than 100 bytes because the line that crosses the bound is still finished.
  const std::size_t note = run.trace.rfind("\n(the trace stops here, at ");
  ASSERT_NE(note, std::string::npos);
  EXPECT_GE(note + 1, kMaxTraceBytes);
  EXPECT_LT(note + 1, kMaxTraceBytes + 100);
  const std::string last = run.trace.substr(note + 1);
  EXPECT_TRUE(last.starts_with("(the trace stops here, at " +
                               std::to_string(kMaxTraceBytes) + " bytes: "))
      << last;
  EXPECT_TRUE(last.ends_with(" more lines were left out)\n")) << last;
}

// A grading worker runs one program after another on one runner: what a
// run leaves behind (the loop table, a melody still playing, the pen's ink,
// a car driving, walls, a floor) must not change the next, to the last bit.
TEST(TaskRunTest, ARunnerThatRanBeforeRunsAsANewOne) {
  const Lesson course =
      ReadLessonFile(VARNOCK_SOURCE_FOLDER "/examples/tasks/course.toml");
  const Lesson leftovers = ParseLesson(R"([[task]]
id = "leftovers"
ticks = 300
[[task.goal]]
kind = "variable"
variable = "I"
value = 0
[[task.goal]]
kind = "ground"
dark = true
percent = 50
)",
                                       "t.toml");
  // Points into course or leftovers, which must both outlive the steps.
  struct Step {
    const Task* task;
    std::vector<std::string> program;
  };
  std::vector<Step> steps;
  const Task& leftover = leftovers.tasks[0];
  // Stopped by the tick limit while it draws, drives and plays.
  steps.push_back(
      {&leftover, Program({"FOR I = 3 TO 9", "PD", "SETW 9", "MOTOR 200, -90",
                           "PLAY 1F2F3F4F", "GOTO 20"})});
  // NEXT before any FOR of I: a new runner's loop table holds zeros.
  steps.push_back({&leftover, Program({"NEXT I", "I = I + 1", "END"})});
  // The ids must match those in course.toml, since an id that no task has adds no step. Each task
  // found adds its solution and its first wrong program, so its list of wrong programs can't be
  // empty.
  for (const char* id : {"square", "traffic-light", "park-bay", "beep-red",
                         "compass-home", "follow-line"}) {
    for (const Task& task : course.tasks) {
      if (task.id != id) continue;
      for (const std::string& path : {task.solution, task.wrong.front()}) {
        steps.push_back(
            {&task, SplitProgramText(ReadFileBytes(path, 1 << 20))});
      }
    }
  }
  // Made once, outside both loops, so that each run starts on what the one before it left.
  VariantRunner runner;
  for (const Step& step : steps) {
    for (const TaskSetting& setting : step.task->variants) {
      // The trace and the picture are kept so that the comparison covers them along with the
      // verdict.
      const RunKeep keep{.trace = true, .picture = true};
      const std::string again = EncodeVariantRun(
          runner.Run(*step.task, setting, step.program, ".", keep));
      const std::string fresh = EncodeVariantRun(
          RunVariant(*step.task, setting, step.program, ".", keep));
      // Compared with == inside EXPECT_TRUE so that a failure doesn't print two whole encoded
      // runs. The message names the task, the variant and the first line after the header, which
      // tells apart the programs of one task.
      EXPECT_TRUE(again == fresh)
          << step.task->id << " " << setting.name << " " << step.program[1];
    }
  }
}

}  // namespace
}  // namespace varnock
