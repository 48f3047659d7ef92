/*
 * Runs a checker process on a lesson text and turns its JSON output into a TaskCheckReport. Start
 * writes the text to a temporary folder and launches the process; when that ends, Conclude drops
 * the folder and sends Finished or Failed. The JSON readers let a missing key or a wrong type
 * throw, and Conclude turns the exception into Failed. folder_ has to last as long as the process
 * may read from it, so Cancel stops the process first.
 */
#include "windows/task_editor/background_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "windows/common/grader_process.h"

namespace varnock {
namespace {

// Throws when value is not a JSON string, null included, so a text with nothing to say has to
// arrive as "".
QString Text(const nlohmann::json& value) {
  return QString::fromStdString(value.get<std::string>());
}

CheckedWrongRow WrongRow(const nlohmann::json& wrong) {
  CheckedWrongRow row;
  row.program = Text(wrong.at("program"));
  row.good = wrong.at("good").get<bool>();
  row.verdict = Text(wrong.at("verdict"));
  row.words = Text(wrong.at("words"));
  for (const nlohmann::json& goal : wrong.at("failed")) {
    row.failed.push_back({Text(goal.at("variant")), goal.at("goal").get<int>(),
                          Text(goal.at("text")), Text(goal.at("measured"))});
  }
  return row;
}

void ReadSolution(const nlohmann::json& solution, TaskCheckReport& report) {
  report.solution = Text(solution.at("program"));
  report.solution_problem = Text(solution.at("problem"));
  for (const nlohmann::json& breach : solution.at("rule_breaches")) {
    report.rule_breaches << Text(breach);
  }
  for (const nlohmann::json& goal : solution.at("goals")) {
    // Filled by position, so the order must stay that of CheckedGoalRow's members; text and
    // measured share a type, and swapping them would still compile.
    report.goals.push_back(
        {Text(goal.at("variant")), goal.at("goal").get<int>(),
         Text(goal.at("text")), goal.at("ok").get<bool>(),
         Text(goal.at("measured")), goal.at("margin").get<double>(),
         goal.at("thin").get<bool>()});
  }
}

}  // namespace

TaskCheckReport TaskCheckFromJson(const QByteArray& json) {
  const nlohmann::json output = nlohmann::json::parse(json.begin(), json.end());
  const nlohmann::json& task = output.at("tasks").at(0);
  TaskCheckReport report;
  report.good = task.at("good").get<bool>();
  report.no_solution = Text(task.at("no_solution"));
  // A null solution leaves the solution's fields empty, but the key itself must be there, as at()
  // throws without it.
  if (!task.at("solution").is_null()) ReadSolution(task.at("solution"), report);
  for (const nlohmann::json& wrong : task.at("wrong")) {
    report.wrong.push_back(WrongRow(wrong));
  }
  for (const nlohmann::json& warning : task.at("warnings")) {
    const nlohmann::json& goal = warning.at("goal");
    report.warnings.push_back({Text(warning.at("variant")),
                               goal.is_null() ? 0 : goal.get<int>(),
                               Text(warning.at("words"))});
  }
  return report;
}

BackgroundCheck::BackgroundCheck(QString checker, QObject* parent)
    : QObject(parent), process_(new GraderProcess(std::move(checker), this)) {
  connect(process_, &GraderProcess::Ended, this, &BackgroundCheck::Conclude);
  connect(process_, &GraderProcess::NotStarted, this,
          [this](const QString& reason) {
            // The folder goes before the signal: a slot may call Start at once, and a later reset
            // would delete the new check's folder.
            folder_.reset();
            emit Failed(reason);
          });
}

// Members are destroyed before QObject deletes its children, so without this the folder would
// vanish while process_ still ran.
BackgroundCheck::~BackgroundCheck() { Cancel(); }

void BackgroundCheck::Start(const QByteArray& lesson_text,
                            const QString& task_id) {
  // Comes first because assigning folder_ below deletes the old folder, which a running process
  // may still be reading.
  Cancel();
  folder_ = std::make_unique<QTemporaryDir>();
  const QString path = folder_->filePath("lesson.toml");
  QFile file(path);
  if (!folder_->isValid() || !file.open(QIODevice::WriteOnly) ||
      file.write(lesson_text) != lesson_text.size()) {
    process_->Later([this] {
      folder_.reset();
      emit Failed(tr("the task could not be written to a temporary folder"));
    });
    return;
  }
  // QFile buffers what it writes; closing flushes it, so the process does not find the lesson
  // empty or cut short.
  file.close();
  // Names that begin with a dash stay names.
  process_->Start(
      {"task", "check", "--format=json", "--task=" + task_id, "--", path});
}

void BackgroundCheck::Conclude(int exit_code, bool crashed,
                               const QByteArray& output,
                               const QString& message) {
  folder_.reset();
  // 1 says that a check failed, 2 that a program could not be read: both
  // with the report.
  if (!crashed && exit_code >= 0 && exit_code <= 2 && !output.isEmpty()) {
    try {
      // Parsing finishes before the signal is sent, so output that cannot be read leads to Failed
      // without a Finished before it.
      emit Finished(TaskCheckFromJson(output));
      return;
    } catch (const std::exception&) {
      // The reason is the checker's message when it left one.
    }
  }
  emit Failed(GraderProcess::WhyNoResult(crashed, message));
}

void BackgroundCheck::Cancel() {
  process_->Cancel();
  folder_.reset();
}

bool BackgroundCheck::running() const { return process_->running(); }

}  // namespace varnock
