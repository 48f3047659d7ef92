/*
 * Checks the role each zone is drawn with and the lines a pupil or a teacher is shown, on lessons
 * parsed from TOML text. ZoneUsesOf takes the zones of one variant beside the task and answers for
 * each of the two zones in their order, so the results are read by index. LinesToDraw gives
 * pointers to paths inside the task, which makes the parsed lesson the owner that must outlive
 * them.
 */
#include "tasks/goal_places.h"

#include <gtest/gtest.h>

#include "tasks/task_file.h"

namespace varnock {
namespace {

// The text ends with a line break, so a goal's table can be appended as it is.
constexpr const char* kZones = R"([[task]]
id = "t"
[[task.zone]]
name = "a"
rect = [0, 0, 1, 1]
[[task.zone]]
name = "b"
rect = [2, 0, 3, 1]
)";

// The role the goals give zone "a" (and "b"), as the window and the
// reports draw it: the strongest use wins, goals hidden from the pupil
// count for the teacher only.
TEST(GoalPlacesTest, ZonesTakeTheRoleTheirGoalsGiveThem) {
  struct Case {
    const char* what;
    std::string goals;
    bool hidden_too;
    ZoneRole a;
    int a_checkpoint;
    ZoneRole b;
  };
  const std::string reach = "[[task.goal]]\nkind = \"reach\"\nzone = \"a\"\n";
  const std::string avoid = "[[task.goal]]\nkind = \"avoid\"\nzone = \"a\"\n";
  const std::string sound = "[[task.goal]]\nkind = \"sound\"\nzone = \"a\"\n";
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
    // Kept under a name because task refers into it; a temporary lesson would be gone before the
    // lookups.
    const Lesson lesson = ParseLesson(kZones + c.goals, "t.toml");
    const Task& task = lesson.tasks[0];
    const std::vector<ZoneUse> uses =
        ZoneUsesOf(task, task.variants[0].zones, c.hidden_too);
    // Both zones have an entry even when no goal names them, unlike a list of used zones only.
    // That makes the indices below valid in each row.
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].role, c.a);
    EXPECT_EQ(uses[0].checkpoint, c.a_checkpoint);
    EXPECT_EQ(uses[1].role, c.b);
    if (c.a == ZoneRole::kCheckpoint) {
      // "b" comes first in the goal's list though second among the zones: its number follows the
      // goal's order, not the zones'.
      EXPECT_EQ(uses[1].checkpoint, 1);
      EXPECT_EQ(uses[0].goal, 0u);
    }
  }
}

TEST(GoalPlacesTest, LinesToDrawLeaveHiddenGoalsToTheTeacher) {
  const Lesson lesson = ParseLesson(std::string(kZones) + R"([[task.goal]]
kind = "drawing"
path = [[0, 0], [0, -5]]
[[task.goal]]
kind = "drawing"
path = [[1, 0], [1, -5]]
hidden = true
)",
                                    "t.toml");
  const Task& task = lesson.tasks[0];
  ASSERT_EQ(LinesToDraw(task, false).size(), 1u);
  // Compares addresses, not points: the entry has to be the goal's own path and not a copy of it.
  EXPECT_EQ(LinesToDraw(task, false)[0], &task.goals[0].path);
  EXPECT_EQ(LinesToDraw(task, true).size(), 2u);
}

}  // namespace
}  // namespace varnock
