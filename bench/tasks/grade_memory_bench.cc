// Grades classes of 100 and 1,000 programs against the whole starter course
// as `varnock-sim grade` does, each in a process of its own, and prints the
// grading process's peak memory (its workers not counted), the time and
// the runs a second, for a report alone and with evidence.
//
//   grade_memory_bench [--jobs N] [--sizes 100,1000] [--format F] [--html]
//
// The report is CSV, or another of grade's formats with --format. The class
// is the course's solutions and wrong programs taken in turn, one file
// each, in a temporary folder; --html adds the HTML report alone, which
// carries every run's picture.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "base/files.h"
#include "cli/front_end.h"
#include "tasks/task_file.h"

namespace {

using namespace varnock;
namespace fs = std::filesystem;

struct Figures {
  long peak_kilobytes = 0;
  double seconds = 0;
  long runs = 0;
  int code = -1;
};

// Runs varnock-sim with args in a child process, and what its own peak
// memory was when the command ended.
Figures GradeInChild(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  const auto start = std::chrono::steady_clock::now();
  // Or the child would print again what this process has not yet written.
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const auto result = cli::RunCommandLine(args);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long figures[2] = {usage.ru_maxrss, std::get<int>(result)};
    if (write(fds[1], figures, sizeof figures) != sizeof figures) _exit(3);
    _exit(0);
  }
  close(fds[1]);
  long figures[2] = {0, -1};
  if (read(fds[0], figures, sizeof figures) != sizeof figures) {
    std::fprintf(stderr, "the grading process died\n");
  }
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  Figures f;
  f.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  f.peak_kilobytes = figures[0];
  f.code = static_cast<int>(figures[1]);
  return f;
}

void Print(const char* what, std::size_t programs, const Figures& f) {
  std::printf(
      "%-24s %5zu programs %6ld runs %8.1f s %7.1f runs/s  peak %7.1f MB"
      "  (exit %d)\n",
      what, programs, f.runs, f.seconds,
      static_cast<double>(f.runs) / f.seconds,
      static_cast<double>(f.peak_kilobytes) / 1024, f.code);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::string jobs = "8";
  std::vector<std::size_t> sizes = {100, 1000};
  std::string format = "csv";
  bool html = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--jobs" && i + 1 < argc) {
      jobs = argv[++i];
    } else if (arg == "--sizes" && i + 1 < argc) {
      sizes.clear();
      std::stringstream list(argv[++i]);
      for (std::string size; std::getline(list, size, ',');) {
        sizes.push_back(std::stoul(size));
      }
    } else if (arg == "--format" && i + 1 < argc) {
      format = argv[++i];
    } else if (arg == "--html") {
      html = true;
    } else {
      std::fprintf(stderr,
                   "usage: grade_memory_bench [--jobs N] [--sizes A,B] "
                   "[--format F] [--html]\n");
      return 2;
    }
  }
  const std::string course = VARNOCK_COURSE;
  const Lesson lesson = ReadLessonFile(course);
  std::vector<std::string> pool;
  std::size_t runs_per_program = 0;
  for (const Task& task : lesson.tasks) {
    if (!task.solution.empty()) pool.push_back(task.solution);
    pool.insert(pool.end(), task.wrong.begin(), task.wrong.end());
    runs_per_program += task.variants.size();
  }
  const fs::path work = fs::temp_directory_path() /
                        ("grade_memory_bench." + std::to_string(getpid()));
  std::printf("course of %zu tasks, %s jobs\n", lesson.tasks.size(),
              jobs.c_str());
  for (const std::size_t size : sizes) {
    const fs::path folder = work / ("class" + std::to_string(size));
    fs::create_directories(folder);
    for (std::size_t i = 0; i < size; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "pupil%05zu.txt", i);
      fs::copy_file(pool[i % pool.size()], folder / name);
    }
    // Every program of the class runs on every variant of every task.
    const long runs = static_cast<long>(size * runs_per_program);
    const fs::path report = work / ("report." + format);
    Figures alone =
        GradeInChild({"grade", course, folder.string(), "--jobs", jobs,
                      "--format", format, "-o", report.string()});
    alone.runs = runs;
    Print(format.c_str(), size, alone);
    const fs::path evidence = work / ("evidence" + std::to_string(size));
    Figures kept = GradeInChild(
        {"grade", course, folder.string(), "--jobs", jobs, "--format", format,
         "-o", report.string(), "--evidence", evidence.string()});
    kept.runs = runs;
    Print((format + " with evidence").c_str(), size, kept);
    fs::remove_all(evidence);
    if (html) {
      const fs::path page = work / "report.html";
      Figures pictures =
          GradeInChild({"grade", course, folder.string(), "--jobs", jobs,
                        "--format", "html", "-o", page.string()});
      pictures.runs = runs;
      Print("html", size, pictures);
    }
  }
  fs::remove_all(work);
  return 0;
}
