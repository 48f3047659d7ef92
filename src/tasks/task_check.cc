/*
 * Grades a task's own solution and its wrong programs in one GradeClass call, then turns each
 * grade into a check: the solution should pass and keep the rules, a wrong program should fail by
 * what it does. On request it also grades a program that leaves the car standing and collects
 * warnings about goals that are met or missed too narrowly. CheckTask lists the programs in a
 * fixed order and reads the grades back in that same order. The warning functions work from the
 * finished checks and add to one shared list.
 */
#include "tasks/task_check.h"

#include <algorithm>
#include <filesystem>

#include "base/translation.h"
#include "tasks/goal_kind.h"
#include "tasks/grading.h"
#include "tasks/verdict_words.h"

namespace varnock {
namespace {

// Near an edge: within a tenth of the room a goal leaves.
constexpr double kNearShare = 0.1;

// A program that leaves the car where it stands.
constexpr const char* kStandingStill = "10 REM \"VIDIZAV\"\n20 REM \"END\"\n";

// An unknown name falls back to the first setting, so the task must have at least one. The result
// refers into task and lives no longer than it.
const TaskSetting& SettingOf(const Task& task, const std::string& variant) {
  for (const TaskSetting& setting : task.variants) {
    if (setting.name == variant) return setting;
  }
  return task.variants.front();
}

// Gives 0 for a kind that has no measure of room, and for a negative room. The callers take 0 as
// nothing to compare with, so such a goal is neither thin nor nearly passed.
double RoomOf(const Goal& goal, const TaskSetting& setting) {
  const GoalKind& kind = KindOf(goal);
  return kind.room == nullptr ? 0 : std::max(0.0, kind.room(goal, setting));
}

// "goal 2 (face 180 degrees)".
std::string GoalName(std::size_t index, const Goal& goal) {
  return FillTemplate(Translate("Tasks", "goal {0} ({1})"),
                      {std::to_string(index + 1), GoalText(goal)});
}

SolutionCheck CheckSolution(const Task& task, const ProgramGrade& grade) {
  SolutionCheck check;
  check.path = grade.path;
  check.problem = grade.problem;
  check.unreadable = grade.unreadable;
  // With a problem there may be no task grade to look at, so the check goes back without goals
  // before tasks.front() is read.
  if (!grade.problem.empty()) return check;
  const TaskGrade& result = grade.tasks.front();
  check.rule_breaches = result.rule_breaches;
  for (const VariantRun& run : result.runs) {
    const TaskSetting& setting = SettingOf(task, run.variant);
    for (std::size_t i = 0; i < run.goals.size(); ++i) {
      SolutionGoalCheck goal;
      goal.variant = run.variant;
      goal.goal = i;
      // A pointer, not a copy: the goals that RunGoals gives must outlive the check.
      goal.judged = &RunGoals(task, run)[i];
      goal.result = run.goals[i];
      goal.room = RoomOf(*goal.judged, setting);
      // Written as not greater than 0, so that a margin that is not a number counts as none too.
      goal.no_margin = goal.result.passed && GoalNeedsMargin(*goal.judged) &&
                       !(goal.result.margin > 0);
      // With a room of 20 the limit is 2: a pass by 1.5 is thin, a pass by 2 is not. A goal
      // already marked no_margin is not marked thin as well.
      goal.thin = goal.result.passed && !goal.no_margin && goal.room > 0 &&
                  goal.result.margin < kNearShare * goal.room;
      check.goals.push_back(std::move(goal));
    }
  }
  return check;
}

// The first reason that applies decides: unreadable, another problem, a run that died, solved, and
// last a plain failure. Where no verdict is set, the one a new WrongCheck starts with stands.
WrongCheck CheckWrong(const ProgramGrade& grade) {
  WrongCheck check;
  check.path = grade.path;
  if (grade.unreadable) {
    check.verdict = WrongVerdict::kUnreadable;
    check.words = grade.problem;
    return check;
  }
  if (!grade.problem.empty()) {
    check.words = grade.problem;
    return check;
  }
  const TaskGrade& result = grade.tasks.front();
  // Set before the runs are looked at, so it is known even when one of them died.
  check.breaks_rule = !result.rule_breaches.empty();
  // A wrong program must fail on what it does, not because its run died.
  for (const VariantRun& run : result.runs) {
    if (!run.died) continue;
    check.verdict = WrongVerdict::kRunDied;
    check.died_variant = run.variant;
    check.words = run.not_run;
    return check;
  }
  // Gathered before the verdict, with the results copied, so that WarnOfNearPasses needs only the
  // check and the task.
  for (const VariantRun& run : result.runs) {
    for (std::size_t i = 0; i < run.goals.size(); ++i) {
      if (!run.goals[i].passed)
        check.failed.push_back({run.variant, i, run.goals[i]});
    }
  }
  if (result.solved) {
    check.verdict = WrongVerdict::kSolves;
    return check;
  }
  check.words = FirstProblem(result);
  return check;
}

void WarnOfThinMargins(const SolutionCheck& solution,
                       std::vector<CheckWarning>& warnings) {
  for (const SolutionGoalCheck& goal : solution.goals) {
    if (!goal.thin) continue;
    warnings.push_back(
        {CheckWarningKind::kThinMargin, goal.variant, goal.goal, true, "",
         FillTemplate(
             Translate("Tasks",
                       "the solution passes {0} by a margin of {1}, "
                       "less than a tenth of the room it leaves "
                       "({2})"),
             {GoalName(goal.goal, *goal.judged),
              PointsWords(goal.result.margin), PointsWords(goal.room)})});
  }
}

// A run of a wrong program that fails only by a little on every goal it
// fails, and keeps the rules: a small change would pass it.
void WarnOfNearPasses(const Task& task, const WrongCheck& wrong,
                      std::vector<CheckWarning>& warnings) {
  // A program that breaks a rule would still be turned down after a small change to its margins,
  // so its near misses do not matter.
  if (wrong.verdict != WrongVerdict::kFails || wrong.breaks_rule) return;
  const std::string name =
      std::filesystem::path(wrong.path).filename().string();
  for (const TaskSetting& setting : task.variants) {
    std::vector<const FailedGoal*> failed;
    for (const FailedGoal& goal : wrong.failed) {
      if (goal.variant == setting.name) failed.push_back(&goal);
    }
    // Nothing failed in this setting, so there is no miss to measure.
    if (failed.empty()) continue;
    std::string words;
    bool near = true;
    for (const FailedGoal* goal : failed) {
      const Goal& judged = setting.goals[goal->goal];
      const double room = RoomOf(judged, setting);
      // The margin is negated to give the size of the miss. With a room of 20, a miss by 1.5 is
      // near, but a second goal in the same setting missed by 5 clears near for the whole setting.
      near = near && room > 0 && -goal->result.margin < kNearShare * room;
      const std::string by =
          FillTemplate(Translate("Tasks", "{0} by {1} of its room of {2}"),
                       {GoalName(goal->goal, judged),
                        PointsWords(-goal->result.margin), PointsWords(room)});
      words = words.empty()
                  ? by
                  : FillTemplate(Translate("Tasks", "{0}, {1}"), {words, by});
    }
    if (!near) continue;
    warnings.push_back({CheckWarningKind::kNearlyPasses, setting.name,
                        failed.front()->goal, true, name,
                        FillTemplate(Translate("Tasks",
                                               "wrong program {0} fails only "
                                               "by a little, on {1}: a small "
                                               "change would pass it"),
                                     {name, words})});
  }
}

void WarnOfStandingStill(const Task& task, const ProgramGrade& still,
                         std::vector<CheckWarning>& warnings) {
  if (!still.problem.empty()) return;
  for (const VariantRun& run : still.tasks.front().runs) {
    // A run that did not take place says nothing about its goals.
    if (!run.not_run.empty()) continue;
    const std::vector<Goal>& goals = RunGoals(task, run);
    for (std::size_t i = 0; i < run.goals.size(); ++i) {
      const GoalKind& kind = KindOf(goals[i]);
      // Some goals may rightly be met at rest; a kind without needs_moving is treated as one of
      // them.
      if (!run.goals[i].passed || kind.needs_moving == nullptr ||
          !kind.needs_moving(goals[i])) {
        continue;
      }
      warnings.push_back(
          {CheckWarningKind::kMetStandingStill, run.variant, i, true, "",
           FillTemplate(
               Translate("Tasks", "a car standing still meets {0}: {1}"),
               {GoalName(i, goals[i]), run.goals[i].measured})});
    }
  }
}

}  // namespace

bool SolutionCheck::good() const {
  // An empty list of goals passes all_of, so the problem text has to be tested by itself.
  return problem.empty() && rule_breaches.empty() &&
         std::all_of(goals.begin(), goals.end(),
                     [](const SolutionGoalCheck& goal) { return goal.ok(); });
}

bool TaskCheck::good() const {
  // A task without a solution is judged by its wrong programs alone.
  return (!has_solution || solution.good()) &&
         std::all_of(wrong.begin(), wrong.end(),
                     [](const WrongCheck& check) { return check.good(); });
}

bool TaskCheck::unreadable() const {
  return (has_solution && solution.unreadable) ||
         std::any_of(wrong.begin(), wrong.end(), [](const WrongCheck& check) {
           return check.verdict == WrongVerdict::kUnreadable;
         });
}

TaskCheck CheckTask(const Lesson& lesson, const Task& task, int jobs,
                    bool warnings) {
  TaskCheck check;
  check.task = &task;
  check.has_solution = !task.solution.empty();
  // The order is the solution if there is one, the wrong programs, then the standing car. The
  // counter next below depends on it.
  std::vector<std::string> programs;
  if (check.has_solution) programs.push_back(task.solution);
  programs.insert(programs.end(), task.wrong.begin(), task.wrong.end());
  GradeOptions options;
  options.task_id = task.id;
  options.jobs = jobs;
  // Named inside the lesson's folder, where no voice clip is looked for.
  const std::string still =
      (std::filesystem::absolute(lesson.path).parent_path() /
       "standing still.txt")
          .string();
  if (warnings) {
    programs.push_back(still);
    // The program's text is handed over here under the same name that stands in the list.
    options.texts[still] = kStandingStill;
  }
  const std::vector<ProgramGrade> grades =
      GradeClass(lesson, programs, options);
  std::size_t next = 0;
  if (check.has_solution) check.solution = CheckSolution(task, grades[next++]);
  for (std::size_t w = 0; w < task.wrong.size(); ++w) {
    check.wrong.push_back(CheckWrong(grades[next++]));
  }
  if (!warnings) return check;
  // Without a solution this check has no goals from a grade, and the loop adds nothing.
  WarnOfThinMargins(check.solution, check.warnings);
  for (const WrongCheck& wrong : check.wrong) {
    WarnOfNearPasses(task, wrong, check.warnings);
  }
  // After the solution and the wrong programs, next stands at the grade of the standing car, which
  // was added only because warnings is set.
  WarnOfStandingStill(task, grades[next], check.warnings);
  // all_of is true for an empty list, so without the first test a task with no wrong programs
  // would get this warning.
  if (!check.wrong.empty() &&
      std::all_of(check.wrong.begin(), check.wrong.end(),
                  [](const WrongCheck& wrong) {
                    return wrong.verdict == WrongVerdict::kSolves;
                  })) {
    check.warnings.push_back(
        {CheckWarningKind::kEveryWrongSolves, "", 0, false, "",
         Translate("Tasks",
                   "every wrong program solves the task: its goals do not "
                   "tell them from the solution")});
  }
  return check;
}

}  // namespace varnock
