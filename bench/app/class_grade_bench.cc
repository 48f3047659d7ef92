// Grades the starter course for a class of 30 pupils, each handing in a
// program for every task in a folder of their own, and the same runs as
// programs graded task by task (each task's 30 programs with --task), as a
// class had to be graded before pupils' folders; prints the seconds and
// runs a second of each, in turn, so that the load of the machine falls on
// both alike.
//
//   class_grade_bench [JOBS] [ROUNDS]
//
// Every pupil hands in the course's solution of each task, so that every
// run goes to its end as a solved run does.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "cli/grade/class_roll.h"
#include "tasks/grading.h"
#include "tasks/task_file.h"

namespace {

using namespace varnock;
namespace fs = std::filesystem;

constexpr int kPupils = 30;

struct Figures {
  double seconds = 0;
  int64_t runs = 0;
};

int64_t Runs(const std::vector<ProgramGrade>& grades) {
  int64_t runs = 0;
  for (const ProgramGrade& program : grades) {
    for (const TaskGrade& task : program.tasks) {
      runs += static_cast<int64_t>(task.runs.size());
    }
  }
  return runs;
}

template <typename Grade>
Figures Timed(Grade grade) {
  const auto start = std::chrono::steady_clock::now();
  Figures figures;
  figures.runs = grade();
  figures.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  return figures;
}

void Print(const char* what, const Figures& f) {
  std::printf("%-34s %5lld runs %7.2f s %7.1f runs/s\n", what,
              static_cast<long long>(f.runs), f.seconds,
              static_cast<double>(f.runs) / f.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const int jobs = argc > 1 ? std::atoi(argv[1]) : 4;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 2;
  const Lesson lesson = ReadLessonFile(VARNOCK_COURSE);
  const fs::path folder = fs::temp_directory_path() /
                          ("class_grade_bench." + std::to_string(getpid()));
  const fs::path class_folder = folder / "class";
  // Each task's programs, for grading it task by task.
  std::vector<std::vector<std::string>> by_task(lesson.tasks.size());
  for (int p = 0; p < kPupils; ++p) {
    const fs::path pupil = class_folder / ("pupil" + std::to_string(p + 1));
    fs::create_directories(pupil);
    for (std::size_t t = 0; t < lesson.tasks.size(); ++t) {
      const Task& task = lesson.tasks[t];
      const fs::path program = pupil / (task.id + ".txt");
      ReplaceFileContents(program, ReadFileBytes(task.solution, 1 << 20));
      by_task[t].push_back(program.string());
    }
  }
  GradeOptions options;
  options.jobs = jobs;
  std::printf("%d pupils, %zu tasks, %d jobs\n", kPupils, lesson.tasks.size(),
              jobs);
  const auto by_folder = [&] {
    const cli::ClassRoll roll =
        cli::ReadClassRoll({class_folder.string()}, lesson, "", "");
    return Runs(GradeClass(lesson, roll.programs, options));
  };
  const auto task_by_task = [&] {
    int64_t runs = 0;
    for (std::size_t t = 0; t < lesson.tasks.size(); ++t) {
      GradeOptions one_task = options;
      one_task.task_id = lesson.tasks[t].id;
      runs += Runs(GradeClass(lesson, by_task[t], one_task));
    }
    return runs;
  };
  // Each goes first in every other round, so that neither always meets the
  // files before they are in the page cache.
  for (int round = 0; round < rounds; ++round) {
    for (int turn = 0; turn < 2; ++turn) {
      if ((round + turn) % 2 == 0) {
        Print("a folder per pupil", Timed(by_folder));
      } else {
        Print("task by task, 30 programs each", Timed(task_by_task));
      }
    }
  }
  fs::remove_all(folder);
  return 0;
}
