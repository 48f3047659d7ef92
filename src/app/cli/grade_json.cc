#include "cli/grade_report.h"
#include "cli/json_line.h"

namespace varnock::cli {
namespace {

nlohmann::ordered_json RunJson(const Task& task, const VariantRun& run) {
  nlohmann::ordered_json goals = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < run.goals.size(); ++i) {
    const GoalResult& goal = run.goals[i];
    goals.push_back({{"goal", GoalText(task.goals[i])},
                     {"passed", goal.passed},
                     {"measured", goal.measured},
                     {"margin", goal.margin},
                     {"tick", goal.tick},
                     {"line", goal.line}});
  }
  return {{"variant", run.variant}, {"solved", run.solved},
          {"points", run.points},   {"ticks", run.ticks},
          {"ended", run.ended},     {"not_run", run.not_run},
          {"goals", goals}};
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
        runs.push_back(RunJson(*task.task, run));
      tasks.push_back({{"task", task.task->id},
                       {"solved", task.solved},
                       {"points", task.points},
                       {"max_points", task.max_points},
                       {"variants_passed", task.variants_passed},
                       {"ticks", task.ticks},
                       {"rule_breaches", task.rule_breaches},
                       {"variants", runs}});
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
