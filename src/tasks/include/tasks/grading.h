#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tasks/goal_kinds.h"
#include "tasks/task.h"
#include "tasks/task_run.h"

namespace varnock {

/// One program's result on one task: a run per variant.
struct TaskGrade {
  const Task* task = nullptr;
  /// Where the program breaks the task's rules; a breach leaves the task
  /// unsolved and scores 0 points, though its runs are still judged.
  std::vector<std::string> rule_breaches;
  /// One run per variant of the task, in its order; with a broken rule,
  /// none is solved and none scores.
  std::vector<VariantRun> runs;
  bool solved = false;
  /// Points averaged over the variants, out of max_points.
  double points = 0;
  double max_points = 0;
  int variants_passed = 0;
  /// Ticks run, summed over all variants.
  int64_t ticks = 0;
};

/// One program's results on the lesson.
struct ProgramGrade {
  /// The path as given, and its name in reports (Submission::name).
  std::string path;
  std::string name;
  /// The task it was handed in for; "" when graded against every task.
  std::string task_id;
  /// Why it was not run: it cannot be read ("cannot read ..."), or `check`
  /// finds an error ("line 40:12: ..."); "" when it ran.
  std::string problem;
  /// Whether the problem is that the file cannot be read.
  bool unreadable = false;
  /// One per task graded, in the lesson's order; empty with a problem.
  std::vector<TaskGrade> tasks;
};

/// One run as it comes back to the grading process.
struct ArrivedRun {
  const ProgramGrade& program;
  const Task& task;
  const TaskSetting& setting;
  VariantRun& run;
};

/// A program to grade, and what it is graded against.
struct Submission {
  /// The file to read.
  std::string path;
  /// Its name in reports, told apart from every other's.
  std::string name;
  /// The one task it was handed in for; "" for every task of the lesson,
  /// or GradeOptions::task_id.
  std::string task_id;
};

struct GradeOptions {
  /// Grade this task only; "" for every task.
  std::string task_id;
  /// Processes to run on; the results do not depend on it.
  int jobs = 1;
  /// What the workers send back beyond the verdicts.
  RunKeep keep;
  /// Called in this process with each run as soon as its worker sends it,
  /// in no fixed order; run.died tells a run whose worker died. It may take
  /// what it needs (the trace, say) and set the run's picture. The results
  /// keep the rest but the run's path, walls and floor, which are let go
  /// after the call, so that what a class's grading holds does not grow
  /// with the runs' ticks.
  std::function<void(const ArrivedRun&)> on_run;
  /// Programs not to read, by their path as given, each with the reason
  /// that becomes its problem ("cannot read ...").
  std::map<std::string, std::string> refused;
  /// Programs given by their text instead of read, by the path as given,
  /// which names them and whose folder holds their voice clips.
  std::map<std::string, std::string> texts;
};

/// Processor time any run may take, in seconds, and what each of its ticks
/// adds: a tick takes about 20 µs, and a few hundred times that in an arena
/// crowded with walls, so only a run that hangs or a goal that costs beyond
/// reason reaches the limit.
inline constexpr double kRunBaseSeconds = 10;
inline constexpr double kRunSecondsPerTick = 0.002;

/// Runs every program against every task (or the one named) and variant of
/// the lesson, in options.jobs worker processes, and returns the results in
/// the order of programs. The arenas are read here, before the workers
/// start, and the workers take them as they are; they use no Qt at all.
/// Call it while the process runs no threads but, maybe, the one of its Qt
/// image work (simulation/qt_image_work.h). A run that uses more processor
/// time than kRunBaseSeconds plus kRunSecondsPerTick for each tick of its
/// limit, or whose process stands still, fails saying so. Throws
/// TaskRunError when an arena file of the lesson cannot be read, and
/// TaskFileError when options.task_id or a program's task_id names no task;
/// what on_run throws passes on, the workers stopped.
std::vector<ProgramGrade> GradeClass(
    const Lesson& lesson, const std::vector<Submission>& programs,
    const GradeOptions& options);

/// GradeClass of programs named by their file names, each against every
/// task (or options.task_id).
std::vector<ProgramGrade> GradeClass(const Lesson& lesson,
                                     const std::vector<std::string>& programs,
                                     const GradeOptions& options);

/// The goals as the run's variant judges them, with its values.
const std::vector<Goal>& RunGoals(const Task& task, const VariantRun& run);

/// What failed in one run of a task, a sentence each: why the run did not
/// run, or else each failed goal's sentence (GoalFailureSentence); empty
/// when every goal passed. The task's broken rules are not among them.
std::vector<std::string> RunFailures(const Task& task, const VariantRun& run);

/// The first problem of one run of a task's grade: a broken rule, or the
/// first of RunFailures; "" when nothing failed.
std::string RunProblem(const TaskGrade& grade, const VariantRun& run);

/// The first problem of a task's grade: a broken rule, or the first failed
/// run's problem after its variant ("variant 'left': ..."); "" when it was
/// solved.
std::string FirstProblem(const TaskGrade& grade);

}  // namespace varnock
