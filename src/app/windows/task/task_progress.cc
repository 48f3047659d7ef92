/*
 * Carries judged runs to and from the progress file in the folder of the pupil's program.
 * KeepProgress stores a result with hashes of the program's lines and of the task, and
 * SolvedTaskIds counts a stored success only while StillSolved accepts it against the task's
 * present hash and the folder.
 */
#include "windows/task/task_progress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <filesystem>

#include "tasks/progress_file.h"
#include "tasks/task.h"

namespace varnock {

QString KeepProgress(const Lesson& lesson, const Task& task,
                     const JudgedInWindow& judged) {
  if (judged.program_file.isEmpty()) {
    return QCoreApplication::translate(
        "varnock::TaskProgress",
        "Save your program to keep what its runs solve.");
  }
  const QFileInfo file(judged.program_file);
  JudgedRuns runs;
  // Only the file's name is stored, as the progress file lies in the same folder.
  runs.program = file.fileName().toStdString();
  // Hashes the lines that ran, which may differ from what the file on disk holds by now.
  runs.program_hash = ProgramHash(judged.lines);
  runs.task_hash = TaskHash(lesson, task);
  runs.runs = judged.runs;
  runs.passed = judged.passed;
  runs.every_start = judged.every_start;
  runs.when = QDateTime::currentSecsSinceEpoch();
  runs.hints = judged.hints;
  try {
    RecordInProgressFile(file.absolutePath().toStdString(), lesson, task, runs);
  } catch (const ProgressFileError& e) {
    return QCoreApplication::translate("varnock::TaskProgress",
                                       "Your progress is not kept: %1.")
        .arg(e.what());
  }
  return {};
}

QSet<QString> SolvedTaskIds(const QString& program_file, const Lesson& lesson) {
  if (program_file.isEmpty()) return {};
  const std::filesystem::path folder =
      QFileInfo(program_file).absolutePath().toStdString();
  Progress progress;
  try {
    progress = ReadProgressFile(folder / kProgressFileName);
  } catch (const ProgressFileError&) {
    // The run that next tries to keep its result says what is wrong.
    return {};
  }
  const std::string lesson_name = LessonName(lesson);
  QSet<QString> solved;
  for (const Task& task : lesson.tasks) {
    const TaskProgress* entry =
        FindTaskProgress(progress, lesson_name, task.id);
    // The stored flag alone is not enough: a task whose hash no longer suits StillSolved drops out
    // of the set, though its entry stays in the file.
    if (entry != nullptr && entry->solved &&
        StillSolved(*entry, TaskHash(lesson, task), folder)) {
      solved.insert(QString::fromStdString(task.id));
    }
  }
  return solved;
}

}  // namespace varnock
