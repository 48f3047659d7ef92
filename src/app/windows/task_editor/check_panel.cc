/*
 * Shows the outcome of a task check as one line of state above a tree of rows. The constructor
 * builds both and starts idle. ShowRunning keeps the old rows but disables the tree, and each of
 * the other Show methods clears and enables it again. ShowReport fills the tree from the top:
 * problems of the solution, a branch per start through AddStart, the verdict on each wrong
 * program, then the warnings through AddWarnings. The report is only read during the call; what
 * remains of it is the text in the widgets.
 */
#include "windows/task_editor/check_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "windows/task_editor/background_check.h"

namespace varnock {
namespace {

const QString kPass = QStringLiteral("✔ ");
const QString kFail = QStringLiteral("✘ ");
const QString kWarn = QStringLiteral("⚠ ");

// "near" gives "Start 'near'"; the empty name of a task without variants gives "The start".
QString StartName(const QString& start) {
  return start.isEmpty() ? CheckPanel::tr("The start")
                         : CheckPanel::tr("Start '%1'").arg(start);
}

// A row whose tooltip says it all, for a row cut short by the panel.
QTreeWidgetItem* Add(QTreeWidgetItem* parent, const QString& text) {
  // Constructing the item with a parent appends it there and hands over ownership, so callers must
  // not delete it, and clear() on the tree invalidates the pointer.
  auto* item = new QTreeWidgetItem(parent, {text});
  item->setToolTip(0, text);
  return item;
}

// Two decimals, with a point in every locale: 0.5 becomes "0.50".
QString MarginWords(double margin) { return QString::number(margin, 'f', 2); }

}  // namespace

CheckPanel::CheckPanel(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  state_ = new QLabel(this);
  state_->setObjectName("TaskCheckState");
  state_->setWordWrap(true);
  state_->setAccessibleName(tr("State of the check"));
  results_ = new QTreeWidget(this);
  results_->setObjectName("TaskCheckResults");
  results_->setAccessibleName(tr("Results of the check"));
  results_->setAccessibleDescription(
      tr("Each start's goals for the solution and the wrong programs"));
  results_->setHeaderHidden(true);
  results_->setWordWrap(true);
  layout->addWidget(state_);
  layout->addWidget(results_, 1);
  ShowIdle(tr("Choose a solution and wrong programs to check the task."));
}

QString CheckPanel::state_text() const { return state_->text(); }

void CheckPanel::ShowRunning() {
  state_->setText(tr("Checking the task as it is now…"));
  // The old rows stay readable but greyed until a report, a failure or an idle state replaces
  // them.
  results_->setEnabled(false);
}

void CheckPanel::ShowIdle(const QString& why) {
  state_->setText(why);
  results_->clear();
  results_->setEnabled(true);
}

void CheckPanel::ShowFailure(const QString& reason) {
  state_->setText(tr("The task could not be checked: %1").arg(reason));
  results_->clear();
  results_->setEnabled(true);
}

void CheckPanel::ShowReport(const TaskCheckReport& report,
                            const QStringList& starts) {
  results_->clear();
  results_->setEnabled(true);
  QString state = report.good
                      ? kPass + tr("The solution passes every goal from every "
                                   "start, and every wrong program fails.")
                      : kFail + tr("The check fails: see below.");
  // Warnings are counted even when the check is good, so a passing state line can still end in "2
  // warning(s)."
  if (!report.warnings.isEmpty()) {
    state += " " + tr("%n warning(s).", nullptr,
                      static_cast<int>(report.warnings.size()));
  }
  state_->setText(state);
  auto* top = results_->invisibleRootItem();
  if (!report.no_solution.isEmpty()) Add(top, kWarn + report.no_solution);
  if (!report.solution_problem.isEmpty()) {
    // Both values go into one arg() call: chained calls would replace a "%2" that happened to
    // stand in the file name.
    Add(top, kFail + tr("Solution %1: %2")
                         .arg(report.solution, report.solution_problem));
  }
  for (const QString& breach : report.rule_breaches) {
    Add(top, kFail + tr("Solution %1: %2").arg(report.solution, breach));
  }
  // Only variants named in starts get a branch, so a goal row with any other variant name would
  // not be shown.
  for (const QString& start : starts) AddStart(report, start);
  for (const CheckedWrongRow& wrong : report.wrong) {
    // A program that solves the task gets fixed words here; every other verdict uses the checker's
    // own words.
    const QString verdict =
        wrong.verdict == "solves" ? tr("solves the task") : wrong.words;
    Add(top, (wrong.good ? kPass + tr("%1 fails as it should: %2")
                         : kFail + tr("%1: %2"))
                 .arg(wrong.program, verdict));
  }
  AddWarnings(report);
  // Has to follow the last Add, since it expands only the items that exist when it is called.
  results_->expandAll();
}

void CheckPanel::AddStart(const TaskCheckReport& report, const QString& start) {
  auto* branch = Add(results_->invisibleRootItem(), StartName(start));
  for (const CheckedGoalRow& goal : report.goals) {
    if (goal.variant != start) continue;
    QTreeWidgetItem* row =
        Add(branch, (goal.ok ? kPass : kFail) +
                        tr("solution: goal %1, %2, margin %3")
                            .arg(goal.goal)
                            .arg(goal.text, MarginWords(goal.margin)) +
                        (goal.thin ? " " + kWarn + tr("thin") : QString()));
    // Replaces the tooltip set by Add, which only repeats the row, with what was measured.
    row->setToolTip(0, goal.measured);
  }
  for (const CheckedWrongRow& wrong : report.wrong) {
    // With any other verdict an empty list of failed goals would read as "passes every goal here";
    // those programs appear only in ShowReport's verdict rows.
    if (wrong.verdict != "fails" && wrong.verdict != "solves") continue;
    QStringList failed;
    QStringList measured;
    for (const FailedGoalRow& goal : wrong.failed) {
      if (goal.variant != start) continue;
      failed << tr("goal %1 (%2)").arg(goal.goal).arg(goal.text);
      measured << goal.measured;
    }
    // A wrong program need fail from one start only.
    QTreeWidgetItem* row = Add(
        branch,
        failed.isEmpty()
            ? tr("%1 passes every goal here").arg(wrong.program)
            : kPass + tr("%1 fails %2").arg(wrong.program, failed.join(", ")));
    // Without measurements the tooltip from Add stays, so the row's full text can still be read.
    if (!measured.isEmpty()) row->setToolTip(0, measured.join("\n"));
  }
}

void CheckPanel::AddWarnings(const TaskCheckReport& report) {
  if (report.warnings.isEmpty()) return;
  auto* branch = Add(results_->invisibleRootItem(), tr("Warnings"));
  for (const CheckWarningRow& warning : report.warnings) {
    // A warning for the variant "near" begins "Start 'near': "; one without a variant shows its
    // words alone.
    const QString where = warning.variant.isEmpty()
                              ? QString()
                              : StartName(warning.variant) + ": ";
    Add(branch, kWarn + where + warning.words);
  }
}

}  // namespace varnock
