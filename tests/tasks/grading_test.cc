#include "tasks/grading.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "painting/arena_picture.h"
#include "tasks/run_codec.h"
#include "tasks/task_file.h"
#include "test_files.h"

namespace varnock {
namespace {

// The box lies 4 to 6 units ahead of the start, since negative y is the way the car drives. The
// second task needs FOR as well as the printed 3, so a right output can still fail.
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
    // Solves both tasks: the loop prints 3 on its last turn, then FD 200 ends in the box.
    testing::WriteBytes(folder_.File("good.txt"),
                        "10 REM \"VIDIZAV\"\n20 REM \"FOR K = 1 TO 3\"\n"
                        "30 REM \"PRINT K\"\n40 REM \"NEXT K\"\n"
                        "50 REM \"PD\"\n60 REM \"FD 200\"\n70 REM \"END\"\n");
    // Prints the right line without FOR and drives too short a way, so it fails each task for a
    // different reason.
    testing::WriteBytes(folder_.File("short.txt"),
                        "10 REM \"VIDIZAV\"\n20 REM \"PRINT 3\"\n"
                        "30 REM \"FD 100\"\n40 REM \"END\"\n");
    // The lower-case fd is the error that the check must find.
    testing::WriteBytes(folder_.File("slip.txt"),
                        "10 REM \"VIDIZAV\"\n20 REM \"fd 100\"\n");
    lesson_ = ReadLessonFile(folder_.File("lesson.toml"));
    // missing.txt is never written, and good.txt comes twice, so there are more programs than jobs
    // in the tests below.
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
  options.keep = {true, true};
  // The results let a run's path, walls and floor go; the picture's place
  // keeps them, with the picture, where the comparison sees them.
  options.on_run = [](const ArrivedRun& arrived) {
    arrived.run.picture_png = EncodeVariantRun(arrived.run) +
                              ArenaPicturePng(arrived.setting, arrived.run);
  };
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
  options.on_run = [](const ArrivedRun& arrived) {
    arrived.run.picture_png = ArenaPicturePng(arrived.setting, arrived.run);
  };
  const std::vector<ProgramGrade> grades =
      GradeClass(lesson_, {programs_[0]}, options);
  const VariantRun& run = grades[0].tasks[0].runs[0];
  EXPECT_TRUE(run.trace.starts_with("tick 0: message: START\n"))
      << run.trace.substr(0, 200);
  EXPECT_NE(run.trace.find("tick 1: 10 VIDIZAV\n"), std::string::npos);
  EXPECT_TRUE(run.picture_png.starts_with("\x89PNG"));
  EXPECT_TRUE(run.floor.empty());
}

// Each run reaches on_run once, as it comes back, with what a picture
// needs only when one is asked for; the results hold none of it after.
TEST_F(GradingTest, WhatARunBringsIsLetGoOnceOnRunHasSeenIt) {
  for (const bool picture : {false, true}) {
    SCOPED_TRACE(picture ? "with pictures" : "without pictures");
    GradeOptions options;
    options.jobs = 2;
    options.keep.picture = picture;
    int runs = 0;
    options.on_run = [&](const ArrivedRun& arrived) {
      ++runs;
      const VariantRun& run = arrived.run;
      EXPECT_EQ(run.variant, arrived.setting.name);
      EXPECT_EQ(run.floor.size(),
                picture ? std::size_t{kKeptFloorSide} * kKeptFloorSide * 3 : 0);
      EXPECT_EQ(run.path.empty(), !picture);
    };
    const std::vector<ProgramGrade> grades =
        GradeClass(lesson_, programs_, options);
    int kept = 0;
    for (const ProgramGrade& program : grades) {
      for (const TaskGrade& task : program.tasks) {
        for (const VariantRun& run : task.runs) {
          ++kept;
          // Let go, not only emptied: nothing is held in reserve.
          EXPECT_EQ(run.path.capacity(), 0u);
          EXPECT_EQ(run.walls.capacity(), 0u);
          EXPECT_EQ(run.floor.capacity(), 0u);
        }
      }
    }
    EXPECT_EQ(runs, kept);
    EXPECT_EQ(runs, 3 * 3);  // three programs ran, three runs each
  }
}

// A report that cannot take a run stops the grading at once: what it threw
// comes out, and no worker is left behind, running or dead.
TEST_F(GradingTest, WhatOnRunThrowsPassesOnAndTheWorkersGo) {
  GradeOptions options;
  options.jobs = 2;
  options.on_run = [](const ArrivedRun&) { throw std::logic_error("full"); };
  const std::vector<std::string> class_of_ten(10, programs_[0]);
  EXPECT_THROW(GradeClass(lesson_, class_of_ten, options), std::logic_error);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// Grades a task whose floor is a picture, large enough for Qt to spread
// its reading over threads, on two workers; exits 0 when every run solved
// it. A worker that read the picture itself would find Qt's threads of its
// parent gone and wait for ever: the alarm ends that, the workers with it.
[[noreturn]] void GradeOnAPictureFloor(const std::string& folder,
                                       const std::string& program) {
  setpgid(0, 0);
  std::signal(SIGALRM, [](int) { kill(0, SIGKILL); });
  alarm(60);
  QImage floor(kFloorPixels, kFloorPixels, QImage::Format_RGB32);
  floor.fill(QColor(200, 30, 30));
  floor.save(QString::fromStdString(folder + "/floor.bmp"));
  testing::WriteBytes(folder + "/floor.toml",
                      "[[task]]\nid = \"red\"\nfloor = \"floor.bmp\"\n"
                      "[[task.goal]]\nkind = \"ends\"\n"
                      "[[task.variant]]\nname = \"one\"\n"
                      "[[task.variant]]\nname = \"two\"\n");
  GradeOptions options;
  options.jobs = 2;
  const std::vector<ProgramGrade> grades = GradeClass(
      ReadLessonFile(folder + "/floor.toml"), {program, program}, options);
  const bool solved = grades[0].tasks[0].solved && grades[1].tasks[0].solved;
  // This process's folder: the fixture goes without its destructor.
  std::filesystem::remove_all(folder);
  _exit(solved ? 0 : 1);
}

TEST_F(GradingTest, TheWorkersTakeTheArenaReadAndNeedNoQt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(GradeOnAPictureFloor(folder_.path().string(), programs_[0]),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(GradingTest, AnUnknownTaskOrAMissingArenaIsAnError) {
  GradeOptions options;
  options.task_id = "fly";
  EXPECT_THROW(GradeClass(lesson_, programs_, options), TaskFileError);
  testing::WriteBytes(folder_.File("walled.toml"),
                      "[[task]]\nid = \"w\"\nwalls = \"none.wls\"\n"
                      "[[task.goal]]\nkind = \"ends\"\n");
  const Lesson walled = ReadLessonFile(folder_.File("walled.toml"));
  // With two jobs the failure must still reach the caller as the same exception type.
  for (const int jobs : {1, 2}) {
    options = {};
    options.jobs = jobs;
    EXPECT_THROW(GradeClass(walled, programs_, options), TaskRunError) << jobs;
  }
}

}  // namespace
}  // namespace varnock
