// Task files as a teacher, a slip or an attacker may write them: the text is
// read into a lesson as `grade` and `task check` read one, and each task is
// then checked as `task check` checks it, on a small solution that drives,
// turns, draws, prints, lights the LEDs and plays: its rules, a run of every
// variant judged goal by goal, and the words of every goal and problem.
//
// The lesson stands where the course stands, so that the course's arenas
// and pictures are found. Runs are cut to kTicks ticks and an input to
// kMaxRuns runs, so that an input costs milliseconds. Besides a crash, it
// fails when task check would judge one task's runs by another's goals (an
// id that does not name its task alone), when a run has not one verdict per
// goal, or when a run does not come back whole from the bytes that carry it
// between processes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/program_text.h"
#include "tasks/grading.h"
#include "tasks/program_rules.h"
#include "tasks/run_codec.h"
#include "tasks/task_file.h"
#include "tasks/task_run.h"

namespace {

constexpr int64_t kTicks = 150;
constexpr std::size_t kMaxRuns = 8;

constexpr std::string_view kSolution =
    "10 REM \"VIDIZAV\"\n"
    "20 REM \"PD\"\n"
    "30 REM \"FOR I = 1 TO 3\"\n"
    "40 REM \"PRINT I\"\n"
    "50 REM \"FD 30\"\n"
    "60 REM \"RT 20\"\n"
    "70 REM \"NEXT I\"\n"
    "80 REM \"LED 5\"\n"
    "90 REM \"PLAY 1333\"\n"
    "100 REM \"K = 4\"\n"
    "110 REM \"END\"\n";

[[noreturn]] void Fault(const varnock::Task& task, const char* what) {
  std::fprintf(stderr, "task '%s': %s\n", task.id.c_str(), what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnock;
  static const std::filesystem::path kCourse =
      std::filesystem::path(VARNOCK_SOURCE_DIR) / "examples/tasks/course.toml";
  static const std::vector<std::string> solution = SplitProgramText(kSolution);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Lesson lesson;
  try {
    lesson = ParseLesson(text, kCourse.string());
  } catch (const TaskFileError&) {
    return 0;
  }
  std::size_t runs = 0;
  for (const Task& task : lesson.tasks) {
    // task check and --task pick a task by its id.
    if (task.id.empty() ||
        std::count_if(lesson.tasks.begin(), lesson.tasks.end(),
                      [&](const Task& other) { return other.id == task.id; }) !=
            1) {
      Fault(task, "its id does not name it alone");
    }
    TaskGrade grade;
    grade.task = &task;
    grade.rule_breaches = CheckProgramRules(task.rules, solution);
    for (const TaskSetting& variant : task.variants) {
      if (runs++ == kMaxRuns) break;
      TaskSetting cut = variant;
      cut.tick_limit = std::min(cut.tick_limit, kTicks);
      VariantRun run;
      try {
        run = RunVariant(task, cut, solution, kCourse.parent_path(),
                         RunKeep{.trace = true, .picture = true});
      } catch (const TaskRunError&) {
        continue;
      }
      if (run.goals.size() != task.goals.size()) {
        Fault(task, "a run without one verdict per goal");
      }
      const std::string bytes = EncodeVariantRun(run);
      std::string_view rest = bytes;
      if (EncodeVariantRun(DecodeVariantRun(rest)) != bytes || !rest.empty()) {
        Fault(task, "a run that does not come back whole from its bytes");
      }
      grade.runs.push_back(std::move(run));
    }
    for (const Goal& goal : task.goals) GoalText(goal);
    FirstProblem(grade);
  }
  return 0;
}
