#include "tasks/task_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace varnock {
namespace {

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

TEST(TaskFileTest, ReadsEveryFieldAndVariantsOverrideTheirOwn) {
  const Lesson lesson = ParseLesson(kLesson, "/course/lesson.toml");
  EXPECT_EQ(lesson.title, "First steps");
  ASSERT_EQ(lesson.tasks.size(), 1u);
  const Task& task = lesson.tasks[0];
  EXPECT_EQ(task.id, "box");
  EXPECT_EQ(task.text, "Drive into the green box.");
  EXPECT_EQ(task.solution, "/course/box.txt");
  EXPECT_EQ(task.wrong, std::vector<std::string>{"/course/short.txt"});
  EXPECT_EQ(task.rules.forbidden, std::vector<std::string>{"GOTO"});
  EXPECT_EQ(task.rules.max_lines, 9);
  ASSERT_EQ(task.goals.size(), 1u);
  ASSERT_TRUE(std::holds_alternative<ReachGoal>(task.goals[0].spec));
  EXPECT_TRUE(std::get<ReachGoal>(task.goals[0].spec).stopped);
  EXPECT_EQ(task.goals[0].points, 2);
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
  EXPECT_EQ(left.zones[0].first, (TaskPoint{3, 2}));
  EXPECT_EQ(left.zones[0].second, (TaskPoint{5, 4}));
  EXPECT_EQ(left.zones[0].paint, 20);

  const TaskSetting& far = task.variants[1];
  EXPECT_EQ(far.walls, "/course/far.wls");
  EXPECT_EQ(far.start.at, (TaskPoint{1, 2}));
  EXPECT_EQ(far.start.heading, 90);
  ASSERT_EQ(far.zones.size(), 1u);
  EXPECT_TRUE(far.zones[0].circle);
  EXPECT_EQ(far.zones[0].radius, 2);
  EXPECT_FALSE(far.zones[0].paint);
}

TEST(TaskFileTest, ATaskWithoutVariantsHasOneWithDefaults) {
  const Lesson lesson = ParseLesson(R"([[task]]
id = "count"
[[task.goal]]
kind = "ends"
)",
                                    "t.toml");
  ASSERT_EQ(lesson.tasks[0].variants.size(), 1u);
  const TaskSetting& s = lesson.tasks[0].variants[0];
  EXPECT_EQ(s.name, "");
  EXPECT_EQ(s.tick_limit, 6000);
  EXPECT_EQ(s.clock.tm_hour, 12);
  EXPECT_EQ(lesson.tasks[0].title, "count");
}

TEST(TaskFileTest, FaultsAreReportedAtTheirPlace) {
  std::string many_points =
      "[[task]]\nid = \"a\"\n[[task.goal]]\nkind = \"drawing\"\npath = [";
  for (int i = 0; i <= 100; ++i) many_points += "[0, 0], ";
  many_points += "]\n";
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
      {"[[task]]\nid = \"a\"\nclock = \"9:30\"\n[[task.goal]]\nkind = "
       "\"ends\"\n",
       "t.toml:3:9: error: clock must be a time HH:MM"},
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
  for (const Case& c : cases) {
    try {
      ParseLesson(c.text, "t.toml");
      ADD_FAILURE() << "no error for:\n" << c.text;
    } catch (const TaskFileError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.message))
          << e.what() << "\nwanted: " << c.message;
    }
  }
}

TEST(TaskFileTest, TheClockIsATomlTimeOrATextHhMm) {
  struct Case {
    const char* clock;
    int hours, minutes, seconds;
  } cases[] = {
      {"09:30:15", 9, 30, 15}, {"\"23:59\"", 23, 59, 0}, {"00:00:00", 0, 0, 0}};
  for (const Case& c : cases) {
    const Lesson lesson =
        ParseLesson("[[task]]\nid = \"a\"\nclock = " + std::string(c.clock) +
                        "\n[[task.goal]]\nkind = \"ends\"\n",
                    "t.toml");
    const std::tm& clock = lesson.tasks[0].variants[0].clock;
    EXPECT_EQ(clock.tm_hour, c.hours) << c.clock;
    EXPECT_EQ(clock.tm_min, c.minutes) << c.clock;
    EXPECT_EQ(clock.tm_sec, c.seconds) << c.clock;
    EXPECT_EQ(clock.tm_year, 124) << c.clock;
  }
}

TEST(TaskFileTest, AFileThatCannotBeReadIsNamed) {
  try {
    ReadLessonFile("/no/such/lesson.toml");
    FAIL();
  } catch (const TaskFileError& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/lesson.toml"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace varnock
