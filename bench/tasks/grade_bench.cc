// Grades a class of 30 programs against the whole starter course with one
// and with two worker processes, and prints runs and ticks a second for
// each, the speed-up, and what a run costs beyond its ticks.
//
//   grade_bench [COURSE.toml]
//
// The class is the course's solutions and wrong programs, taken in turn
// until there are 30. The cost beyond the ticks is measured on a class of
// programs that end at once: each of their runs is almost nothing but the
// setting up (arena, floor, car) and judging. The processor time shows
// whether two jobs did the same work on two cores: on a machine busy with
// other work the speed-up falls short of it.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "tasks/grading.h"
#include "tasks/task_file.h"

namespace {

using namespace varnock;

constexpr int kClassSize = 30;

// Processor seconds of this process and of its finished children.
double ProcessorSeconds() {
  double seconds = 0;
  for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    seconds +=
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) *
            1e-6;
  }
  return seconds;
}

struct Figures {
  double seconds = 0;
  double processor_seconds = 0;
  int64_t runs = 0;
  int64_t ticks = 0;
};

Figures Grade(const Lesson& lesson, const std::vector<std::string>& programs,
              int jobs) {
  GradeOptions options;
  options.jobs = jobs;
  const double processor_start = ProcessorSeconds();
  const auto start = std::chrono::steady_clock::now();
  const std::vector<ProgramGrade> grades =
      GradeClass(lesson, programs, options);
  Figures figures;
  figures.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  figures.processor_seconds = ProcessorSeconds() - processor_start;
  for (const ProgramGrade& program : grades) {
    for (const TaskGrade& task : program.tasks) {
      figures.runs += static_cast<int64_t>(task.runs.size());
      figures.ticks += task.ticks;
    }
  }
  return figures;
}

void Print(const char* what, const Figures& f) {
  std::printf(
      "%-26s %4lld runs %7lld ticks %6.2f s (processor %6.2f s) %6.1f runs/s "
      "%6.0f ticks/s\n",
      what, static_cast<long long>(f.runs), static_cast<long long>(f.ticks),
      f.seconds, f.processor_seconds, static_cast<double>(f.runs) / f.seconds,
      static_cast<double>(f.ticks) / f.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string course = argc > 1 ? argv[1] : VARNOCK_COURSE;
  const Lesson lesson = ReadLessonFile(course);
  std::vector<std::string> pool;
  for (const Task& task : lesson.tasks) {
    if (!task.solution.empty()) pool.push_back(task.solution);
    pool.insert(pool.end(), task.wrong.begin(), task.wrong.end());
  }
  std::vector<std::string> programs;
  for (int i = 0; i < kClassSize; ++i) {
    programs.push_back(pool[static_cast<std::size_t>(i) % pool.size()]);
  }

  // Programs that end at once: their runs cost the setting up only.
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / "grade_bench_empty.txt";
  ReplaceFileContents(empty, "10 REM \"VIDIZAV\"\n20 REM \"END\"\n");
  const std::vector<std::string> empties(kClassSize, empty.string());

  std::printf("class of %d programs, %zu tasks\n", kClassSize,
              lesson.tasks.size());
  const Figures one = Grade(lesson, programs, 1);
  Print("1 job", one);
  const Figures two = Grade(lesson, programs, 2);
  Print("2 jobs", two);
  std::printf("speed-up with 2 jobs: %.2f\n", one.seconds / two.seconds);
  const Figures bare = Grade(lesson, empties, 1);
  Print("programs that end at once", bare);
  const double tick_seconds = (one.seconds - bare.seconds) /
                              static_cast<double>(one.ticks - bare.ticks);
  std::printf("a tick: %.1f us; a run beyond its ticks: %.2f ms\n",
              tick_seconds * 1e6,
              (bare.seconds - tick_seconds * static_cast<double>(bare.ticks)) /
                  static_cast<double>(bare.runs) * 1e3);
  std::filesystem::remove(empty);
  return 0;
}
