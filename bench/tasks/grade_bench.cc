// Grades a class of 30 programs against the whole starter course with 1, 2,
// 4 and 8 worker processes and with one a core, and prints for each the
// runs and ticks a second and the speed-up against one job; then what a run
// costs beyond its ticks, and the grading process's peak memory (its
// workers apart) for a class of 30 and of 300 programs.
//
//   grade_bench [COURSE.toml]
//
// The class is the course's solutions and wrong programs, taken in turn
// until there are enough. The cost beyond the ticks is measured on a class
// of programs that end at once: each of their runs is almost nothing but
// the setting up (arena, floor, car) and judging. The processor time shows
// whether the jobs did the same work on more cores: on a machine busy with
// other work the speed-up falls short of it, so the load average before
// and after is printed too.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "tasks/grading.h"
#include "tasks/task_file.h"

namespace {

using namespace varnock;

constexpr int kClassSize = 30;
constexpr int kLargeClassSize = 300;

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
  /// The grading process's peak resident memory, its workers apart.
  double peak_megabytes = 0;
};

// Grades programs in a child process that does nothing else, as a
// command does: an earlier grading would leave its memory behind for the
// next one, which a class graded by varnock-sim grade never finds.
Figures Grade(const Lesson& lesson, const std::vector<std::string>& programs,
              int jobs) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    GradeOptions options;
    options.jobs = jobs;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<ProgramGrade> grades =
        GradeClass(lesson, programs, options);
    Figures figures;
    figures.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
            .count();
    figures.processor_seconds = ProcessorSeconds();
    for (const ProgramGrade& program : grades) {
      for (const TaskGrade& task : program.tasks) {
        figures.runs += static_cast<int64_t>(task.runs.size());
        figures.ticks += task.ticks;
      }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures.peak_megabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    const bool sent = write(fds[1], &figures, sizeof figures) == sizeof figures;
    _exit(sent ? 0 : 1);
  }
  close(fds[1]);
  Figures figures;
  if (read(fds[0], &figures, sizeof figures) != sizeof figures) figures = {};
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return figures;
}

void Print(const std::string& what, const Figures& f) {
  std::printf(
      "%-26s %4lld runs %7lld ticks %6.2f s (processor %6.2f s) %6.1f runs/s "
      "%6.0f ticks/s\n",
      what.c_str(), static_cast<long long>(f.runs),
      static_cast<long long>(f.ticks), f.seconds, f.processor_seconds,
      static_cast<double>(f.runs) / f.seconds,
      static_cast<double>(f.ticks) / f.seconds);
}

void PrintLoad(const char* when) {
  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1],
              load[2]);
}

std::vector<std::string> Class(const std::vector<std::string>& pool, int size) {
  std::vector<std::string> programs;
  for (int i = 0; i < size; ++i) {
    programs.push_back(pool[static_cast<std::size_t>(i) % pool.size()]);
  }
  return programs;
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
  const std::vector<std::string> programs = Class(pool, kClassSize);
  const int cores =
      static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  // Programs that end at once: their runs cost the setting up only.
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / "grade_bench_empty.txt";
  ReplaceFileContents(empty, "10 REM \"VIDIZAV\"\n20 REM \"END\"\n");
  const std::vector<std::string> empties(kClassSize, empty.string());

  std::printf("class of %d programs, %zu tasks, %d cores\n", kClassSize,
              lesson.tasks.size(), cores);
  PrintLoad("before");
  std::vector<int> job_counts = {1, 2, 4, 8};
  if (cores > 8) job_counts.push_back(cores);
  Figures one;
  Figures many;
  for (const int jobs : job_counts) {
    const Figures figures = Grade(lesson, programs, jobs);
    if (jobs == 1) one = figures;
    many = figures;
    Print(std::to_string(jobs) + (jobs == 1 ? " job" : " jobs"), figures);
    std::printf("speed-up with %d jobs: %.2f\n", jobs,
                one.seconds / figures.seconds);
  }
  const Figures bare = Grade(lesson, empties, 1);
  Print("programs that end at once", bare);
  const double tick_seconds = (one.seconds - bare.seconds) /
                              static_cast<double>(one.ticks - bare.ticks);
  std::printf("a tick: %.1f us; a run beyond its ticks: %.2f ms\n",
              tick_seconds * 1e6,
              (bare.seconds - tick_seconds * static_cast<double>(bare.ticks)) /
                  static_cast<double>(bare.runs) * 1e3);
  std::filesystem::remove(empty);
  for (const int size : {kClassSize, kLargeClassSize}) {
    const Figures figures =
        size == kClassSize ? many : Grade(lesson, Class(pool, size), cores);
    std::printf(
        "peak memory of the grading process, %d programs, %d jobs: "
        "%.0f MB\n",
        size, cores, figures.peak_megabytes);
  }
  PrintLoad("after");
  return 0;
}
