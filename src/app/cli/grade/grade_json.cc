#include "cli/grade/grade_report.h"
#include "cli/json_line.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {
namespace {

// The version of the report's layout: it grows when a key changes its
// meaning or goes, not when one is added.
constexpr int kJsonReportVersion = 1;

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

// A pupil: the programs handed in, the tasks not handed in, the files not
// graded and the runs judged in the window.
nlohmann::ordered_json PupilJson(const GradeReport& report,
                                 const Pupil& pupil) {
  nlohmann::ordered_json programs = nlohmann::ordered_json::array();
  for (const std::size_t index : pupil.programs) {
    programs.push_back(report.grades[index].name);
  }
  nlohmann::ordered_json missing = nlohmann::ordered_json::array();
  if (report.roll.by_task) {
    for (const Task* task : report.tasks) {
      if (HandedInFor(report, pupil, *task).program == nullptr) {
        missing.push_back(task->id);
      }
    }
  }
  nlohmann::ordered_json not_graded = nlohmann::ordered_json::array();
  for (const NotGraded& file : pupil.not_graded) {
    not_graded.push_back({{"file", file.name}, {"reason", file.reason}});
  }
  nlohmann::ordered_json window_runs = nlohmann::ordered_json::object();
  for (const auto& [task, runs] : pupil.window_runs) window_runs[task] = runs;
  nlohmann::ordered_json entry = {
      {"pupil", pupil.name},
      {"programs", programs},
      {"not_handed_in", missing},
      {"not_graded", not_graded},
      {"window_runs",
       pupil.has_progress ? window_runs : nlohmann::ordered_json()}};
  // Only progress files that counted hints say how many.
  if (!pupil.window_hints.empty()) {
    nlohmann::ordered_json hints = nlohmann::ordered_json::object();
    for (const auto& [task, count] : pupil.window_hints) hints[task] = count;
    entry["window_hints"] = hints;
  }
  return entry;
}

}  // namespace

std::string GradeJson(const GradeReport& report) {
  // Written program by program, as JsonLine writes the whole, so that only
  // one program's tree is held beside the text.
  std::string text = "{" + JsonLine("version") + ":" +
                     JsonLine(kJsonReportVersion) + "," + JsonLine("lesson") +
                     ":" + JsonLine(report.lesson.title) + "," +
                     JsonLine("programs") + ":[";
  for (std::size_t p = 0; p < report.grades.size(); ++p) {
    const ProgramGrade& program = report.grades[p];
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
                      {"handed_in_for", program.task_id},
                      {"problem", program.problem},
                      {"tasks", tasks}});
  }
  nlohmann::ordered_json pupils = nlohmann::ordered_json::array();
  for (const Pupil& pupil : report.roll.pupils) {
    pupils.push_back(PupilJson(report, pupil));
  }
  return text + "]," + JsonLine("pupils") + ":" + JsonLine(pupils) + "}\n";
}

}  // namespace varnock::cli
