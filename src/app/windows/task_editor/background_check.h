#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class QTemporaryDir;

namespace varnock {

class GraderProcess;

/// One goal of one run of the solution, as the check judged it.
struct CheckedGoalRow {
  /// The start's variant; "" for a task without variants.
  QString variant;
  /// The goal's place among the task's goals, from 1.
  int goal = 0;
  QString text;
  /// Passed with the margin it needs.
  bool ok = false;
  QString measured;
  /// How far inside its limit, in the measured unit.
  double margin = 0;
  /// Passed, but by less than a tenth of the room the goal leaves.
  bool thin = false;
};

/// A goal a wrong program failed on one start.
struct FailedGoalRow {
  QString variant;
  int goal = 0;
  QString text;
  QString measured;
};

/// How one wrong program did.
struct CheckedWrongRow {
  /// Its file name.
  QString program;
  /// It failed, as it should.
  bool good = false;
  /// "fails", "solves", "unreadable" or "run_died".
  QString verdict;
  /// What it fails on, or why it did not run, in words.
  QString words;
  QVector<FailedGoalRow> failed;
};

/// A warning of the check: a task near an edge.
struct CheckWarningRow {
  QString variant;
  /// The goal's place from 1; 0 for the whole task.
  int goal = 0;
  QString words;
};

/// What `varnock-sim task check --format json` said of one task.
struct TaskCheckReport {
  /// The solution passed as it must and every wrong program failed.
  bool good = false;
  /// Why nothing shows the task can be solved; "" when it has a solution.
  QString no_solution;
  /// The solution's file name, and why it did not run ("" when it ran).
  QString solution;
  QString solution_problem;
  QStringList rule_breaches;
  QVector<CheckedGoalRow> goals;
  QVector<CheckedWrongRow> wrong;
  QVector<CheckWarningRow> warnings;
};

/// The report of the one task in `task check --format json` output.
/// Throws std::exception when json is not such output.
TaskCheckReport TaskCheckFromJson(const QByteArray& json);

/// Checks a task while it is made: writes the lesson into a temporary
/// folder and runs `varnock-sim task check --format json --task ID` on it
/// in a process of its own, so that the verdicts are task check's own and
/// the window never waits for them. A new check cancels the one running.
class BackgroundCheck : public QObject {
  Q_OBJECT

 public:
  /// checker: the varnock-sim executable.
  explicit BackgroundCheck(QString checker, QObject* parent = nullptr);
  ~BackgroundCheck() override;

  /// Starts a check of task task_id of the lesson text (every path in it
  /// absolute); Finished or Failed follows, never before Start returns.
  void Start(const QByteArray& lesson_text, const QString& task_id);
  /// Stops the check running; no signal follows.
  void Cancel();
  bool running() const;

 signals:
  void Finished(const TaskCheckReport& report);
  /// The check could not be made: the checker's one-line message.
  void Failed(const QString& reason);

 private:
  void Conclude(int exit_code, bool crashed, const QByteArray& output,
                const QString& message);

  GraderProcess* process_;
  /// Holds the lesson while its check runs.
  std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace varnock
