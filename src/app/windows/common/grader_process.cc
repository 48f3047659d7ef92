#include "windows/common/grader_process.h"

#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <utility>

#include "base/translation.h"
#include "windows/common/path_bytes.h"

namespace varnock {
namespace {

// A SIGKILL reaches the process at once; the wait only collects it.
constexpr int kKilledWaitMs = 5000;

QString FirstLine(const QByteArray& bytes) {
  for (const QByteArray& line : bytes.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.isEmpty()) return FromPathBytes(trimmed.toStdString());
  }
  return {};
}

}  // namespace

GraderProcess::GraderProcess(QString program, QObject* parent)
    : QObject(parent), program_(std::move(program)) {}

GraderProcess::~GraderProcess() { Cancel(); }

void GraderProcess::Start(const QStringList& arguments) {
  Cancel();
  running_ = true;
  const int generation = generation_;
  process_ = new QProcess(this);
  // Its own process group, so that a cancel stops grading's workers too.
  process_->setChildProcessModifier([] { setpgid(0, 0); });
  connect(process_, &QProcess::finished, this,
          [this, generation](int exit_code, QProcess::ExitStatus status) {
            if (generation != generation_) return;
            QProcess* done = std::exchange(process_, nullptr);
            done->deleteLater();
            const QByteArray output = done->readAllStandardOutput();
            const QString message = FirstLine(done->readAllStandardError());
            const bool crashed = status == QProcess::CrashExit;
            Later([this, exit_code, crashed, output, message] {
              emit Ended(exit_code, crashed, output, message);
            });
          });
  connect(process_, &QProcess::errorOccurred, this,
          [this, generation](QProcess::ProcessError error) {
            if (generation != generation_) return;
            if (error != QProcess::FailedToStart) return;
            std::exchange(process_, nullptr)->deleteLater();
            Later([this] {
              emit NotStarted(tr("the checker could not be started"));
            });
          });
  // What it says is shown in the window's language, which may not be the
  // desktop's.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LANGUAGE", QString::fromStdString(LanguageCode()));
  process_->setProcessEnvironment(environment);
  process_->start(program_, arguments);
}

void GraderProcess::Later(std::function<void()> signal) {
  // Queued, so that no signal comes from inside Start or QProcess, and a
  // cancel before the event loop runs it still holds.
  running_ = true;
  const int generation = generation_;
  QMetaObject::invokeMethod(
      this,
      [this, generation, signal = std::move(signal)] {
        if (generation != generation_) return;
        running_ = false;
        signal();
      },
      Qt::QueuedConnection);
}

void GraderProcess::Cancel() {
  ++generation_;
  running_ = false;
  if (process_ == nullptr) return;
  disconnect(process_, nullptr, this, nullptr);
  const qint64 pid = process_->processId();
  if (pid > 0) ::kill(static_cast<pid_t>(-pid), SIGKILL);
  process_->kill();
  process_->waitForFinished(kKilledWaitMs);
  delete std::exchange(process_, nullptr);
}

QString GraderProcess::WhyNoResult(bool crashed, const QString& message) {
  if (!message.isEmpty()) return message;
  return crashed ? tr("the checker stopped unexpectedly")
                 : tr("the checker gave no result it could read");
}

}  // namespace varnock
