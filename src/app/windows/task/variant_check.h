#pragma once

#include <QObject>
#include <QString>
#include <QVector>
#include <memory>

class QTemporaryDir;

namespace varnock {

class GraderProcess;

/// One variant's result as grading gives it.
struct VariantCheckRow {
  /// The variant's name; "" for a task without variants, and for the one
  /// row of a program that did not run at all.
  QString variant;
  bool solved = false;
  /// Points of the goals passed in this variant; 0 when a rule is broken.
  double points = 0;
  /// Ticks the run took (of kTickSeconds each).
  int ticks = 0;
  /// The first failed goal in words ("Stop inside the bay: 2.1 units from
  /// zone 'parked' (line 30, 4.04 s)"), the rule broken, or why the program
  /// did not run; empty when solved.
  QString problem;
};

/// Checks a program on every variant of one task in a child `varnock-sim
/// grade` process, so that the results are grading's own and the window
/// never waits for them.
class VariantCheck : public QObject {
  Q_OBJECT

 public:
  /// grader: the varnock-sim executable (the window's own by default).
  explicit VariantCheck(QString grader, QObject* parent = nullptr);
  /// Stops a check still running, without a signal.
  ~VariantCheck() override;

  /// Starts a check of program_text (the editor's text, saved or not)
  /// against task task_id of task_file, cancelling a check still running.
  /// program_path: the document's file when it is saved and unmodified, so
  /// that it is graded in place and VOICEX finds the clips of its folder;
  /// otherwise empty, and the text is graded from a temporary folder.
  /// Finished or Failed follows, never before Start returns.
  void Start(const QString& task_file, const QString& task_id,
             const QString& program_text, const QString& program_path);
  /// Stops the check running, if any; no signal follows.
  void Cancel();
  /// Whether a check was started and has not ended or been cancelled.
  bool running() const;

 signals:
  /// One row per variant of the task, in the task's order; one row without
  /// a variant name when the program did not run at all.
  void Finished(const QVector<VariantCheckRow>& rows);
  /// The check could not be made: the grader's one-line message, or "the
  /// checker could not be started".
  void Failed(const QString& reason);

 private:
  /// Reads the ended grader's output and sends its signal.
  void Conclude(int exit_code, bool crashed, const QByteArray& output,
                const QString& message);

  GraderProcess* process_;
  /// Holds the unsaved program text while its check runs.
  std::unique_ptr<QTemporaryDir> folder_;
};

/// The rows of `varnock-sim grade --format json` output of one program and
/// one task. Throws std::exception when json is not such output.
QVector<VariantCheckRow> VariantRowsFromGradeJson(const QByteArray& json);

}  // namespace varnock
