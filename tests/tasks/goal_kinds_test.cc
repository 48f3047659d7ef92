/*
 * Builds small lessons as TOML text, parses them and checks what the goals make of the zones: the
 * role, the checkpoint number and the index of the goal behind it, besides the lines to draw and
 * the zone names of single goals. The goals' text is appended to the shared zones, so they can
 * name "a" to "d" without declaring them. ParseLesson then yields the task that the lookups read,
 * with hidden goals left out or counted.
 */
#include "tasks/goal_kinds.h"

#include <gtest/gtest.h>

#include "tasks/task_file.h"

namespace varnock {
namespace {

// Four zones of a task, for goals to name.
constexpr const char* kZones = R"(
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
)";

// The test below finds goals by their place here, counted from 0: sound 0, checkpoints 1, avoid 2,
// the hidden reach 3 and led 4. Putting a goal in between shifts those numbers.
const std::string kTask = std::string(kZones) + R"(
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
  // Zone "c" is named only by a hidden goal and "d" by none, so neither has an entry.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].zone, "a");
  // The sound goal makes "a" a target and the checkpoints goal makes it a checkpoint; the
  // checkpoint wins. It stands second in ["b", "a"], hence number 2 and goal 1.
  EXPECT_EQ(shown[0].role, ZoneRole::kCheckpoint);
  EXPECT_EQ(shown[0].checkpoint, 2);
  EXPECT_EQ(shown[0].goal, 1u);
  EXPECT_EQ(shown[1].zone, "b");
  // "b" is also checkpoint 1 of goal 1, but avoid outranks it, so the entry points to goal 2.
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
  // An LED goal without a zone gives an empty list.
  EXPECT_TRUE(ZoneNamesOf(task.goals[4]).empty());
}

// The role a zone takes from each way of naming it, alone or with others;
// a zone no goal names is only watched.
TEST(GoalKindsTest, ZonesTakeTheRoleTheirGoalsGiveThem) {
  struct Case {
    const char* what;
    std::string goals;
    bool with_hidden;
    ZoneRole a;
    int a_checkpoint;
    ZoneRole b;
  };
  const std::string reach = "[[task.goal]]\nkind = \"reach\"\nzone = \"a\"\n";
  const std::string avoid = "[[task.goal]]\nkind = \"avoid\"\nzone = \"a\"\n";
  const std::string sound = "[[task.goal]]\nkind = \"sound\"\nzone = \"a\"\n";
  // The added key still belongs to the avoid goal, as its table is the last one opened.
  const std::string hidden_avoid = avoid + "hidden = true\n";
  const std::string checkpoints =
      "[[task.goal]]\nkind = \"checkpoints\"\nzones = [\"b\", \"a\"]\n";
  const Case cases[] = {
      {"no goal", "[[task.goal]]\nkind = \"ends\"\n", false, ZoneRole::kWatched,
       0, ZoneRole::kWatched},
      {"a place to reach", reach, false, ZoneRole::kTarget, 0,
       ZoneRole::kWatched},
      {"a sound made there", sound, false, ZoneRole::kTarget, 0,
       ZoneRole::kWatched},
      {"a place to keep out of", avoid, false, ZoneRole::kAvoid, 0,
       ZoneRole::kWatched},
      {"keeping out wins after reaching", reach + avoid, false,
       ZoneRole::kAvoid, 0, ZoneRole::kWatched},
      {"keeping out wins before reaching", avoid + reach, false,
       ZoneRole::kAvoid, 0, ZoneRole::kWatched},
      {"checkpoints in their order", checkpoints, false, ZoneRole::kCheckpoint,
       2, ZoneRole::kCheckpoint},
      {"hidden from the pupil", hidden_avoid, false, ZoneRole::kWatched, 0,
       ZoneRole::kWatched},
      {"hidden, for the teacher", hidden_avoid, true, ZoneRole::kAvoid, 0,
       ZoneRole::kWatched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Task task = ParseLesson(kZones + c.goals, "t.toml").tasks[0];
    const std::vector<ZoneUse> uses = ZoneRolesOf(task, c.with_hidden);
    // A zone that no goal names is missing from the list. The fresh ZoneUse returned for it makes
    // the kWatched rows check the type's defaults too.
    const auto use_of = [&uses](const std::string& zone) {
      for (const ZoneUse& use : uses) {
        if (use.zone == zone) return use;
      }
      return ZoneUse{zone};
    };
    EXPECT_EQ(use_of("a").role, c.a);
    EXPECT_EQ(use_of("a").checkpoint, c.a_checkpoint);
    EXPECT_EQ(use_of("b").role, c.b);
    if (c.a == ZoneRole::kCheckpoint) {
      EXPECT_EQ(use_of("b").checkpoint, 1);
      EXPECT_EQ(use_of("a").goal, 0u);
    }
  }
}

}  // namespace
}  // namespace varnock
