/*
 * Builds one HTML page with a table of programs against tasks. GradeHtml takes the columns from
 * the first program that has graded tasks, then writes a row per program: TotalCell sums it up,
 * and TaskCell adds a cell per task with a RunFigure for each run. Pictures and styles are
 * embedded, so the page needs no other files. Names and messages from the lesson and the programs
 * go through MarkupText before they enter the markup.
 */
#include <QByteArray>

#include "cli/grade_report.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {
namespace {

// The pass and FAIL selectors have to match the words Verdict returns, including their case, since
// Badge uses those words as class names.
constexpr const char* kStyle = R"(body{font-family:sans-serif;margin:1em}
table{border-collapse:collapse}
th,td{border:1px solid #bbb;padding:4px;vertical-align:top;text-align:left}
th.program{white-space:nowrap}
.pass{color:#fff;background:#2a8a2a;padding:0 4px;border-radius:3px}
.FAIL{color:#fff;background:#c0282d;padding:0 4px;border-radius:3px}
figure{display:inline-block;margin:2px;font-size:smaller;max-width:260px}
figure img{display:block;border:1px solid #888}
ul{margin:2px 0 0 1em;padding:0;font-size:smaller}
)";

std::string Badge(bool passed) {
  const std::string verdict = Verdict(passed);
  return "<span class=\"" + verdict + "\">" + verdict + "</span>";
}

// A run's picture and what failed in it.
std::string RunFigure(const TaskGrade& task, const VariantRun& run) {
  std::string html = "<figure>";
  if (!run.picture_png.empty()) {
    // The PNG bytes are embedded as a base64 data URI. Base64 uses only letters, digits, "+", "/"
    // and "=", so the result can stand in the attribute without escaping.
    const QByteArray png(run.picture_png.data(),
                         static_cast<qsizetype>(run.picture_png.size()));
    html += "<img alt=\"arena of " +
            MarkupText(task.task->id + " " + VariantName(run)) +
            "\" width=\"256\" height=\"256\" src=\"data:image/png;base64," +
            png.toBase64().toStdString() + "\"/>";
  }
  html += "<figcaption>" + Badge(run.solved) + " " +
          (run.variant.empty() ? "" : MarkupText(run.variant) + ", ") +
          std::to_string(run.ticks) + " ticks";
  // The rules broken are listed once for the task, above its runs.
  std::string failures;
  // The items are collected first so that a run without failures leaves no empty list behind.
  for (const std::string& failure : RunFailures(*task.task, run)) {
    failures += "<li>" + MarkupText(failure) + "</li>";
  }
  if (!failures.empty()) html += "<ul>" + failures + "</ul>";
  return html + "</figcaption></figure>";
}

// The counts sit beside the badge so that partial success shows: two of three passed variants read
// "2/3 variants" even when the task as a whole is FAIL.
std::string TaskCell(const TaskGrade& task) {
  std::string html = "<td>" + Badge(task.solved) + " " +
                     PointsWords(task.points) + "/" +
                     PointsWords(task.max_points) + " points, " +
                     std::to_string(task.variants_passed) + "/" +
                     std::to_string(task.runs.size()) + " variants";
  if (!task.rule_breaches.empty()) {
    html += "<ul>";
    for (const std::string& breach : task.rule_breaches) {
      html += "<li>" + MarkupText(breach) + "</li>";
    }
    html += "</ul>";
  }
  html += "<br/>";
  for (const VariantRun& run : task.runs) html += RunFigure(task, run);
  return html + "</td>";
}

// How many tasks the program solved, and its points.
std::string TotalCell(const ProgramGrade& program, std::size_t tasks) {
  // The number of tasks comes from the table's columns, not from the program, so a program with no
  // graded tasks still reads "0/4" in a table of four. Its maximum points are summed from its own
  // grades and so read 0.
  std::size_t solved = 0;
  double points = 0;
  double max_points = 0;
  for (const TaskGrade& task : program.tasks) {
    if (task.solved) ++solved;
    points += task.points;
    max_points += task.max_points;
  }
  return "<td>" + std::to_string(solved) + "/" + std::to_string(tasks) +
         "<br/>" + PointsWords(points) + "/" + PointsWords(max_points) +
         " points</td>";
}

}  // namespace

std::string GradeHtml(const Lesson& lesson,
                      const std::vector<ProgramGrade>& grades) {
  std::vector<const Task*> tasks;
  // A program without grades cannot supply the columns, so the search goes on to the first that
  // can. Cells are later written in each program's own task order without matching ids, so every
  // graded program must have the same tasks in the same order.
  for (const ProgramGrade& program : grades) {
    if (program.tasks.empty()) continue;
    for (const TaskGrade& task : program.tasks) tasks.push_back(task.task);
    break;
  }
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
      "<title>" +
      MarkupText(lesson.title) + "</title>\n<style>\n" + kStyle +
      "</style>\n</head>\n<body>\n<h1>" + MarkupText(lesson.title) + "</h1>\n";
  html +=
      "<p>Each picture shows the arena after a run as the window shows the "
      "task: zones to reach in blue, zones to keep out of striped red, "
      "checkpoints green once passed, lines to draw dashed in violet, the "
      "pen's ink, walls in brown, the start as an arrow and the car's path "
      "from the green dot to the red one.</p>\n<table>\n<tr><th>Program</th>"
      "<th>Solved</th>";
  for (const Task* task : tasks) {
    // The task's full text becomes the tooltip of its heading. MarkupText also escapes quotes and
    // line breaks, which keeps a text of several lines inside the attribute.
    html += "<th title=\"" + MarkupText(task->text) + "\">" +
            MarkupText(task->title) + "<br/><code>" + MarkupText(task->id) +
            "</code></th>";
  }
  html += "</tr>\n";
  for (const ProgramGrade& program : grades) {
    html += "<tr><th class=\"program\">" + MarkupText(program.name) + "</th>" +
            TotalCell(program, tasks.size());
    if (!program.problem.empty()) {
      // The message spans all task columns. If no program was graded there are none, and the
      // minimum of 1 keeps the span from becoming 0.
      html += "<td colspan=\"" +
              std::to_string(std::max<std::size_t>(1, tasks.size())) + "\">" +
              Badge(false) + " " + MarkupText(program.problem) + "</td>";
    }
    for (const TaskGrade& task : program.tasks) html += TaskCell(task);
    html += "</tr>\n";
  }
  return html + "</table>\n</body>\n</html>\n";
}

}  // namespace varnock::cli
