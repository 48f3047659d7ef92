#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace varnock {

struct TaskCheckReport;

/// What the background check says of the task being made, under the
/// arena: a line of its state ("TaskCheckState") and a tree
/// ("TaskCheckResults") with a branch per start (the solution's goals,
/// each passed or failed and by what margin, and each wrong program with
/// the goals it fails there), the wrong programs' verdicts and the
/// warnings.
class CheckPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CheckPanel(QWidget* parent = nullptr);

  /// A check of the last change is running; the results shown are the
  /// change before's.
  void ShowRunning();
  /// Nothing is checked: why ("choose a solution…", the reader's fault).
  void ShowIdle(const QString& why);
  /// The check's report; starts are the task's starts' names in order
  /// ("" for a task without variants).
  void ShowReport(const TaskCheckReport& report, const QStringList& starts);
  /// The check could not be made.
  void ShowFailure(const QString& reason);

  /// The state line's text.
  QString state_text() const;
  QTreeWidget* results() const { return results_; }

 private:
  /// The branch of a start: the solution's goals there, then what each
  /// wrong program fails there.
  void AddStart(const TaskCheckReport& report, const QString& start);
  void AddWarnings(const TaskCheckReport& report);

  QLabel* state_;
  QTreeWidget* results_;
};

}  // namespace varnock
