/*
 * Makes the changes an editor offers on a TaskEditorModel and checks both its sketch and the text
 * it would save. The fixture opens a lesson with two variants from a fresh folder; a test changes
 * the model, then reads sketch() for what is shown or Saved() for what grading would get. Faults
 * in the lesson appear in the sketch's problem while editing goes on, though ParseLesson would
 * refuse the same text. The last test needs no fixture: it grades a whole course before and after
 * a save.
 */
#include "tasks/task_editor_model.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tasks/goal_kind.h"
#include "tasks/goal_kinds.h"
#include "tasks/grading.h"
#include "tasks/run_codec.h"
#include "tasks/task_file.h"
#include "tasks/task_file_error.h"
#include "test_files.h"

namespace varnock {
namespace {

namespace fs = std::filesystem;

// A task whose variants change goals by their place and a zone by its name.
constexpr const char* kLesson = R"(title = "Week 3"

[[task]]
id = "box"
solution = "programs/box.txt"
start = { x = 0, y = 0, heading = 0 }
[[task.zone]]
name = "box"
rect = [-1, -6, 1, -4]
[[task.zone]]
name = "post"
circle = [5, 5, 1]
[[task.goal]]
kind = "reach"
zone = "box"
[[task.goal]]
kind = "avoid"
zone = "post"
[[task.goal]]
kind = "ends"
within = 900
[[task.variant]]
name = "near"
[[task.variant.goal]]
goal = 3
within = 800
[[task.variant]]
name = "far"
start = { x = 2, y = 1, heading = 90 }
[[task.variant.zone]]
name = "box"
rect = [-1, -9, 1, -7]
[[task.variant.goal]]
goal = 2
text = "Keep away from the post"
)";

// Indices passed to the model count from 0, while goal = 3 in the file counts from 1, so goal = 3
// is index 2 here.
class TaskEditorModelTest : public ::testing::Test {
 protected:
  // The files must be on disk before Open, and the program lies where the lesson's relative
  // solution path leads from the lesson's own folder.
  void SetUp() override {
    fs::create_directories(folder_.path() / "programs");
    testing::WriteBytes(folder_.File("lesson.toml"), kLesson);
    testing::WriteBytes(folder_.path() / "programs/box.txt",
                        "10 REM \"VIDIZAV\"\n20 REM \"FD 200\"\n");
    model_.Open(folder_.File("lesson.toml"));
  }

  // The lesson as grading reads what the editor would save.
  Lesson Saved() const {
    // ParseLesson throws on the first fault, so this works only while the lesson is complete;
    // tests that leave a fault behind look at the sketch instead. The path is passed because
    // relative file names are resolved against its folder.
    return ParseLesson(model_.Text(), folder_.File("lesson.toml"));
  }

  std::vector<std::string> ZoneNames() const {
    std::vector<std::string> names;
    for (const EditorZone& zone : model_.sketch().zones) {
      names.push_back(zone.zone.name);
    }
    return names;
  }

  testing::TempFolder folder_;
  TaskEditorModel model_;
};

TEST_F(TaskEditorModelTest, ShowsTheZonesAndStartsOfTheStartChosen) {
  const TaskSketch& sketch = model_.sketch();
  EXPECT_EQ(sketch.problem, "");
  ASSERT_EQ(sketch.starts.size(), 2u);
  EXPECT_EQ(sketch.starts[0].name, "near");
  EXPECT_EQ(sketch.starts[1].pose.heading, 90);
  // No start is chosen yet, so the first one counts: "near" has no zone of its own and shows the
  // task's box.
  EXPECT_EQ(sketch.zones[0].zone.first, (TaskPoint{-1, -6}));
  // Start 1 is "far", whose own "box" replaces the task's zone of that name, so the corner changes
  // from (-1, -6) to (-1, -9).
  model_.ChooseStart(1);
  EXPECT_TRUE(model_.sketch().zones[0].from_variant);
  EXPECT_EQ(model_.sketch().zones[0].zone.first, (TaskPoint{-1, -9}));
  // Moving the zone at that start moves the variant's own.
  Zone moved = model_.sketch().zones[0].zone;
  moved.first = {-2, -10};
  model_.SetZoneShape(0, moved);
  EXPECT_EQ(Saved().tasks[0].variants[1].zones[0].first, (TaskPoint{-2, -10}));
  // The near variant still uses the task's zone, so its old corner proves that the shared zone was
  // not moved along.
  EXPECT_EQ(Saved().tasks[0].variants[0].zones[0].first, (TaskPoint{-1, -6}));
}

TEST_F(TaskEditorModelTest, RenamingAZoneRenamesItsUsesAndRemovingItIsSaid) {
  // A zone is found by its name, so a name already taken or an empty one is refused with false.
  ASSERT_TRUE(model_.RenameZone(0, "green box"));
  EXPECT_FALSE(model_.RenameZone(1, "green box"));
  EXPECT_FALSE(model_.RenameZone(1, ""));
  // Parsing is a check in itself: a goal or a variant's zone still called "box" would name no zone
  // of the task and be refused.
  const Lesson renamed = Saved();
  EXPECT_EQ(SpecOf<ReachGoal>(renamed.tasks[0].goals[0]).zone, "green box");
  EXPECT_EQ(renamed.tasks[0].variants[1].zones[0].name, "green box");

  // Removal goes ahead although the reach goal needs the zone. The goal keeps the name and lists
  // it as missing, and the test reads the sketch, since Saved() would throw now.
  model_.RemoveZone(0);
  const EditorGoal& goal = model_.sketch().goals[0];
  EXPECT_EQ(goal.missing_zones, std::vector<std::string>{"green box"});
  EXPECT_NE(model_.sketch().problem.find("no zone 'green box'"),
            std::string::npos)
      << model_.sketch().problem;
  EXPECT_EQ(ZoneNames(), std::vector<std::string>{"post"});
}

TEST_F(TaskEditorModelTest, VariantsFollowTheGoalsTheyChangeByPlace) {
  // Goal 3 (ends) moves up to 2: the near variant's change follows it, and
  // the far variant's change of goal 2 (avoid) follows the avoid to 3.
  model_.MoveGoal(2, -1);
  // The order reach, avoid, ends has become reach, ends, avoid. Had the variants kept their old
  // numbers, within = 800 would now be applied to the avoid goal.
  Lesson lesson = Saved();
  EXPECT_EQ(SpecOf<EndsGoal>(lesson.tasks[0].variants[0].goals[1]).within_ticks,
            800);
  EXPECT_EQ(lesson.tasks[0].variants[1].goals[2].text,
            "Keep away from the post");
  // Taking the avoid goal out takes the far variant's change of it out.
  model_.RemoveGoal(2);
  // Two goals are left, so a change still saying goal = 3 would make this parse throw.
  lesson = Saved();
  ASSERT_EQ(lesson.tasks[0].goals.size(), 2u);
  EXPECT_EQ(SpecOf<EndsGoal>(lesson.tasks[0].variants[0].goals[1]).within_ticks,
            800);
  EXPECT_EQ(model_.sketch().problem, "");
}

TEST_F(TaskEditorModelTest, StartsBecomeVariantsAndAStartOnAWallIsShown) {
  model_.NewLesson();
  EXPECT_EQ(model_.sketch().starts.size(), 1u);
  EXPECT_NE(model_.sketch().problem.find("no [[task.goal]]"),
            std::string::npos);
  // A lesson needs a goal before it parses, so this comes ahead of the call to Saved().
  model_.AddGoal("ends");
  model_.SetStartPose(0, {{1, 2}, 45});
  // The pose set before was the task's own. Once a task has variants, only they are run, so the
  // first pose has to become a variant too, "start 1", or it would be lost as a start.
  EXPECT_EQ(model_.AddStart({{-3, 0}, 180}), 1u);
  const Lesson lesson = Saved();
  ASSERT_EQ(lesson.tasks[0].variants.size(), 2u);
  EXPECT_EQ(lesson.tasks[0].variants[0].name, "start 1");
  EXPECT_EQ(lesson.tasks[0].variants[0].start.at, (TaskPoint{1, 2}));
  EXPECT_EQ(lesson.tasks[0].variants[1].start.heading, 180);
  EXPECT_TRUE(model_.RenameStart(1, "left"));
  EXPECT_FALSE(model_.RenameStart(0, "left"));

  // An upright wall at x = -3 through (-3, 0), where start 1 stands; start 0 at (1, 2) is 4 units
  // away from it.
  testing::WriteBytes(folder_.File("wall.wls"),
                      "<?xml version=\"1.0\"?><ZAVAVerev><record><CtrlNode "
                      "NAME=\"West\"><POSX>-3</POSX><POSY>0</POSY><WIDTH>4"
                      "</WIDTH><ANGLE>90</ANGLE></CtrlNode></record>"
                      "</ZAVAVerev>");
  model_.SetTaskFile("walls", folder_.File("wall.wls"));
  EXPECT_EQ(model_.sketch().starts[0].across_wall, "");
  EXPECT_EQ(model_.sketch().starts[1].across_wall, "West");
  EXPECT_NE(model_.sketch().problem.find("across wall 'West'"),
            std::string::npos);
  model_.RemoveStart(1);
  EXPECT_EQ(model_.sketch().starts.size(), 1u);
  EXPECT_EQ(model_.sketch().problem, "");
}

TEST_F(TaskEditorModelTest, CheckpointsAndALineAreDrawnIntoTheirGoals) {
  // AddCheckpoint makes a zone and lists it in the goal. The zones are named in the order they
  // were added, so after the move the goal's list reads 2, 1 while the names stay.
  const std::size_t goal = model_.AddGoal("checkpoints");
  model_.AddCheckpoint(goal, {3, 3});
  model_.AddCheckpoint(goal, {6, 3});
  model_.MoveCheckpoint(goal, 1, -1);
  const std::size_t line = model_.AddGoal("drawing");
  // A new drawing goal has no line to draw yet, which counts as its fault until points are added.
  EXPECT_FALSE(model_.sketch().goals[line].fault.empty());
  model_.AddPathPoint(line, {0, 0});
  model_.AddPathPoint(line, {0, -5});
  model_.AddPathPoint(line, {5, -5});
  // The points are (0, 0), (0, -5), (5, -5). This moves the last to (4.5, -5), and removing index
  // 0 then leaves the two expected below.
  model_.SetPathPoint(line, 2, {4.5, -5});
  model_.RemovePathPoint(line, 0);
  const Lesson lesson = Saved();
  const Task& task = lesson.tasks[0];
  EXPECT_EQ(SpecOf<CheckpointsGoal>(task.goals[goal]).zones,
            (std::vector<std::string>{"checkpoint 2", "checkpoint 1"}));
  EXPECT_EQ(SpecOf<DrawingGoal>(task.goals[line]).path,
            (std::vector<TaskPoint>{{0, -5}, {4.5, -5}}));
  // Index 0 is "checkpoint 2" after the move. Its zone goes with it, while the zones of the lesson
  // itself stay.
  model_.RemoveCheckpoint(goal, 0);
  EXPECT_EQ(ZoneNames(),
            (std::vector<std::string>{"box", "post", "checkpoint 1"}));
}

TEST_F(TaskEditorModelTest, PathsFollowTheFileToAnotherFolder) {
  fs::create_directories(folder_.path() / "elsewhere/deeper");
  // Two folders down, so the same program is now reached by going up twice. The stored text has to
  // change for the file it names to stay the same.
  model_.SaveTo((folder_.path() / "elsewhere/deeper/copy.toml").string());
  EXPECT_EQ(model_.TaskText("solution"), "../../programs/box.txt");
  EXPECT_FALSE(model_.modified());
  const Lesson moved = ReadLessonFile(model_.path());
  EXPECT_EQ(fs::path(moved.tasks[0].solution),
            (folder_.path() / "programs/box.txt").lexically_normal());

  // The check's copy can be read from any folder.
  testing::WriteBytes(folder_.File("check.toml"), model_.CheckText());
  // check.toml lies two folders above the saved lesson. From there "../../programs/box.txt" would
  // lead out of the test's folder, so the check's text cannot just repeat the relative path.
  EXPECT_EQ(ReadLessonFile(folder_.File("check.toml")).tasks[0].solution,
            moved.tasks[0].solution);
  // A new lesson keeps absolute paths until its first save.
  model_.NewLesson();
  model_.SetTaskFile("solution", folder_.File("programs/box.txt"));
  EXPECT_EQ(model_.TaskText("solution"), folder_.File("programs/box.txt"));
  model_.SaveTo(folder_.File("new.toml"));
  EXPECT_EQ(model_.TaskText("solution"), "programs/box.txt");
}

TEST_F(TaskEditorModelTest, AFileThatIsNoLessonIsRefusedAndTheOldOneKept) {
  // One text without a task, one whose task is a number and one that is broken TOML: all three
  // must end in the same error type.
  for (const char* text : {"title = \"x\"\n", "task = 3\n", "[[task]\n"}) {
    testing::WriteBytes(folder_.File("bad.toml"), text);
    EXPECT_THROW(model_.Open(folder_.File("bad.toml")), TaskFileError) << text;
    // Open may replace the lesson it holds only after the new file has been accepted; otherwise a
    // failed open would lose the user's work.
    EXPECT_EQ(model_.TaskText("id"), "box");
  }
}

TEST_F(TaskEditorModelTest, ATaskFromARunStopsWhereTheRunEnded) {
  model_.AddTaskFromRun("", "", {{0, 1}, 90}, folder_.File("programs/box.txt"),
                        {4.04, -2.96});
  // The new task comes after "box" and is chosen at once, so further changes go to it.
  EXPECT_EQ(model_.chosen_task(), 1u);
  const Lesson lesson = Saved();
  const Task& task = lesson.tasks[1];
  EXPECT_EQ(task.variants[0].start.heading, 90);
  // The run ended at (4.04, -2.96); the zone is placed at the rounded point (4, -3).
  EXPECT_EQ(task.variants[0].zones[0].first, (TaskPoint{4, -3}));
  EXPECT_TRUE(SpecOf<ReachGoal>(task.goals[0]).stopped);
  EXPECT_EQ(fs::path(task.solution).filename(), "box.txt");
}

// Files of the wrong shapes, opened and worked on with every change: nothing
// breaks, and what is saved is TOML that reads again.
TEST_F(TaskEditorModelTest, FilesOfTheWrongShapesAreEditedWithoutHarm) {
  const char* const files[] = {
      "task = [{ id = \"a\", zone = 3, goal = \"x\", variant = [1, 2], "
      "start = 7 }]\n",
      "[[task]]\nid = 5\nwrong = [1, \"b.txt\"]\n[[task.zone]]\nname = 7\n"
      "rect = \"x\"\n[[task.goal]]\nkind = 9\npath = [[1], 2]\nzones = 4\n",
      "[[task]]\n[[task.variant]]\nname = \"a\"\nstart = { x = \"far\" }\n"
      "[[task.variant]]\nname = \"a\"\n[[task.variant.goal]]\ngoal = 7\n",
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    testing::WriteBytes(folder_.File("odd.toml"), text);
    // Open takes these files although grading would refuse them: they are valid TOML and hold a
    // list of tasks, which is what the editor needs to show them.
    model_.Open(folder_.File("odd.toml"));
    Zone round;
    round.name = "q";
    round.circle = true;
    round.radius = 1;
    model_.AddZone(round);
    Zone square;
    square.first = {1, 1};
    square.second = {2, 2};
    model_.SetZoneShape(0, square);
    model_.RenameZone(0, "r");
    model_.SetZonePaint(0, 3);
    model_.AddStart({{1, 1}, 90});
    model_.SetStartPose(0, {{2, 2}, 0});
    model_.RenameStart(0, "s");
    for (const std::string_view kind : GoalKindNames())
      model_.AddGoal(kind, "r");
    model_.SetGoalValue(0, "zone", TomlValue("r"));
    // The path and checkpoint calls go to goal 0 whatever its kind, and the places 5 and 9 may lie
    // beyond its lists. Such calls must leave the model usable.
    model_.AddPathPoint(0, {1, 1});
    model_.SetPathPoint(0, 5, {1, 1});
    model_.AddCheckpoint(0, {3, 3});
    model_.MoveCheckpoint(0, 0, 1);
    model_.RemoveCheckpoint(0, 9);
    model_.MoveGoal(0, 1);
    model_.RemoveGoal(0);
    model_.RemoveZone(0);
    model_.RemoveStart(0);
    model_.SetTaskTexts("forbid", {"GOTO"}, true);
    model_.SetTaskWhole("max_lines", 9, true);
    // The copy is made before RemoveTask, so a task remains at the end; a file without one would
    // be refused when it is opened again.
    model_.DuplicateTask();
    model_.MoveTask(-1);
    model_.RemoveTask();
    model_.SaveTo(folder_.File("odd.toml"));
    EXPECT_NO_THROW(model_.Open(folder_.File("odd.toml")));
  }
}

// Every program of the starter course graded under the course as the
// editor saves it gives the same runs, byte for byte, as under the course.
TEST(TaskEditorCourseTest, TheCourseSavedByTheEditorGradesAsBefore) {
  const fs::path course =
      fs::path(VARNOCK_SOURCE_FOLDER) / "examples/tasks/course.toml";
  testing::TempFolder folder;
  TaskEditorModel model;
  model.Open(course.string());
  // Its only comment opens it, and stays.
  EXPECT_FALSE(model.loses_comments());
  // The new file lies in another folder, so the paths are rewritten on saving; the comparisons of
  // solution and wrong below check that they still lead to the same programs.
  model.SaveTo(folder.File("course.toml"));
  EXPECT_TRUE(testing::ReadBytes(folder.File("course.toml"))
                  .starts_with(testing::ReadBytes(course).substr(0, 200)));
  const Lesson before = ReadLessonFile(course.string());
  const Lesson after = ReadLessonFile(folder.File("course.toml"));
  ASSERT_EQ(after.tasks.size(), before.tasks.size());
  for (std::size_t t = 0; t < before.tasks.size(); ++t) {
    const Task& task = before.tasks[t];
    EXPECT_EQ(after.tasks[t].solution, task.solution);
    EXPECT_EQ(after.tasks[t].wrong, task.wrong);
    std::vector<std::string> programs = task.wrong;
    // Failing and passing programs are both graded, so a goal that became stricter or looser can
    // show up.
    programs.push_back(task.solution);
    GradeOptions options;
    // Only this task is graded, which is why tasks[0] is the right entry for each program below.
    options.task_id = task.id;
    options.jobs = 4;
    const std::vector<ProgramGrade> old_grades =
        GradeClass(before, programs, options);
    const std::vector<ProgramGrade> new_grades =
        GradeClass(after, programs, options);
    for (std::size_t p = 0; p < programs.size(); ++p) {
      ASSERT_EQ(new_grades[p].tasks.size(), 1u) << programs[p];
      const TaskGrade& old_grade = old_grades[p].tasks[0];
      const TaskGrade& new_grade = new_grades[p].tasks[0];
      EXPECT_EQ(new_grade.solved, old_grade.solved) << programs[p];
      EXPECT_EQ(new_grade.points, old_grade.points) << programs[p];
      ASSERT_EQ(new_grade.runs.size(), old_grade.runs.size());
      for (std::size_t r = 0; r < old_grade.runs.size(); ++r) {
        // Comparing the encodings covers the whole run in one step, and doubles count by their
        // bits, so a NaN margin equals itself here.
        EXPECT_EQ(EncodeVariantRun(new_grade.runs[r]),
                  EncodeVariantRun(old_grade.runs[r]))
            << task.id << " " << programs[p];
      }
    }
  }
}

}  // namespace
}  // namespace varnock
