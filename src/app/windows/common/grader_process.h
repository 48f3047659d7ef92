#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

namespace varnock {

/// A varnock-sim command (a grading, a task check) run in a child process
/// of its own process group, so that the window never waits for it. Its
/// end comes back from the event loop, never from inside Start; a run
/// cancelled or replaced by a new one sends nothing more.
class GraderProcess : public QObject {
  Q_OBJECT

 public:
  /// program: the varnock-sim executable.
  explicit GraderProcess(QString program, QObject* parent = nullptr);
  /// Stops a run still going, without a signal.
  ~GraderProcess() override;

  /// Starts program with arguments, cancelling a run still going; Ended or
  /// NotStarted follows.
  void Start(const QStringList& arguments);
  /// Stops the run going, with the workers it started; no signal follows.
  void Cancel();
  /// Whether a run was started and has not ended or been cancelled.
  bool running() const { return running_; }
  /// Calls signal from the event loop, unless a run is started or
  /// cancelled first; running() until then.
  void Later(std::function<void()> signal);
  /// Why a run gave no result that could be read: the first line of its
  /// standard error (message), or else whether it crashed.
  static QString WhyNoResult(bool crashed, const QString& message);

 signals:
  /// The process ended: its exit code, whether it crashed, its standard
  /// output, and the first line of its standard error ("" for none).
  void Ended(int exit_code, bool crashed, const QByteArray& output,
             const QString& message);
  /// The process could not be started; reason says so in words.
  void NotStarted(const QString& reason);

 private:
  QString program_;
  QProcess* process_ = nullptr;
  /// Counts runs started and cancelled, so that the end of an old one,
  /// already queued, is ignored.
  int generation_ = 0;
  /// From Start until its signal is delivered or the run is cancelled.
  bool running_ = false;
};

}  // namespace varnock
