/*
 * Writes a CSV table with one row per pupil: the points for each task, their sum and the number
 * solved, then optional columns from the progress files. Which optional columns appear is settled
 * over the whole class before the header is written, and each row repeats the same conditions so
 * that its cells stay under their headings.
 */
#include "cli/grade/grade_report.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {

std::string GradeGradebook(const GradeReport& report) {
  bool window_runs = false;
  bool window_hints = false;
  // One pupil with a progress file is enough for the run columns, while the hint columns need a
  // pupil with an entry for hints.
  for (const Pupil& pupil : report.roll.pupils) {
    window_runs = window_runs || pupil.has_progress;
    window_hints = window_hints || !pupil.window_hints.empty();
  }
  std::vector<std::string> header = {"pupil"};
  for (const Task* task : report.tasks) header.push_back(task->id);
  header.insert(header.end(), {"points", "solved"});
  // The runs the pupils judged in the window come after the grades, so that
  // a gradebook takes the columns it knows.
  if (window_runs) {
    for (const Task* task : report.tasks) {
      header.push_back(task->id + " runs in the window");
    }
  }
  if (window_hints) {
    for (const Task* task : report.tasks) {
      header.push_back(task->id + " hints in the window");
    }
  }
  std::string text = CsvRow(header);
  for (const Pupil& pupil : report.roll.pupils) {
    std::vector<std::string> row = {pupil.name};
    double points = 0;
    int solved = 0;
    for (const Task* task : report.tasks) {
      const HandedIn handed_in = HandedInFor(report, pupil, *task);
      // An empty cell means not handed in; a program that has no grade for the task gets 0 points
      // instead.
      if (handed_in.program == nullptr) {
        row.emplace_back();
        continue;
      }
      const double task_points =
          handed_in.task == nullptr ? 0 : handed_in.task->points;
      if (handed_in.task != nullptr && handed_in.task->solved) ++solved;
      points += task_points;
      row.push_back(PointsWords(task_points));
    }
    row.push_back(PointsWords(points));
    row.push_back(std::to_string(solved));
    for (const Task* task : report.tasks) {
      if (!window_runs) break;
      const auto runs = pupil.window_runs.find(task->id);
      row.push_back(
          runs == pupil.window_runs.end() ? "" : std::to_string(runs->second));
    }
    for (const Task* task : report.tasks) {
      if (!window_hints) break;
      // A task run in the window without a hint had none.
      const auto hints = pupil.window_hints.find(task->id);
      // An entry of 2 hints gives "2", runs without a hints entry give "0", and neither leaves the
      // cell empty.
      row.push_back(hints != pupil.window_hints.end()
                        ? std::to_string(hints->second)
                    : pupil.window_runs.contains(task->id) ? "0"
                                                           : "");
    }
    text += CsvRow(row);
  }
  return text;
}

}  // namespace varnock::cli
