#include "tasks/grading.h"

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>

#include "base/files.h"
#include "base/translation.h"
#include "interpreter/program_text.h"
#include "tasks/program_rules.h"
#include "tasks/run_codec.h"
#include "tasks/task_file.h"
#include "tasks/task_run.h"
#include "tasks/task_watch.h"
#include "tasks/verdict_words.h"
#include "tasks/worker_processes.h"

namespace varnock {
namespace {

// A worker takes and frees the same large buffers on every run (the arena's
// floor, the floor at the start, the run's bytes): glibc would give them
// back to the kernel each time, to fault them in again on the next run.
void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

// A program read and checked, ready to run.
struct LoadedProgram {
  std::vector<std::string> lines;
  std::filesystem::path folder;
};

LoadedProgram LoadProgram(ProgramGrade& grade, const GradeOptions& options) {
  LoadedProgram program;
  if (const auto refused = options.refused.find(grade.path);
      refused != options.refused.end()) {
    grade.problem = refused->second;
    grade.unreadable = true;
    return program;
  }
  std::string text;
  if (const auto given = options.texts.find(grade.path);
      given != options.texts.end()) {
    text = given->second;
  } else {
    try {
      text = ReadFileBytes(grade.path, kMaxProgramFileBytes);
    } catch (const FileError& e) {
      grade.problem = e.what();
      grade.unreadable = true;
      return program;
    }
  }
  program.lines = SplitProgramText(text);
  program.folder = std::filesystem::absolute(grade.path).parent_path();
  grade.problem = FirstCheckError(program.lines);
  return program;
}

// One run to make: a program, a task and a variant, with its place in the
// results.
struct RunJob {
  std::size_t program = 0;
  std::size_t task = 0;
  std::size_t variant = 0;
};

// A run that gave no verdicts: every goal fails with the reason.
VariantRun FailedRun(const Task& task, const TaskSetting& setting,
                     const std::string& reason) {
  VariantRun run;
  run.variant = setting.name;
  run.not_run = reason;
  for (std::size_t i = 0; i < task.goals.size(); ++i) {
    // One entry per goal in the task's order, because FirstProblem matches results to goals by
    // index. The line -1 means that no program line is to blame.
    run.goals.push_back({false, reason, 0, 0, -1});
  }
  return run;
}

void Summarise(TaskGrade& grade) {
  const Task& task = *grade.task;
  for (const Goal& goal : task.goals) grade.max_points += goal.points;
  grade.solved = grade.rule_breaches.empty();
  double points = 0;
  for (VariantRun& run : grade.runs) {
    // A broken rule fails every run of the task, so that each report says
    // the same of each run.
    if (!grade.rule_breaches.empty()) {
      run.solved = false;
      run.points = 0;
    }
    grade.ticks += run.ticks;
    if (run.solved) ++grade.variants_passed;
    grade.solved = grade.solved && run.solved;
    points += run.points;
  }
  grade.points = grade.rule_breaches.empty() && !grade.runs.empty()
                     ? points / static_cast<double>(grade.runs.size())
                     : 0;
}

// The tasks a program is graded against, in the lesson's order.
std::vector<const Task*> TasksOf(const Lesson& lesson,
                                 const std::string& task_id) {
  std::vector<const Task*> tasks;
  for (const Task& task : lesson.tasks) {
    if (task_id.empty() || task.id == task_id) tasks.push_back(&task);
  }
  if (tasks.empty()) {
    throw TaskFileError(lesson.path + ": no task '" + task_id + "'");
  }
  return tasks;
}

}  // namespace

std::vector<ProgramGrade> GradeClass(const Lesson& lesson,
                                     const std::vector<std::string>& programs,
                                     const GradeOptions& options) {
  std::vector<Submission> submissions;
  for (const std::string& path : programs) {
    submissions.push_back(
        {path, std::filesystem::path(path).filename().string(), ""});
  }
  return GradeClass(lesson, submissions, options);
}

std::vector<ProgramGrade> GradeClass(const Lesson& lesson,
                                     const std::vector<Submission>& programs,
                                     const GradeOptions& options) {
  const std::vector<const Task*> every_task = TasksOf(lesson, options.task_id);

  std::vector<ProgramGrade> grades(programs.size());
  std::vector<LoadedProgram> loaded(programs.size());
  std::vector<RunJob> jobs;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    ProgramGrade& grade = grades[p];
    grade.path = programs[p].path;
    grade.name = programs[p].name;
    grade.task_id = programs[p].task_id;
    const std::vector<const Task*> tasks =
        grade.task_id.empty() ? every_task : TasksOf(lesson, grade.task_id);
    loaded[p] = LoadProgram(grade, options);
    if (!grade.problem.empty()) continue;
    for (std::size_t t = 0; t < tasks.size(); ++t) {
      TaskGrade task_grade;
      task_grade.task = tasks[t];
      task_grade.rule_breaches =
          CheckProgramRules(tasks[t]->rules, loaded[p].lines);
      task_grade.runs.resize(tasks[t]->variants.size());
      grade.tasks.push_back(std::move(task_grade));
      for (std::size_t v = 0; v < tasks[t]->variants.size(); ++v) {
        jobs.push_back({p, t, v});
      }
    }
  }
  // The runs that may last longest go first, so that no worker is left
  // with one at the end while the others wait; each run still lands in
  // its own slot.
  const auto tick_limit = [&](const RunJob& job) {
    return grades[job.program]
        .tasks[job.task]
        .task->variants[job.variant]
        .tick_limit;
  };
  std::stable_sort(jobs.begin(), jobs.end(),
                   [&](const RunJob& a, const RunJob& b) {
                     return tick_limit(a) > tick_limit(b);
                   });

  // The arenas of the tasks run are read here, once, so that the workers
  // run on plain data and never reach Qt's image code, which can leave a
  // forked process waiting on threads it does not have.
  std::map<const Task*, std::vector<TaskArena>> arenas;
  for (const RunJob& job : jobs) {
    const Task* task = grades[job.program].tasks[job.task].task;
    if (arenas.contains(task)) continue;
    std::vector<TaskArena>& read = arenas[task];
    for (const TaskSetting& setting : task->variants) {
      read.push_back(LoadTaskArena(setting));
    }
  }
  // Each worker makes its runner with its first job and keeps it for the
  // rest: the parent never runs one.
  std::optional<VariantRunner> runner;
  const auto run_job = [&](std::size_t i) {
    const RunJob& job = jobs[i];
    const TaskGrade& grade = grades[job.program].tasks[job.task];
    if (!runner) {
      KeepFreedMemory();
      runner.emplace();
    }
    VariantRun run = runner->Run(*grade.task, grade.task->variants[job.variant],
                                 arenas.at(grade.task)[job.variant],
                                 loaded[job.program].lines,
                                 loaded[job.program].folder, options.keep);
    if (!options.keep.picture) {
      run.path.clear();
      run.walls.clear();
    }
    return EncodeVariantRun(run);
  };
  WorkerLimits limits;
  for (const RunJob& job : jobs) {
    const TaskSetting& setting =
        grades[job.program].tasks[job.task].task->variants[job.variant];
    limits.job_seconds.push_back(kRunBaseSeconds +
                                 kRunSecondsPerTick *
                                     static_cast<double>(setting.tick_limit));
  }
  // What on_run threw, carried past the workers' machinery.
  struct OnRunThrew {};
  std::exception_ptr on_run_error;
  // Every run lands in its own slot, so the results and their order are the
  // same for any number of workers.
  const auto run_done = [&](std::size_t i, JobOutcome outcome) {
    const RunJob& job = jobs[i];
    TaskGrade& task_grade = grades[job.program].tasks[job.task];
    const Task& task = *task_grade.task;
    const TaskSetting& setting = task.variants[job.variant];
    VariantRun& run = task_grade.runs[job.variant];
    if (outcome.died.empty()) {
      std::string_view bytes = outcome.bytes;
      run = DecodeVariantRun(bytes);
    } else {
      run = FailedRun(
          task, setting,
          FillTemplate(
              Translate("Tasks", "the run failed: its grading process {0}"),
              {outcome.died}));
      run.died = true;
    }
    if (options.on_run) {
      try {
        options.on_run({grades[job.program], task, setting, run});
      } catch (...) {
        on_run_error = std::current_exception();
        throw OnRunThrew{};
      }
    }
    // Assigned afresh: `= {}` would keep what they hold.
    run.path = std::vector<TaskPoint>();
    run.walls = std::vector<ArenaWall>();
    run.floor = std::vector<uint8_t>();
    run.printed = std::vector<std::string>();
  };
  try {
    RunInWorkerProcesses(jobs.size(), options.jobs, run_job, run_done, limits);
  } catch (const OnRunThrew&) {
    std::rethrow_exception(on_run_error);
  } catch (const std::runtime_error& e) {
    throw TaskRunError(e.what());
  }
  for (ProgramGrade& grade : grades) {
    for (TaskGrade& task_grade : grade.tasks) Summarise(task_grade);
  }
  return grades;
}

const std::vector<Goal>& RunGoals(const Task& task, const VariantRun& run) {
  for (const TaskSetting& setting : task.variants) {
    if (setting.name == run.variant) return setting.goals;
  }
  return task.goals;
}

std::vector<std::string> RunFailures(const Task& task, const VariantRun& run) {
  // A run that did not run, or whose process died, has no goal judged.
  if (!run.not_run.empty()) return {run.not_run};
  const std::vector<Goal>& goals = RunGoals(task, run);
  std::vector<std::string> failures;
  for (std::size_t i = 0; i < run.goals.size(); ++i) {
    if (run.goals[i].passed) continue;
    failures.push_back(GoalFailureSentence(goals[i], run.goals[i]));
  }
  return failures;
}

std::string RunProblem(const TaskGrade& grade, const VariantRun& run) {
  if (!grade.rule_breaches.empty()) return grade.rule_breaches.front();
  const std::vector<std::string> failures = RunFailures(*grade.task, run);
  return failures.empty() ? "" : failures.front();
}

std::string FirstProblem(const TaskGrade& grade) {
  if (!grade.rule_breaches.empty()) return grade.rule_breaches.front();
  for (const VariantRun& run : grade.runs) {
    const std::string problem = RunProblem(grade, run);
    if (problem.empty()) continue;
    return run.variant.empty()
               ? problem
               : FillTemplate(Translate("Tasks", "variant '{0}': {1}"),
                              {run.variant, problem});
  }
  return "";
}

}  // namespace varnock
