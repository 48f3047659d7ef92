#include "windows/task/variant_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "windows/common/grader_process.h"
#include "windows/editor/program_file.h"

namespace varnock {
namespace {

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
    : QObject(parent), process_(new GraderProcess(std::move(grader), this)) {
  connect(process_, &GraderProcess::Ended, this, &VariantCheck::Conclude);
  connect(process_, &GraderProcess::NotStarted, this,
          [this](const QString& reason) {
            folder_.reset();
            emit Failed(reason);
          });
}

VariantCheck::~VariantCheck() { Cancel(); }

void VariantCheck::Start(const QString& task_file, const QString& task_id,
                         const QString& program_text,
                         const QString& program_path) {
  Cancel();
  QString path = program_path;
  if (path.isEmpty()) {
    folder_ = std::make_unique<QTemporaryDir>();
    path = folder_->filePath("program.txt");
    if (!folder_->isValid() || !WriteProgram(path, program_text)) {
      process_->Later([this] {
        folder_.reset();
        emit Failed(
            tr("the program could not be written to a temporary folder"));
      });
      return;
    }
  }
  // Names that begin with a dash stay names.
  process_->Start(
      {"grade", "--task=" + task_id, "--format=json", "--", task_file, path});
}

void VariantCheck::Conclude(int exit_code, bool crashed,
                            const QByteArray& output, const QString& message) {
  folder_.reset();
  // Exit code 1 only says that the program did not solve the task.
  if (!crashed && (exit_code == 0 || exit_code == 1)) {
    try {
      emit Finished(VariantRowsFromGradeJson(output));
      return;
    } catch (const std::exception&) {
      // The reason is the grader's message when it left one.
    }
  }
  emit Failed(GraderProcess::WhyNoResult(crashed, message));
}

void VariantCheck::Cancel() {
  process_->Cancel();
  folder_.reset();
}

bool VariantCheck::running() const { return process_->running(); }

}  // namespace varnock
