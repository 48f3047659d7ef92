/*
 * Gives lesson texts to ParseLesson and checks the Lesson it builds or the TaskFileError it
 * throws. The path passed along need not exist: it opens each message, followed by line and
 * column, and its folder is where relative file names start. Tables of faulty texts go through
 * ExpectRefused, which compares the start of the message. The tests on languages choose one with
 * SetTranslateFunction, which holds for the whole process, and set it back before they end.
 */
#include "tasks/task_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/translation.h"
#include "tasks/goal_kinds.h"
#include "tasks/hints.h"
#include "test_files.h"

namespace varnock {
namespace {

// The rect gives its larger corner first and reco its later tick first, so the test can see both
// put in order. Variant "left" changes only the start, while "far" changes the walls and the zone.
constexpr const char* kLesson = R"(# A lesson
title = "First steps"

[[task]]
id = "box"
title = "Into the box"
text = "Drive into the green box."
walls = "arena/room.wls"
start = { x = 1, y = 2, heading = 90 }
ticks = 500
seed = 7
clock = "09:30"
reco = [[300, 4], [100, 2]]
solution = "box.txt"
wrong = ["short.txt"]
hints = ["Which way is the box?", "FD 100 drives about 2.4 units."]
hints_after = 2
show_solution_path = true

[task.rules]
forbid = ["GOTO"]
max_lines = 9

[[task.zone]]
name = "box"
rect = [5, 4, 3, 2]
paint = 20

[[task.goal]]
kind = "reach"
zone = "box"
stopped = true
text = "Stop in the box"
points = 2
hints = ["Stop before you reach the far side."]

[[task.variant]]
name = "left"
start = { x = -3, y = 0 }

[[task.variant]]
name = "far"
walls = "far.wls"
[[task.variant.zone]]
name = "box"
circle = [10, 10, 2]
)";

// Reading text as the task file path fails with a message that starts
// with message.
void ExpectRefused(const std::string& text, const std::string& path,
                   const std::string& message) {
  // A text that is accepted is reported without ending the test, so the remaining cases of a table
  // still run. Only TaskFileError is caught here; another exception fails the test.
  try {
    ParseLesson(text, path);
    ADD_FAILURE() << "no error for:\n" << text;
  } catch (const TaskFileError& e) {
    // Only the beginning has to match, so a case may leave out the end of a long message, such as
    // a full list of words.
    EXPECT_TRUE(std::string(e.what()).starts_with(message))
        << e.what() << "\nwanted: " << message;
  }
}

TEST(TaskFileTest, ReadsEveryFieldAndVariantsOverrideTheirOwn) {
  const Lesson lesson = ParseLesson(kLesson, "/course/lesson.toml");
  EXPECT_EQ(lesson.title, "First steps");
  ASSERT_EQ(lesson.tasks.size(), 1u);
  const Task& task = lesson.tasks[0];
  EXPECT_EQ(task.id, "box");
  EXPECT_EQ(task.text, "Drive into the green box.");
  // Relative names are joined to the lesson's folder, here /course. The test creates none of these
  // files, so parsing must accept names it cannot find on disk.
  EXPECT_EQ(task.solution, "/course/box.txt");
  EXPECT_EQ(task.wrong, std::vector<std::string>{"/course/short.txt"});
  EXPECT_EQ(task.rules.forbidden, std::vector<std::string>{"GOTO"});
  EXPECT_EQ(task.rules.max_lines, 9);
  ASSERT_EQ(task.goals.size(), 1u);
  // Checked first because std::get throws when the goal is of another kind.
  ASSERT_TRUE(std::holds_alternative<ReachGoal>(task.goals[0].spec));
  EXPECT_TRUE(std::get<ReachGoal>(task.goals[0].spec).stopped);
  EXPECT_EQ(task.goals[0].points, 2);
  // The lesson gives no when for this goal, so this is the default for a reach goal.
  EXPECT_EQ(task.goals[0].when, WhenJudged::kEnd);
  EXPECT_EQ(task.goals[0].hints,
            std::vector<std::string>{"Stop before you reach the far side."});
  EXPECT_EQ(task.hints,
            (std::vector<std::string>{"Which way is the box?",
                                      "FD 100 drives about 2.4 units."}));
  EXPECT_EQ(task.hints_after, 2);
  EXPECT_TRUE(task.show_solution_path);

  ASSERT_EQ(task.variants.size(), 2u);
  const TaskSetting& left = task.variants[0];
  EXPECT_EQ(left.name, "left");
  // "left" names no walls, so it takes the task's, already resolved against the lesson's folder.
  EXPECT_EQ(left.walls, "/course/arena/room.wls");
  // A start table replaces the whole start: heading falls back to 0.
  EXPECT_EQ(left.start.at, (TaskPoint{-3, 0}));
  EXPECT_EQ(left.start.heading, 0);
  EXPECT_EQ(left.tick_limit, 500);
  EXPECT_EQ(left.seed, 7u);
  EXPECT_EQ(left.clock.tm_hour, 9);
  EXPECT_EQ(left.clock.tm_min, 30);
  ASSERT_EQ(left.reco.size(), 2u);
  EXPECT_EQ(left.reco[0].tick, 100);  // sorted by tick
  ASSERT_EQ(left.zones.size(), 1u);
  EXPECT_FALSE(left.zones[0].circle);
  // The corners are put in order: [5, 4, 3, 2] becomes (3, 2) and (5, 4), with the smaller x and y
  // in first.
  EXPECT_EQ(left.zones[0].first, (TaskPoint{3, 2}));
  EXPECT_EQ(left.zones[0].second, (TaskPoint{5, 4}));
  EXPECT_EQ(left.zones[0].paint, 20);

  const TaskSetting& far = task.variants[1];
  EXPECT_EQ(far.walls, "/course/far.wls");
  // Without a start of its own the variant keeps the task's whole start, heading included.
  EXPECT_EQ(far.start.at, (TaskPoint{1, 2}));
  EXPECT_EQ(far.start.heading, 90);
  ASSERT_EQ(far.zones.size(), 1u);
  EXPECT_TRUE(far.zones[0].circle);
  EXPECT_EQ(far.zones[0].radius, 2);
  // A variant's zone replaces the task's zone as a whole: paint = 20 is not carried over to the
  // circle.
  EXPECT_FALSE(far.zones[0].paint);
}

TEST(TaskFileTest, ATaskWithoutVariantsHasOneWithDefaults) {
  const Lesson lesson = ParseLesson(R"([[task]]
id = "count"
[[task.goal]]
kind = "ends"
)",
                                    "t.toml");
  // A task without variants still gets one, with an empty name, so code that runs a task can loop
  // over its variants without a special case.
  ASSERT_EQ(lesson.tasks[0].variants.size(), 1u);
  const TaskSetting& s = lesson.tasks[0].variants[0];
  EXPECT_EQ(s.name, "");
  // The defaults: 6000 ticks, a clock at noon and, for a task without a title, its id as the
  // title.
  EXPECT_EQ(s.tick_limit, 6000);
  EXPECT_EQ(s.clock.tm_hour, 12);
  EXPECT_EQ(lesson.tasks[0].title, "count");
}

TEST(TaskFileTest, FaultsAreReportedAtTheirPlace) {
  std::string many_points =
      "[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"drawing\"\npath = [";
  // Counts from 0 through 100, which makes 101 points, one more than a path may have.
  for (int i = 0; i <= 100; ++i) many_points += "[0, 0], ";
  // The table below keeps a pointer from c_str(), so the string must not be changed after this
  // line.
  many_points += "]\n";
  // A message gives line and column, both counted from 1. In "ticks = 0" on the third line the
  // value starts at column 9, hence 3:9. What is missing has no place of its own and is reported
  // at a table's header or at the goal's kind.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"title = \"x\"\n", "t.toml:1:1: error: the lesson has no [[task]]"},
      {"title = \n", "t.toml:1:9: error: "},
      {"[[task]]\nid = \"a\"\ncolour = 3\n",
       "t.toml:3:1: error: unknown key 'colour'"},
      {"[[task]]\nid = \"a\"\n",
       "t.toml:1:1: error: task 'a' has no [[task.goal]]"},
      {"[[task]]\ntitle = \"a\"\n", "t.toml:1:1: error: missing id"},
      {"[[task]]\nid = \"a\"\nticks = 0\n[[task.goal]]\nkind = \"ends\"\n",
       "t.toml:3:9: error: ticks must lie between 1 and 10000000"},
      {"[[task]]\nid = \"a\"\nticks = 1.5\n[[task.goal]]\nkind = \"ends\"\n",
       "t.toml:3:9: error: ticks must be a whole number"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"fly\"\n",
       "t.toml:4:8: error: kind must be one of reach, avoid"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"reach\"\n",
       "t.toml:4:8: error: this goal needs zone = \"NAME\""},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"reach\"\nzone = \"b\"\n",
       "t.toml:3:1: error: no zone 'b'"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"ends\"\nzone = \"b\"\n",
       "t.toml:5:1: error: unknown key 'zone'"},
      {"[[task]]\nid = \"a\"\n[[task.zone]]\nname = \"z\"\n"
       "[[task.goal]]\nkind = \"ends\"\n",
       "t.toml:3:1: error: zone 'z' needs rect"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"ends\"\n[[task]]\nid = "
       "\"a\"\n"
       "[[task.goal]]\nkind = \"ends\"\n",
       "t.toml:6:6: error: a task 'a' comes earlier"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"walls\"\nby = \"nose\"\n",
       "t.toml:5:6: error: by must be"},
      // Empty, repeated or broken names and ids: a task check or a run
      // would otherwise read past the goals or find no zone.
      {"[[task]]\nid = \"\"\n[[task.goal]]\nkind = \"ends\"\n",
       "t.toml:2:6: error: id must not be empty"},
      {"[[task]]\nid = \"a\\u0000b\"\n[[task.goal]]\nkind = \"ends\"\n",
       "t.toml:2:6: error: id must not hold a NUL character"},
      {"[[task]]\nid = \"a\"\n[[task.zone]]\nname = \"\"\nrect = [0, 0, 1, "
       "1]\n[[task.goal]]\nkind = \"ends\"\n",
       "t.toml:4:8: error: name must not be empty"},
      {"[[task]]\nid = \"a\"\n[[task.zone]]\nname = \"z\"\nrect = [0, 0, 1, "
       "1]\n[[task.zone]]\nname = \"z\"\ncircle = [0, 0, 1]\n"
       "[[task.goal]]\nkind = \"ends\"\n",
       "t.toml:7:8: error: a zone 'z' comes earlier"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"ends\"\n"
       "[[task.variant]]\nname = \"\"\n",
       "t.toml:6:8: error: name must not be empty"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"reach\"\nzone = \"\"\n",
       "t.toml:5:8: error: zone must name a zone"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"avoid\"\nzone = \"\"\n",
       "t.toml:5:8: error: zone must name a zone"},
      // Numbers out of range name the range, whole numbers are whole.
      {"[[task]]\nid = \"a\"\nticks = 9223372036854775807\n[[task.goal]]\n"
       "kind = \"ends\"\n",
       "t.toml:3:9: error: ticks must lie between 1 and 10000000"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"led\"\n"
       "leds = [0.5, 0, 0]\n",
       "t.toml:5:9: error: an LED must be a whole number"},
      {"[[task]]\nid = \"a\"\nreco = [[40.5, 3]]\n[[task.goal]]\n"
       "kind = \"ends\"\n",
       "t.toml:3:10: error: a reco tick must be a whole number"},
      {"[[task]]\nid = \"a\"\nclock = \" 9:30\"\n[[task.goal]]\nkind = "
       "\"ends\"\n",
       "t.toml:3:9: error: clock must be a time HH:MM"},
      {"[[task]]\nid = \"a\"\nclock = \"+9:30\"\n[[task.goal]]\nkind = "
       "\"ends\"\n",
       "t.toml:3:9: error: clock must be a time HH:MM"},
      {"[[task]]\nid = \"a\"\nclock = 2024-01-01T09:30:00\n[[task.goal]]\n"
       "kind = \"ends\"\n",
       "t.toml:3:9: error: clock must be a time HH:MM"},
      // A line to draw is bounded in points and lies on the floor, so that
      // judging it takes a bounded time.
      {many_points.c_str(), "t.toml:5:8: error: path lists at most 100 points"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"drawing\"\n"
       "path = [[0, 0], [20.5, 0]]\n",
       "t.toml:5:18: error: x must lie between -20 and 20"},
      // A hint offered to a pupil must say something.
      {"[[task]]\nid = \"a\"\nhints = [\"Look\", \" \"]\n[[task.goal]]\n"
       "kind = \"ends\"\n",
       "t.toml:3:18: error: a hint must say something"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"ends\"\nhints = [\"\"]\n",
       "t.toml:5:10: error: a hint must say something"},
      {"[[task]]\nid = \"a\"\nhints_after = 0\n[[task.goal]]\nkind = "
       "\"ends\"\n",
       "t.toml:3:15: error: hints_after must lie between 1 and 1000"},
      {"[[task]]\nid = \"a\"\nshow_solution_path = true\n[[task.goal]]\n"
       "kind = \"ends\"\n",
       "t.toml:3:22: error: show_solution_path needs the task's solution"},
  };
  for (const Case& c : cases) ExpectRefused(c.text, "t.toml", c.message);
}

TEST(TaskFileTest, AVariantChangesAGoalFoundByItsNameOrPlace) {
  // The first goal has no name and can only be changed by its place, goal = 1; the second is
  // changed by its name.
  const Lesson lesson = ParseLesson(R"([[task]]
id = "a"
[[task.zone]]
name = "near"
rect = [0, 0, 1, 1]
[[task.zone]]
name = "far"
rect = [5, 5, 6, 6]
[[task.goal]]
kind = "reach"
zone = "near"
points = 2
[[task.goal]]
name = "count"
kind = "variable"
variable = "K"
value = 4
[[task.variant]]
name = "same"
[[task.variant]]
name = "changed"
[[task.variant.goal]]
goal = "count"
value = 7
[[task.variant.goal]]
goal = 1
zone = "far"
when = "ever"
)",
                                    "t.toml");
  const Task& task = lesson.tasks[0];
  // The two helpers also check the kind, as std::get throws when a goal holds another one.
  const auto value = [](const Goal& goal) {
    return std::get<VariableGoal>(goal.spec).value;
  };
  const auto zone = [](const Goal& goal) {
    return std::get<ReachGoal>(goal.spec).zone;
  };
  // A change applies to the variant's own copy of the goal: the value 4 stays in the task and in
  // "same", and only "changed" has 7.
  EXPECT_EQ(value(task.goals[1]), 4);
  EXPECT_EQ(value(task.variants[0].goals[1]), 4);
  EXPECT_EQ(zone(task.variants[0].goals[0]), "near");
  const Goal& changed = task.variants[1].goals[1];
  EXPECT_EQ(value(changed), 7);
  // What the variant does not give stays the task's.
  EXPECT_EQ(std::get<VariableGoal>(changed.spec).variable, 'K');
  EXPECT_EQ(changed.name, "count");
  EXPECT_EQ(zone(task.variants[1].goals[0]), "far");
  EXPECT_EQ(task.variants[1].goals[0].when, WhenJudged::kEver);
  // The variant gave this goal a new zone and when, but no points, so the task's 2 remain.
  EXPECT_EQ(task.variants[1].goals[0].points, 2);
}

// A wall along the top of a room and one down its left side.
constexpr const char* kRoom = R"(<?xml version="1.0" encoding="iso-8859-1"?>
<ZAVAVerev>
  <record><CtrlNode NAME="Back"><POSX>0</POSX><POSY>-5</POSY><WIDTH>10</WIDTH><ANGLE>0</ANGLE></CtrlNode></record>
  <record><CtrlNode NAME="Left"><POSX>-5</POSX><POSY>0</POSY><WIDTH>10</WIDTH><ANGLE>90</ANGLE></CtrlNode></record>
</ZAVAVerev>
)";

// What a teacher may write that would otherwise mean less than it says:
// each is refused at its place with what to write instead.
TEST(TaskFileTest, SlipsThatWouldChangeAVerdictAreRefusedWithWhatToWrite) {
  testing::TempFolder folder;
  // The wall file must really exist here, since wall names and distances are checked against it. A
  // start at (0, -4.5) is 0.5 units from "Back" at y = -5, less than the 1.1 the car's body
  // reaches, so it is refused.
  testing::WriteBytes(folder.File("room.wls"), kRoom);
  const std::string task = "[[task]]\nid = \"a\"\n";
  const std::string zone =
      "[[task.zone]]\nname = \"box\"\nrect = [0, 0, 1, 1]\n";
  const std::string ends = "[[task.goal]]\nkind = \"ends\"\n";
  // The text is a std::string because it is joined from pieces. The message leaves out the path,
  // which is known only when the test runs and is put in front in the loop.
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      // Rules name words of the language.
      {task + "[task.rules]\nrequire = [\"FOR\", \"XYZ\"]\n" + ends,
       "4:19: error: 'XYZ' is no word of the language: a rule names a "
       "statement (BK, BKX, CLOCK,"},
      {task + "[task.rules]\nforbid = [\"THEN\"]\n" + ends,
       "4:11: error: 'THEN' is no word of the language: THEN is written with "
       "IF: name IF"},
      // Names that must exist where they are used.
      {task + "walls = \"room.wls\"\n[[task.goal]]\nkind = \"walls\"\n"
              "walls = [\"Left\", \"back\"]\n",
       "6:18: error: no wall 'back' in room.wls: write 'Back', as the wall "
       "file does"},
      {task + "walls = \"room.wls\"\n[[task.goal]]\nkind = \"walls\"\n"
              "walls = [\"Front\"]\n",
       "6:10: error: no wall 'Front' in room.wls: its walls are 'Back', "
       "'Left'"},
      {task + "[[task.goal]]\nkind = \"walls\"\n",
       "4:8: error: this goal counts touches of walls, but the task has no "
       "wall file: give walls = \"FILE.wls\""},
      {task + zone + ends +
           "[[task.variant]]\nname = \"far\"\n"
           "[[task.variant.zone]]\nname = \"bx\"\n"
           "circle = [5, 5, 1]\n",
       "11:8: error: variant 'far' replaces no zone 'bx': a variant's zone "
       "replaces the task's zone of its name, and the task's zones are 'box'"},
      {task + zone +
           "[[task.goal]]\nkind = \"checkpoints\"\nzones = "
           "[\"box\", \"finish\"]\n",
       "6:1: error: no zone 'finish': the zones are 'box'"},
      // Settings that would be ignored, or judge nothing.
      {task + zone +
           "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\n"
           "hold = 50\n",
       "9:8: error: hold counts the ticks in a row a goal met at some tick "
       "holds: write when = \"ever\" with it"},
      {task + zone +
           "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\n"
           "when = \"ever\"\nstopped = true\n",
       "10:11: error: stopped asks for the car at rest when the run is over: "
       "it goes with when = \"end\""},
      {task + "[[task.goal]]\nkind = \"print\"\nline = \"5\"\n"
              "when = \"always\"\n",
       "6:8: error: a print goal is judged at some tick: leave when out"},
      {task + "[[task.goal]]\nkind = \"ground\"\ncolor = 10\ndark = true\n",
       "6:8: error: give dark = true or color = CODE, not both"},
      {task + "[[task.goal]]\nkind = \"sound\"\nvoice = 250\n",
       "5:9: error: voice must be a clip VOICEX says: 0 to 93, 100 to 193 or "
       "300 to 393"},
      {task + "[[task.goal]]\nkind = \"sound\"\nsound = \"play\"\n"
              "voice = 7\n",
       "6:9: error: voice names a clip of VOICEX: write sound = \"voice\" "
       "with it"},
      {task + "reco = [[100, 2], [200, 9]]\n" + ends,
       "3:25: error: a reco code must lie between 1 and 7"},
      {task + "reco = [[100, 0]]\n" + ends,
       "3:15: error: a reco code must lie between 1 and 7"},
      {task + "walls = \"room.wls\"\nstart = { x = 0, y = -4.5 }\n" + ends,
       "4:9: error: the car starts across wall 'Back': its centre is 0.5 "
       "units from the wall, and its body reaches 1.1 units; move the start "
       "farther from the wall"},
      {task + "walls = \"room.wls\"\n" + ends +
           "[[task.variant]]\nname = \"corner\"\n"
           "start = { x = -4.5, y = 2 }\n",
       "8:9: error: the car starts across wall 'Left' in variant 'corner'"},
      {task + "[[task.goal]]\nkind = \"checkpoints\"\nzones = []\n",
       "5:9: error: zones must name the zones to pass, in order"},
      // Two ways of saying one thing.
      {task + "[[task.goal]]\nkind = \"print\"\nline = \"5\"\n"
              "contains = \"5\"\n",
       "6:12: error: give line or contains, not both"},
      {task +
           "[[task.zone]]\nname = \"z\"\nrect = [0, 0, 1, 1]\n"
           "circle = [0, 0, 1]\n" +
           ends,
       "6:10: error: give rect or circle, not both"},
      // A variant's goal names a goal of the task and changes its values.
      {task + ends +
           "[[task.variant]]\nname = \"v\"\n"
           "[[task.variant.goal]]\nwithin = 50\n",
       "7:1: error: a variant's goal names the goal it changes: goal = "
       "\"NAME\" (its name) or goal = 1 (its place among the task's goals)"},
      {task + "[[task.goal]]\nkind = \"ends\"\nname = \"quick\"\n"
              "[[task.variant]]\nname = \"v\"\n"
              "[[task.variant.goal]]\ngoal = \"fast\"\nwithin = 50\n",
       "9:8: error: no goal named 'fast': the task's goals have the names "
       "'quick'; give the goal name = \"fast\" or write its place, goal = 1"},
      {task + ends +
           "[[task.variant]]\nname = \"v\"\n"
           "[[task.variant.goal]]\ngoal = 2\n",
       "8:8: error: goal must lie between 1 and 1"},
      {task + ends +
           "[[task.variant]]\nname = \"v\"\n"
           "[[task.variant.goal]]\ngoal = 1\nkind = \"reach\"\n",
       "9:8: error: a variant changes a goal's values, not its kind: leave "
       "kind out"},
      {task + zone +
           "[[task.goal]]\nkind = \"reach\"\nzone = \"box\"\n"
           "[[task.variant]]\nname = \"v\"\n"
           "[[task.variant.goal]]\ngoal = 1\nzone = \"far\"\n",
       "11:1: error: no zone 'far' in variant 'v'"},
      {task + "[[task.goal]]\nkind = \"ends\"\nname = \"e\"\n"
              "[[task.goal]]\nkind = \"ends\"\nname = \"e\"\n",
       "8:8: error: a goal 'e' comes earlier"},
  };
  // This file is never written. Its path matters because walls = "room.wls" is looked up in the
  // same folder.
  const std::string path = folder.File("t.toml");
  for (const Case& c : cases) {
    ExpectRefused(c.text, path, path + ":" + c.message);
  }
}

// The TOML reader's faults in a teacher's words.
TEST(TaskFileTest, SlipsOfTheFileFormatAreSaidInATeachersWords) {
  // The place in these messages is where the reader noticed the slip, which may be later than
  // where it began: the text without a closing quote starts at column 9 but is reported at 21, the
  // end of its line.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"title = \"First steps\n",
       "t.toml:1:21: error: this text has no closing quote: end it with \" on "
       "the same line"},
      {"[[task]]\nid = box\n",
       "t.toml:2:6: error: this value is no number, text, list or table: put "
       "a text between quotes"},
      {"[[task]]\nid \"box\"\n",
       "t.toml:2:4: error: write each setting as key = value: the = is "
       "missing"},
      {"[[task]\nid = \"box\"\n",
       "t.toml:1:8: error: a table's name ends with ] as it began"},
      {"[[task]]\nid = \"a\"\nid = \"b\"\n",
       "t.toml:3:6: error: this key is given twice"},
      {"[[task]]\nid = \"a\"\nticks = 09\n",
       "t.toml:3:11: error: a number starts with no 0: write 9, not 09"},
      {"[[task]]\nid = \"a\"\nstart = { x = 1,\ny = 2 }\n",
       "t.toml:3:17: error: a table between { and } ends on the line it "
       "starts on"},
      {"[[task]]\nid = \"a\"\nreco = [[1, 2]\n",
       "t.toml:3:16: error: this list has no closing ]"},
  };
  for (const Case& c : cases) ExpectRefused(c.text, "t.toml", c.message);
}

TEST(TaskFileTest, TheClockIsATomlTimeOrATextHhMm) {
  struct Case {
    // Put into the lesson as it stands: a value without quotes is a TOML time, one with quotes is
    // a text.
    const char* clock;
    int hours, minutes, seconds;
  } cases[] = {{"09:30:15", 9, 30, 15},
               {"\"23:59\"", 23, 59, 0},
               {"00:00:00", 0, 0, 0},
               // The hours as a clock shows them: 9:30 is 09:30.
               {"\"9:30\"", 9, 30, 0}};
  for (const Case& c : cases) {
    const Lesson lesson =
        ParseLesson("[[task]]\nid = \"a\"\nclock = " + std::string(c.clock) +
                        "\n[[task.goal]]\nkind = \"ends\"\n",
                    "t.toml");
    const std::tm& clock = lesson.tasks[0].variants[0].clock;
    EXPECT_EQ(clock.tm_hour, c.hours) << c.clock;
    EXPECT_EQ(clock.tm_min, c.minutes) << c.clock;
    EXPECT_EQ(clock.tm_sec, c.seconds) << c.clock;
    // tm_year counts from 1900, so 124 is the year 2024. A clock gives no date, and the year is
    // fixed so that it does not depend on the day the lesson is read.
    EXPECT_EQ(clock.tm_year, 124) << c.clock;
  }
}

TEST(TaskFileTest, AFileThatCannotBeReadIsNamed) {
  try {
    ReadLessonFile("/no/such/lesson.toml");
    // FAIL returns from the test and throws nothing by default, so the handler below does not
    // swallow it.
    FAIL();
  } catch (const TaskFileError& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/lesson.toml"),
              std::string::npos);
  }
}

// A stand-in for the translations, so that the texts of a language are
// chosen without loading any.
std::string NoTranslation(const char*, const char*) { return {}; }

TEST(TaskFileTest, TextsInOtherLanguagesAreShownInTheLanguageInUse) {
  // The lesson writes translations both as a table, de = { ... }, and as dotted keys, es.title; in
  // TOML both make a table under the language's code. Each text lacks some language, so the
  // fallbacks are tested as well.
  const Lesson lesson = ParseLesson(R"(title = "First steps"
de.title = "Erste Schritte"
[[task]]
id = "a"
title = "Count"
text = "Print 1 to 5."
de = { title = "Zählen", text = "Schreib 1 bis 5." }
es.title = "Contar"
[[task.goal]]
kind = "ends"
text = "End in time"
de.text = "Rechtzeitig aufhören"
[[task.goal]]
kind = "ends"
es.text = "Termina a tiempo"
[[task.variant]]
name = "late"
[[task.variant.goal]]
goal = 1
es.text = "Termina tarde"
)",
                                    "t.toml");
  const Task& task = lesson.tasks[0];
  const struct {
    const char* code;
    const char* lesson_title;
    const char* title;
    const char* text;
    const char* first_goal;
    // The second goal has a text in Spanish only. In the other languages GoalText describes the
    // goal itself, and with NoTranslation that sentence stays English in German too.
    const char* second_goal;
    // The variant changes only es.text of goal 1. A change goes language by language, so the
    // German text is still the task's while the Spanish one becomes "Termina tarde".
    const char* variant_goal;
  } cases[] = {
      {"en", "First steps", "Count", "Print 1 to 5.", "End in time",
       "end the program in time", "End in time"},
      {"de", "Erste Schritte", "Zählen", "Schreib 1 bis 5.",
       "Rechtzeitig aufhören", "end the program in time",
       "Rechtzeitig aufhören"},
      // A text the teacher left out in a language is the English one.
      {"es", "First steps", "Contar", "Print 1 to 5.", "End in time",
       "Termina a tiempo", "Termina tarde"},
  };
  for (const auto& c : cases) {
    // The code is wrapped in a string_view because == on two char pointers would compare
    // addresses. English runs with no translate function at all.
    SetTranslateFunction(
        std::string_view(c.code) == "en" ? nullptr : NoTranslation, c.code);
    // The plain text is what InLanguage falls back to when the table has no entry for the language
    // in use, as with the lesson's title in Spanish.
    EXPECT_EQ(InLanguage(lesson.title, lesson.title_in), c.lesson_title);
    EXPECT_EQ(InLanguage(task.title, task.title_in), c.title);
    EXPECT_EQ(InLanguage(task.text, task.text_in), c.text);
    EXPECT_EQ(GoalText(task.goals[0]), c.first_goal) << c.code;
    EXPECT_EQ(GoalText(task.goals[1]), c.second_goal) << c.code;
    EXPECT_EQ(GoalText(task.variants[0].goals[0]), c.variant_goal) << c.code;
  }
  // Tests run later in the same process would otherwise see Spanish texts.
  SetTranslateFunction(nullptr);
  // The lesson keeps its English title: it names the lesson in progress
  // files whatever the pupil reads.
  EXPECT_EQ(lesson.title, "First steps");
}

TEST(TaskFileTest, ALanguageTableHoldsOnlyTheTextsOfItsTable) {
  // The column tells which part is wrong. For fr.title it is 3:1, as the language itself is
  // unknown; for de.titel it is 3:4, the key after the dot. A goal has a text but no title and a
  // lesson a title but no text, so their language tables differ in the same way. Translated hints
  // belong to the English ones by place, so lists of different lengths are refused.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"[[task]]\nid = \"a\"\nfr.title = \"Compter\"\n",
       "t.toml:3:1: error: unknown key 'fr'"},
      {"[[task]]\nid = \"a\"\nde = \"Zählen\"\n",
       "t.toml:3:6: error: de must be a table"},
      {"[[task]]\nid = \"a\"\nde.titel = \"Zählen\"\n",
       "t.toml:3:4: error: unknown key 'titel'"},
      {"[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"ends\"\n"
       "de.title = \"Zählen\"\n",
       "t.toml:5:4: error: unknown key 'title'"},
      {"title = \"x\"\nes.text = \"y\"\n[[task]]\nid = \"a\"\n",
       "t.toml:2:4: error: unknown key 'text'"},
      {"[[task]]\nid = \"a\"\nhints = [\"Count\", \"Loop\"]\n"
       "de.hints = [\"Zähl\"]\n",
       "t.toml:4:12: error: de.hints gives 1 hints and hints 2"},
      {"[[task]]\nid = \"a\"\nde.hints = [\" \"]\n",
       "t.toml:3:13: error: a hint must say something"},
  };
  for (const auto& c : cases) ExpectRefused(c.text, "t.toml", c.message);
}

TEST(TaskFileTest, HintsInOtherLanguagesAreOfferedInTheirOrder) {
  // The task's hints are translated only into Spanish and the goal's only into German, so each
  // language shows one translated hint and one that falls back to English.
  const Lesson lesson = ParseLesson(R"([[task]]
id = "a"
hints = ["Count to five", "Use FOR"]
es.hints = ["Cuenta hasta cinco", "Usa FOR"]
[[task.goal]]
kind = "ends"
hints = ["End it"]
de.hints = ["Beende es"]
)",
                                    "t.toml");
  const Task& task = lesson.tasks[0];
  // The first number is the goal's index, with -1 for the task's own hints; the second is the
  // hint's place in that list, counted from 0. So {-1, 1} is "Use FOR" and {0, 0} is "End it".
  const HintRef task_second{-1, 1};
  const HintRef goal_first{0, 0};
  SetTranslateFunction(NoTranslation, "de");
  EXPECT_EQ(HintText(task, task_second), "Use FOR");
  EXPECT_EQ(HintText(task, goal_first), "Beende es");
  SetTranslateFunction(NoTranslation, "es");
  // The same HintRef serves each language: it holds places, not texts, so a hint already offered
  // can be shown again after a change of language.
  EXPECT_EQ(HintText(task, task_second), "Usa FOR");
  EXPECT_EQ(HintText(task, goal_first), "End it");
  SetTranslateFunction(nullptr);
  // Back to English from the same task: the language is applied on each call to HintText and not
  // fixed when the lesson is parsed.
  EXPECT_EQ(HintText(task, task_second), "Use FOR");
}

}  // namespace
}  // namespace varnock
