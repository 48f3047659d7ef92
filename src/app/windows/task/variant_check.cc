#include "windows/task/variant_check.h"

#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/translation.h"
#include "windows/common/path_bytes.h"
#include "windows/editor/program_file.h"

namespace varnock {
namespace {

// A SIGKILL reaches the grader at once; the wait only collects it.
constexpr int kKilledWaitMs = 5000;

QString Text(const nlohmann::json& value) {
  return QString::fromStdString(value.get<std::string>());
}

VariantCheckRow RowOf(const nlohmann::json& run,
                      const nlohmann::json& breaches) {
  // A broken rule fails every variant and scores nothing, as in grading's
  // own reports.
  VariantCheckRow row;
  row.variant = Text(run.at("variant"));
  row.solved = run.at("solved").get<bool>() && breaches.empty();
  row.points = breaches.empty() ? run.at("points").get<double>() : 0;
  row.ticks = run.at("ticks").get<int>();
  if (row.solved) return row;
  // The sentence grading's reports give for the run's first problem.
  row.problem = Text(run.at("problem"));
  if (row.problem.isEmpty()) row.problem = VariantCheck::tr("not solved");
  return row;
}

// In UTF-8, the encoding of a new document; the window saves its own
// documents in their own encoding, and those are graded in place.
bool WriteProgram(const QString& path, const QString& text) {
  const QByteArray bytes = JoinEditorLines(text, "\r\n").toUtf8();
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString FirstLine(const QByteArray& bytes) {
  for (const QByteArray& line : bytes.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.isEmpty()) return FromPathBytes(trimmed.toStdString());
  }
  return {};
}

}  // namespace

QVector<VariantCheckRow> VariantRowsFromGradeJson(const QByteArray& json) {
  const nlohmann::json report = nlohmann::json::parse(json.begin(), json.end());
  const nlohmann::json& program = report.at("programs").at(0);
  const QString problem = Text(program.at("problem"));
  if (!problem.isEmpty()) return {VariantCheckRow{"", false, 0, 0, problem}};
  const nlohmann::json& task = program.at("tasks").at(0);
  QVector<VariantCheckRow> rows;
  for (const nlohmann::json& run : task.at("variants")) {
    rows.push_back(RowOf(run, task.at("rule_breaches")));
  }
  if (rows.isEmpty()) throw std::runtime_error("a task without runs");
  return rows;
}

VariantCheck::VariantCheck(QString grader, QObject* parent)
    : QObject(parent), grader_(std::move(grader)) {}

VariantCheck::~VariantCheck() { Cancel(); }

void VariantCheck::Start(const QString& task_file, const QString& task_id,
                         const QString& program_text,
                         const QString& program_path) {
  Cancel();
  running_ = true;
  const int generation = generation_;
  QString path = program_path;
  if (path.isEmpty()) {
    folder_ = std::make_unique<QTemporaryDir>();
    path = folder_->filePath("program.txt");
    if (!folder_->isValid() || !WriteProgram(path, program_text)) {
      Deliver([this] {
        emit Failed(
            tr("the program could not be written to a temporary folder"));
      });
      return;
    }
  }
  process_ = new QProcess(this);
  // Its own process group, so that a cancel stops grading's workers too.
  process_->setChildProcessModifier([] { setpgid(0, 0); });
  connect(process_, &QProcess::finished, this,
          [this, generation](int exit_code, QProcess::ExitStatus status) {
            if (generation == generation_)
              Conclude(exit_code, status == QProcess::CrashExit);
          });
  connect(process_, &QProcess::errorOccurred, this,
          [this, generation](QProcess::ProcessError error) {
            if (generation != generation_) return;
            if (error != QProcess::FailedToStart) return;
            std::exchange(process_, nullptr)->deleteLater();
            Deliver([this] {
              emit Failed(VariantCheck::tr("the checker could not be started"));
            });
          });
  // The rows speak the window's language, which may not be the desktop's.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LANGUAGE", QString::fromStdString(LanguageCode()));
  process_->setProcessEnvironment(environment);
  // Names that begin with a dash stay names.
  process_->start(grader_, {"grade", "--task=" + task_id, "--format=json", "--",
                            task_file, path});
}

void VariantCheck::Conclude(int exit_code, bool crashed) {
  QProcess* done = std::exchange(process_, nullptr);
  done->deleteLater();
  const QByteArray output = done->readAllStandardOutput();
  const QString message = FirstLine(done->readAllStandardError());
  // Exit code 1 only says that the program did not solve the task.
  if (!crashed && (exit_code == 0 || exit_code == 1)) {
    try {
      const QVector<VariantCheckRow> rows = VariantRowsFromGradeJson(output);
      Deliver([this, rows] { emit Finished(rows); });
      return;
    } catch (const std::exception&) {
      // The reason is the grader's message when it left one.
    }
  }
  QString reason = message;
  if (reason.isEmpty()) {
    reason = crashed ? tr("the checker stopped unexpectedly")
                     : tr("the checker gave no result it could read");
  }
  Deliver([this, reason] { emit Failed(reason); });
}

void VariantCheck::Deliver(std::function<void()> signal) {
  // Queued, so that no signal comes from inside Start or QProcess, and a
  // cancel before the event loop runs it still holds.
  const int generation = generation_;
  QMetaObject::invokeMethod(
      this,
      [this, generation, signal = std::move(signal)] {
        if (generation != generation_) return;
        running_ = false;
        folder_.reset();
        signal();
      },
      Qt::QueuedConnection);
}

void VariantCheck::Cancel() {
  ++generation_;
  running_ = false;
  if (process_ != nullptr) {
    disconnect(process_, nullptr, this, nullptr);
    const qint64 pid = process_->processId();
    if (pid > 0) ::kill(static_cast<pid_t>(-pid), SIGKILL);
    process_->kill();
    process_->waitForFinished(kKilledWaitMs);
    delete std::exchange(process_, nullptr);
  }
  folder_.reset();
}

bool VariantCheck::running() const { return running_; }

}  // namespace varnock
