#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tasks/goal_result.h"
#include "tasks/task.h"

namespace varnock {

/// One goal of one run of a task's solution, as its check judges it.
struct SolutionGoalCheck {
  /// The run's variant; "" for a task without variants.
  std::string variant;
  /// The goal's index among the task's goals.
  std::size_t goal = 0;
  /// The goal as the variant judges it; valid while the task is.
  const Goal* judged = nullptr;
  GoalResult result;
  /// Passed, but a goal that must pass with a margin had none.
  bool no_margin = false;
  /// Passed and with a margin, but less than a tenth of the room the goal
  /// leaves (GoalKind::room): another start or build could tip it over.
  bool thin = false;
  /// The room the goal leaves, in its margin's unit; 0 when it has none.
  double room = 0;

  /// Passed with a margin where one is needed.
  bool ok() const { return result.passed && !no_margin; }
};

/// How a task's solution did.
struct SolutionCheck {
  std::string path;
  /// Why it did not run at all (it cannot be read, or `check` finds an
  /// error); "" when it ran.
  std::string problem;
  bool unreadable = false;
  std::vector<std::string> rule_breaches;
  /// Each run's goals, run by run in the task's order of variants.
  std::vector<SolutionGoalCheck> goals;

  /// It passed every goal of every run with the margins needed.
  bool good() const;
};

/// What became of a wrong program.
enum class WrongVerdict {
  kFails,       ///< it fails, as it should
  kUnreadable,  ///< it cannot be read
  kRunDied,     ///< a run's process died, which proves nothing
  kSolves,      ///< it solves the task
};

/// A goal a wrong program's run failed.
struct FailedGoal {
  std::string variant;
  std::size_t goal = 0;
  GoalResult result;
};

/// How a task's wrong program did.
struct WrongCheck {
  std::string path;
  WrongVerdict verdict = WrongVerdict::kFails;
  /// What it fails on in words (the first problem, as grading says it),
  /// why it could not be read, or why its run died.
  std::string words;
  /// The variant whose run died; "" otherwise.
  std::string died_variant;
  /// Every goal it failed, run by run; empty when it did not run.
  std::vector<FailedGoal> failed;
  /// Broke a rule of the task, which fails it whatever it does.
  bool breaks_rule = false;

  bool good() const { return verdict == WrongVerdict::kFails; }
};

/// What a check of a task warns of: nothing is wrong yet, but the task may
/// not judge as the teacher means.
enum class CheckWarningKind {
  /// The solution passes a goal by less than a tenth of its room.
  kThinMargin,
  /// A wrong program fails a run only by less than a tenth of each failed
  /// goal's room, so that a small change would pass it.
  kNearlyPasses,
  /// A car standing still meets a goal that asks the car to move.
  kMetStandingStill,
  /// Every wrong program solves the task.
  kEveryWrongSolves,
};

/// One warning of a task's check.
struct CheckWarning {
  CheckWarningKind kind = CheckWarningKind::kThinMargin;
  /// The variant it concerns; "" for the task's only run, or for all.
  std::string variant;
  /// The goal's index among the task's goals; none for the whole task.
  std::size_t goal = 0;
  bool has_goal = false;
  /// The file name of the wrong program it concerns; "" for none.
  std::string program;
  /// The warning in words: "the solution passes goal 1 (Face down the
  /// arena) by a margin of 0.4, less than a tenth of the room it leaves
  /// (15)".
  std::string words;
};

/// A task checked: its solution must pass every goal of every variant with
/// the margins needed, each wrong program must fail.
struct TaskCheck {
  const Task* task = nullptr;
  /// Whether the task names a solution.
  bool has_solution = false;
  SolutionCheck solution;
  std::vector<WrongCheck> wrong;
  /// Only when asked for.
  std::vector<CheckWarning> warnings;

  /// The solution passed as it must and every wrong program failed.
  bool good() const;
  /// A program of the check could not be read.
  bool unreadable() const;
};

/// Checks task of lesson: runs its solution and its wrong programs as
/// grading does, on jobs processes (call it while the process has one
/// thread). With warnings, a car standing still is run as well, and the
/// check says where the task is near an edge. Throws TaskRunError when an
/// arena file cannot be read.
TaskCheck CheckTask(const Lesson& lesson, const Task& task, int jobs,
                    bool warnings);

}  // namespace varnock
