/*
 * Writes the grade report as one HTML page, with its pictures embedded in it. A grid of pupils by
 * tasks and a summary of the tasks come first, then a section per pupil with a figure for each
 * run. Grid cells link to parts of those sections through anchors made from positions in the
 * report, so both sides must number pupils and tasks alike. The page goes to a sink in pieces, so
 * that the sections need not be held together in memory.
 */
#include <QByteArray>
#include <map>

#include "cli/grade/grade_report.h"
#include "cli/grade/run_pictures.h"
#include "tasks/verdict_colors.h"
#include "tasks/verdict_words.h"

namespace varnock::cli {
namespace {

// On paper the grid keeps to the first page and each pupil's runs start a
// page of their own, so that each pupil can be handed theirs.
// The verdicts' colours stay apart for every colour vision; the CSS after
// them is the same whatever they are.
std::string VerdictStyle() {
  // The class names are a contract with the code below: GridCell writes solved and not-yet, while
  // Badge uses the word from Verdict as its class, so a change of that word must be made here too.
  return ".grid td.solved{background:" + CssColor(kPassPale) +
         "}\n.grid td.not-yet{background:" + CssColor(kFailPale) +
         "}\n.pass{color:#fff;background:" + CssColor(kPassDark) +
         ";padding:0 4px;border-radius:3px}\n.FAIL{color:#fff;background:" +
         CssColor(kFailDark) + ";padding:0 4px;border-radius:3px}\n";
}

// The sizes belong together: a 256px picture with its 1px border on both sides takes 258px and
// fits the figure's 260px, and on paper 196px takes 198px of 200px. The task ids in the grid's
// head are set vertically and turned by 180 degrees, so that they read from bottom to top and keep
// the columns narrow.
constexpr const char* kStyle = R"(body{font-family:sans-serif;margin:1em}
table{border-collapse:collapse}
th,td{border:1px solid #bbb;padding:4px;vertical-align:top;text-align:left}
.grid td,.grid th{padding:2px 5px;white-space:nowrap}
.grid th.task-id{writing-mode:vertical-rl;transform:rotate(180deg);vertical-align:bottom}
.grid td{text-align:center}
.grid a{color:inherit;text-decoration:none}
.grid small,.tasks small{color:#555}
.task{display:inline-block;vertical-align:top;margin:0.5em 1.5em 1em 0}
figure{display:inline-block;margin:2px;font-size:smaller;max-width:260px;vertical-align:top}
figure img{display:block;border:1px solid #888}
ul{margin:2px 0 0 1em;padding:0;font-size:smaller}
@page{size:A4;margin:12mm}
@media print{body{margin:0;font-size:9pt}
.glance table{font-size:8pt}
.glance th,.glance td{padding:1px 3px}
section.pupil{break-before:page}
figure{max-width:200px}
figure img{width:196px;height:196px}
.task,figure{break-inside:avoid}}
)";

std::string Badge(bool passed) {
  const std::string verdict = Verdict(passed);
  return "<span class=\"" + verdict + "\">" + verdict + "</span>";
}

// Made from the pupil's position, not the name, so that it needs no escaping in an id or a link.
// Position 0 gives "pupil-1".
std::string PupilAnchor(std::size_t pupil) {
  return "pupil-" + std::to_string(pupil + 1);
}

// The second number is a position in report.tasks: pupil 1 and task 2, counted from 0, give
// "pupil-2-task-3".
std::string TaskAnchor(std::size_t pupil, std::size_t task) {
  return PupilAnchor(pupil) + "-task-" + std::to_string(task + 1);
}

// A run's picture and what failed in it.
std::string RunFigure(const GradeReport& report, const TaskGrade& task,
                      const VariantRun& run) {
  std::string html = "<figure>";
  // The picture store knows a run by where it lies in the grades, so run has to be the object in
  // the grades itself, not a copy. Without a store the picture is taken from the run.
  const std::string picture =
      report.pictures ? report.pictures->PictureOf(run) : run.picture_png;
  if (!picture.empty()) {
    // Base64 needs no escaping inside the attribute but makes the picture a third larger: 30000
    // bytes become 40000 characters.
    const QByteArray png(picture.data(),
                         static_cast<qsizetype>(picture.size()));
    html += "<img alt=\"arena of " +
            MarkupText(task.task->id + " " + VariantName(run)) +
            "\" width=\"256\" height=\"256\" src=\"data:image/png;base64," +
            png.toBase64().toStdString() + "\"/>";
  }
  // A run of a variant called far reads "far, 120 ticks" after its badge; one without a variant
  // name goes straight to the ticks.
  html += "<figcaption>" + Badge(run.solved) + " " +
          (run.variant.empty() ? "" : MarkupText(run.variant) + ", ") +
          std::to_string(run.ticks) + " ticks";
  // The rules broken are listed once for the task, above its runs.
  std::string failures;
  for (const std::string& failure : RunFailures(*task.task, run)) {
    failures += "<li>" + MarkupText(failure) + "</li>";
  }
  if (!failures.empty()) html += "<ul>" + failures + "</ul>";
  return html + "</figcaption></figure>";
}

// What a task's grade came to, its broken rules, then a figure per run.
std::string TaskResult(const GradeReport& report, const TaskGrade& task) {
  // The badge follows the task's own solved flag and is not worked out from the count of variants
  // beside it.
  std::string html = "<p>" + Badge(task.solved) + " " +
                     PointsWords(task.points) + "/" +
                     PointsWords(task.max_points) + " points, " +
                     std::to_string(task.variants_passed) + "/" +
                     std::to_string(task.runs.size()) + " variants</p>";
  if (!task.rule_breaches.empty()) {
    html += "<ul>";
    for (const std::string& breach : task.rule_breaches) {
      html += "<li>" + MarkupText(breach) + "</li>";
    }
    html += "</ul>";
  }
  for (const VariantRun& run : task.runs) html += RunFigure(report, task, run);
  return html;
}

// How many tasks the pupil solved, and the points, out of what all tasks
// give.
struct Total {
  int solved = 0;
  double points = 0;
  double max_points = 0;
};

Total PupilTotal(const GradeReport& report, const Pupil& pupil) {
  Total total;
  for (const Task* task : report.tasks) {
    // Added before the check for a grade, so that a task without one still counts towards what
    // could be reached. With tasks worth 5 and 10 points and 4 points earned on the first alone,
    // the total reads 4/15.
    for (const Goal& goal : task->goals) total.max_points += goal.points;
    const HandedIn handed_in = HandedInFor(report, pupil, *task);
    if (handed_in.task == nullptr) continue;
    if (handed_in.task->solved) ++total.solved;
    total.points += handed_in.task->points;
  }
  return total;
}

// A cell of the grid: a sign and the points, so that it reads without its
// colour, leading to the pupil's runs of the task.
std::string GridCell(const GradeReport& report, std::size_t p, std::size_t t) {
  const Pupil& pupil = report.roll.pupils[p];
  const Task& task = *report.tasks[t];
  const HandedIn handed_in = HandedInFor(report, pupil, task);
  const auto runs = pupil.window_runs.find(task.id);
  const auto hints = pupil.window_hints.find(task.id);
  // Hints are shown only beside a count of runs, as in "12 runs, 1 hint"; a task with hints but no
  // runs in the window shows neither.
  const std::string window =
      runs == pupil.window_runs.end()
          ? ""
          : "<br/><small>" + std::to_string(runs->second) + " runs" +
                (hints == pupil.window_hints.end()
                     ? ""
                     : ", " + std::to_string(hints->second) +
                           (hints->second == 1 ? " hint" : " hints")) +
                "</small>";
  // The window's runs are kept in this cell too, which tells a pupil who tried the task from one
  // who shows no runs of it.
  if (handed_in.program == nullptr) {
    return "<td class=\"missing\" title=\"not handed in\">–" + window + "</td>";
  }
  const bool solved = handed_in.task != nullptr && handed_in.task->solved;
  const double points = handed_in.task == nullptr ? 0 : handed_in.task->points;
  // The problem is the tooltip when the program has no grade for this task; "not yet" is left for
  // a task that was graded but not solved.
  const std::string words = solved ? "solved"
                            : handed_in.task == nullptr
                                ? handed_in.program->problem
                                : "not yet";
  // A program meant for every task that could not run has one part below.
  const bool whole_program =
      handed_in.task == nullptr && handed_in.program->task_id.empty();
  // PupilSection writes such a program's problem under the first task only, so the cells of the
  // other tasks must link there as well: for the first pupil's third task the link is
  // "#pupil-1-task-1", as "#pupil-1-task-3" would lead nowhere.
  return std::string("<td class=\"") + (solved ? "solved" : "not-yet") +
         "\" title=\"" + MarkupText(words) + "\"><a href=\"#" +
         TaskAnchor(p, whole_program ? 0 : t) + "\">" + (solved ? "✓ " : "✗ ") +
         PointsWords(points) + "</a>" + window + "</td>";
}

std::string Grid(const GradeReport& report) {
  std::string html = "<table class=\"grid\">\n<tr><th>Pupil</th>";
  for (const Task* task : report.tasks) {
    html += "<th class=\"task-id\" title=\"" + MarkupText(task->title) + "\">" +
            MarkupText(task->id) + "</th>";
  }
  html += "<th>Solved</th><th>Points</th></tr>\n";
  for (std::size_t p = 0; p < report.roll.pupils.size(); ++p) {
    const Pupil& pupil = report.roll.pupils[p];
    html += "<tr><th><a href=\"#" + PupilAnchor(p) + "\">" +
            MarkupText(pupil.name) + "</a></th>";
    // The cells follow report.tasks just as the header does; one left out would shift the rest of
    // the row.
    for (std::size_t t = 0; t < report.tasks.size(); ++t) {
      html += GridCell(report, p, t);
    }
    const Total total = PupilTotal(report, pupil);
    html += "<td>" + std::to_string(total.solved) + "/" +
            std::to_string(report.tasks.size()) + "</td><td>" +
            PointsWords(total.points) + "/" + PointsWords(total.max_points) +
            "</td></tr>\n";
  }
  return html + "</table>\n";
}

// The goal of task that failed in the most runs of the class, in words
// with the count; "–" when none failed.
std::string MostFailedGoal(const GradeReport& report, const Task& task) {
  // Counts by the goal's position. A run that failed two goals adds one to each, so the counts can
  // sum to more than the number of runs.
  std::map<std::size_t, int> failed;
  for (const Pupil& pupil : report.roll.pupils) {
    const HandedIn handed_in = HandedInFor(report, pupil, task);
    if (handed_in.task == nullptr) continue;
    for (const VariantRun& run : handed_in.task->runs) {
      // Such a run was never judged, so its goals would count as failures that say nothing about
      // the task.
      if (!run.not_run.empty()) continue;
      for (std::size_t g = 0; g < run.goals.size(); ++g) {
        if (!run.goals[g].passed) ++failed[g];
      }
    }
  }
  std::size_t most = 0;
  int count = 0;
  // The first goal of the task wins a tie.
  for (const auto& [goal, runs] : failed) {
    // The map goes through the goals in ascending order and only a larger count replaces the
    // leader: with counts of 3, 5 and 5 the second goal stays.
    if (runs > count) {
      most = goal;
      count = runs;
    }
  }
  // Returns before goals[most] is read, since most is still 0 here without standing for a failed
  // goal, and a task may have no goals at all.
  if (count == 0) return "–";
  return MarkupText(GoalText(task.goals[most])) + " <small>(in " +
         std::to_string(count) + (count == 1 ? " run" : " runs") + ")</small>";
}

std::string TaskSummary(const GradeReport& report) {
  std::string html =
      "<table class=\"tasks\">\n<tr><th>Task</th><th>Solved by</th>"
      "<th>Failed most often</th></tr>\n";
  for (const Task* task : report.tasks) {
    int solved = 0;
    for (const Pupil& pupil : report.roll.pupils) {
      const HandedIn handed_in = HandedInFor(report, pupil, *task);
      if (handed_in.task != nullptr && handed_in.task->solved) ++solved;
    }
    // The share is out of the whole class, so pupils who did not hand the task in count as not
    // having solved it.
    html += "<tr><th>" + MarkupText(task->id) + " <small>" +
            MarkupText(task->title) + "</small></th><td>" +
            std::to_string(solved) + " of " +
            std::to_string(report.roll.pupils.size()) + "</td><td>" +
            MostFailedGoal(report, *task) + "</td></tr>\n";
  }
  return html + "</table>\n";
}

// A pupil's page: the total, then what each task came to with its runs,
// and the files not graded.
std::string PupilSection(const GradeReport& report, std::size_t p) {
  const Pupil& pupil = report.roll.pupils[p];
  const Total total = PupilTotal(report, pupil);
  std::string html = "<section class=\"pupil\" id=\"" + PupilAnchor(p) +
                     "\">\n<h2>" + MarkupText(pupil.name) + "</h2>\n<p>" +
                     std::to_string(total.solved) + "/" +
                     std::to_string(report.tasks.size()) + " tasks solved, " +
                     PointsWords(total.points) + "/" +
                     PointsWords(total.max_points) + " points</p>\n";
  for (std::size_t t = 0; t < report.tasks.size(); ++t) {
    const Task& task = *report.tasks[t];
    const HandedIn handed_in = HandedInFor(report, pupil, task);
    // A program meant for every task that could not run says so once.
    const bool whole_program = handed_in.program != nullptr &&
                               handed_in.task == nullptr &&
                               handed_in.program->task_id.empty();
    // The first task's anchor carries the message for the whole program, and the later tasks are
    // skipped without an element of their own. GridCell tests the same condition when it picks its
    // link, so the two must change together.
    if (whole_program) {
      if (t == 0) {
        html += "<div class=\"task\" id=\"" + TaskAnchor(p, t) + "\"><p>" +
                Badge(false) + " " + MarkupText(handed_in.program->problem) +
                "</p></div>\n";
      }
      continue;
    }
    html += "<div class=\"task\" id=\"" + TaskAnchor(p, t) + "\"><h3 title=\"" +
            MarkupText(task.text) + "\">" + MarkupText(task.title) + " <code>" +
            MarkupText(task.id) + "</code></h3>";
    if (handed_in.program == nullptr) {
      html += "<p>not handed in</p>";
    } else {
      // A pupil who is one program has its name already.
      if (handed_in.program->name != pupil.name) {
        html +=
            "<p><code>" + MarkupText(handed_in.program->name) + "</code></p>";
      }
      // Without a grade there is only the program's problem to show; the grade is dereferenced
      // only in the other branch.
      html += handed_in.task == nullptr
                  ? "<p>" + Badge(false) + " " +
                        MarkupText(handed_in.program->problem) + "</p>"
                  : TaskResult(report, *handed_in.task);
    }
    html += "</div>\n";
  }
  for (const NotGraded& file : pupil.not_graded) {
    html += "<p>Not graded: <code>" + MarkupText(file.name) +
            "</code>: " + MarkupText(file.reason) + "</p>\n";
  }
  return html + "</section>\n";
}

}  // namespace

// The first piece holds the head, the grid and the summary, each pupil's section is a piece of its
// own, and the last closes the page. The sink must take them in this order for the markup to be
// whole.
void WriteGradeHtml(const GradeReport& report, const ByteSink& out) {
  const std::string title = MarkupText(report.lesson.title);
  out("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n"
      "<title>" +
      title + "</title>\n<style>\n" + kStyle + VerdictStyle() +
      "</style>\n</head>\n<body>\n<section class=\"glance\">\n<h1>" + title +
      "</h1>\n<p>✓ solved and ✗ not yet, with the points; – not handed in. "
      "A cell leads to the pupil's runs.</p>\n" +
      Grid(report) + TaskSummary(report) +
      "<p>Each picture shows the part of the floor a run used, after the "
      "run, as the window shows the task: zones to reach in blue, zones to "
      "keep out of striped vermilion, checkpoints numbered and bluish green "
      "with a tick once passed, lines to draw dashed in violet, the pen's "
      "ink, walls in brown, the start as an arrow, the car's path with "
      "chevrons the way it went, from the round dot to the square, and the "
      "zones' names. A task with nothing on the floor shows what the run "
      "printed.</p>\n</section>\n");
  // A pupil's part at a time: the pictures make the page's bulk.
  for (std::size_t p = 0; p < report.roll.pupils.size(); ++p) {
    out(PupilSection(report, p));
  }
  out("</body>\n</html>\n");
}

// Collects the pieces of WriteGradeHtml into one string, so both ways give the same page, but here
// it is held in memory with its pictures.
std::string GradeHtml(const GradeReport& report) {
  std::string html;
  WriteGradeHtml(report, [&html](std::string_view piece) { html += piece; });
  return html;
}

}  // namespace varnock::cli
