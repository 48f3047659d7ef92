#include "cli/grade_report.h"
#include "cli/json_line.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {
namespace {

// A run's numbers, and the sentences every report gives for what failed:
// the run's problem, and each failed goal's ("" for a goal that passed or
// was not judged).
nlohmann::ordered_json RunJson(const TaskGrade& task, const VariantRun& run) {
  nlohmann::ordered_json goals = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < run.goals.size(); ++i) {
    const Goal& goal = RunGoals(*task.task, run)[i];
    const GoalResult& result = run.goals[i];
    const bool judged_failed = !result.passed && run.not_run.empty();
    goals.push_back(
        {{"goal", GoalText(goal)},
         {"passed", result.passed},
         {"measured", result.measured},
         {"margin", result.margin},
         {"tick", result.tick},
         {"line", result.program_line},
         {"seconds", TickSeconds(result.tick)},
         {"sentence",
          judged_failed ? GoalFailureSentence(goal, result) : std::string()}});
  }
  return {{"variant", run.variant}, {"solved", run.solved},
          {"points", run.points},   {"ticks", run.ticks},
          {"ended", run.ended},     {"not_run", run.not_run},
          {"goals", goals},         {"problem", RunProblem(task, run)}};
}

}  // namespace

std::string GradeJson(const Lesson& lesson,
                      const std::vector<ProgramGrade>& grades) {
  // Written program by program, as JsonLine writes the whole, so that only
  // one program's tree is held beside the text.
  std::string text = "{" + JsonLine("lesson") + ":" + JsonLine(lesson.title) +
                     "," + JsonLine("programs") + ":[";
  for (std::size_t p = 0; p < grades.size(); ++p) {
    const ProgramGrade& program = grades[p];
    nlohmann::ordered_json tasks = nlohmann::ordered_json::array();
    for (const TaskGrade& task : program.tasks) {
      nlohmann::ordered_json runs = nlohmann::ordered_json::array();
      for (const VariantRun& run : task.runs)
        runs.push_back(RunJson(task, run));
      tasks.push_back({{"task", task.task->id},
                       {"solved", task.solved},
                       {"points", task.points},
                       {"max_points", task.max_points},
                       {"variants_passed", task.variants_passed},
                       {"ticks", task.ticks},
                       {"rule_breaches", task.rule_breaches},
                       {"variants", runs},
                       {"first_problem", FirstProblem(task)}});
    }
    if (p > 0) text += ',';
    text += JsonLine({{"program", program.name},
                      {"path", program.path},
                      {"problem", program.problem},
                      {"tasks", tasks}});
  }
  return text + "]}\n";
}

}  // namespace varnock::cli
