#include "tasks/grading.h"

#include <gtest/gtest.h>

#include "tasks/run_codec.h"
#include "tasks/task_file.h"
#include "test_files.h"

namespace varnock {
namespace {

constexpr const char* kLesson = R"(
[[task]]
id = "box"
[[task.zone]]
name = "box"
rect = [-1, -6, 1, -4]
[[task.goal]]
kind = "reach"
zone = "box"
[[task.variant]]
name = "middle"
[[task.variant]]
name = "right"
start = { x = 0.5, y = 0 }
[[task]]
id = "count"
[task.rules]
require = ["FOR"]
[[task.goal]]
kind = "print"
line = "3"
)";

class GradingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteBytes(folder_.File("lesson.toml"), kLesson);
    testing::WriteBytes(folder_.File("good.txt"),
                        "10 REM \"VIDIZAV\"\n20 REM \"FOR K = 1 TO 3\"\n"
                        "30 REM \"PRINT K\"\n40 REM \"NEXT K\"\n"
                        "50 REM \"PD\"\n60 REM \"FD 200\"\n70 REM \"END\"\n");
    testing::WriteBytes(folder_.File("short.txt"),
                        "10 REM \"VIDIZAV\"\n20 REM \"PRINT 3\"\n"
                        "30 REM \"FD 100\"\n40 REM \"END\"\n");
    testing::WriteBytes(folder_.File("slip.txt"),
                        "10 REM \"VIDIZAV\"\n20 REM \"fd 100\"\n");
    lesson_ = ReadLessonFile(folder_.File("lesson.toml"));
    programs_ = {folder_.File("good.txt"), folder_.File("short.txt"),
                 folder_.File("slip.txt"), folder_.File("missing.txt"),
                 folder_.File("good.txt")};
  }

  // Every run of every grade, as bytes.
  static std::string Bytes(const std::vector<ProgramGrade>& grades) {
    std::string bytes;
    for (const ProgramGrade& program : grades) {
      bytes += program.name + "|" + program.problem + "|";
      for (const TaskGrade& task : program.tasks) {
        for (const VariantRun& run : task.runs) bytes += EncodeVariantRun(run);
      }
    }
    return bytes;
  }

  testing::TempFolder folder_;
  Lesson lesson_;
  std::vector<std::string> programs_;
};

TEST_F(GradingTest, ResultsDoNotDependOnTheNumberOfJobs) {
  GradeOptions options;
  options.keep = {true, true, true};
  const std::string one = Bytes(GradeClass(lesson_, programs_, options));
  options.jobs = 2;
  const std::string two = Bytes(GradeClass(lesson_, programs_, options));
  options.jobs = 3;
  const std::string three = Bytes(GradeClass(lesson_, programs_, options));
  EXPECT_EQ(one, two);
  EXPECT_EQ(one, three);
}

TEST_F(GradingTest, GradesEveryProgramAndSaysWhyOneDidNotRun) {
  GradeOptions options;
  options.jobs = 2;
  const std::vector<ProgramGrade> grades =
      GradeClass(lesson_, programs_, options);
  ASSERT_EQ(grades.size(), 5u);
  ASSERT_EQ(grades[0].tasks.size(), 2u);
  EXPECT_TRUE(grades[0].tasks[0].solved);
  EXPECT_TRUE(grades[0].tasks[1].solved);
  EXPECT_EQ(grades[0].tasks[0].points, 1);

  const TaskGrade& short_box = grades[1].tasks[0];
  EXPECT_FALSE(short_box.solved);
  EXPECT_EQ(short_box.variants_passed, 0);
  // The FD that stopped short is the line to change, not the END after it.
  EXPECT_EQ(FirstProblem(short_box),
            "variant 'middle': reach zone 'box': 1.6 units from zone 'box', "
            "ahead of the car; line 30 was running at 1.02 s (tick 102)");
  // The count is printed, but without the FOR the task asks for: every
  // goal passes, and still the run is not solved, so that no report calls
  // it solved while another fails it.
  const TaskGrade& short_count = grades[1].tasks[1];
  EXPECT_FALSE(short_count.solved);
  for (const GoalResult& goal : short_count.runs[0].goals) {
    EXPECT_TRUE(goal.passed) << goal.measured;
  }
  EXPECT_FALSE(short_count.runs[0].solved);
  EXPECT_EQ(short_count.runs[0].points, 0);
  EXPECT_EQ(short_count.variants_passed, 0);
  EXPECT_EQ(short_count.points, 0);
  EXPECT_EQ(FirstProblem(short_count), "the program must use FOR");

  EXPECT_NE(grades[2].problem.find("check finds an error at text line 2:9"),
            std::string::npos);
  EXPECT_FALSE(grades[2].unreadable);
  EXPECT_TRUE(grades[3].unreadable);
  EXPECT_TRUE(grades[3].tasks.empty());
}

TEST_F(GradingTest, KeepsTraceAndPictureWhenAsked) {
  GradeOptions options;
  options.task_id = "box";
  options.keep.trace = true;
  options.keep.picture = true;
  const std::vector<ProgramGrade> grades =
      GradeClass(lesson_, {programs_[0]}, options);
  const VariantRun& run = grades[0].tasks[0].runs[0];
  EXPECT_TRUE(run.trace.starts_with("tick 0: message: START\n"))
      << run.trace.substr(0, 200);
  EXPECT_NE(run.trace.find("tick 1: 10 VIDIZAV\n"), std::string::npos);
  EXPECT_TRUE(run.picture_png.starts_with("\x89PNG"));
  EXPECT_TRUE(run.floor.empty());
}

TEST_F(GradingTest, AnUnknownTaskOrAMissingArenaIsAnError) {
  GradeOptions options;
  options.task_id = "fly";
  EXPECT_THROW(GradeClass(lesson_, programs_, options), TaskFileError);
  testing::WriteBytes(folder_.File("walled.toml"),
                      "[[task]]\nid = \"w\"\nwalls = \"none.wls\"\n"
                      "[[task.goal]]\nkind = \"ends\"\n");
  const Lesson walled = ReadLessonFile(folder_.File("walled.toml"));
  for (const int jobs : {1, 2}) {
    options = {};
    options.jobs = jobs;
    EXPECT_THROW(GradeClass(walled, programs_, options), TaskRunError) << jobs;
  }
}

}  // namespace
}  // namespace varnock
