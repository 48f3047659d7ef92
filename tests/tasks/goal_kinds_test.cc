#include "tasks/goal_kinds.h"

#include <gtest/gtest.h>

#include "tasks/task_file.h"

namespace varnock {
namespace {

constexpr const char* kTask = R"(
[[task]]
id = "t"
[[task.zone]]
name = "a"
rect = [0, 0, 1, 1]
[[task.zone]]
name = "b"
rect = [2, 0, 3, 1]
[[task.zone]]
name = "c"
rect = [4, 0, 5, 1]
[[task.zone]]
name = "d"
rect = [6, 0, 7, 1]
[[task.goal]]
kind = "sound"
zone = "a"
[[task.goal]]
kind = "checkpoints"
zones = ["b", "a"]
[[task.goal]]
kind = "avoid"
zone = "b"
[[task.goal]]
kind = "reach"
zone = "c"
hidden = true
[[task.goal]]
kind = "led"
leds = [1, 1, 1]
[[task.goal]]
kind = "drawing"
path = [[0, 0], [1, 1]]
[[task.goal]]
kind = "drawing"
path = [[2, 2], [3, 3]]
hidden = true
)";

// The overlay and the report pictures show each zone by the strongest use
// a goal makes of it; hidden goals show only to the teacher.
TEST(GoalKindsTest, EachZoneTakesTheStrongestRoleAGoalGivesIt) {
  const Task task = ParseLesson(kTask, "t.toml").tasks[0];
  const std::vector<ZoneUse> shown = ZoneRolesOf(task);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].zone, "a");
  EXPECT_EQ(shown[0].role, ZoneRole::kCheckpoint);
  EXPECT_EQ(shown[0].checkpoint, 2);
  EXPECT_EQ(shown[0].goal, 1u);
  EXPECT_EQ(shown[1].zone, "b");
  EXPECT_EQ(shown[1].role, ZoneRole::kAvoid);
  EXPECT_EQ(shown[1].goal, 2u);

  const std::vector<ZoneUse> all = ZoneRolesOf(task, true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].zone, "c");
  EXPECT_EQ(all[2].role, ZoneRole::kTarget);

  ASSERT_EQ(DrawingLinesOf(task).size(), 1u);
  EXPECT_EQ(DrawingLinesOf(task)[0][1], (TaskPoint{1, 1}));
  EXPECT_EQ(DrawingLinesOf(task, true).size(), 2u);
  EXPECT_EQ(ZoneNamesOf(task.goals[1]), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(ZoneNamesOf(task.goals[4]).empty());
}

}  // namespace
}  // namespace varnock
