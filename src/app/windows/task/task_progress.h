#pragma once

#include <QSet>
#include <QString>
#include <string>
#include <vector>

namespace varnock {

struct Lesson;
struct Task;

/// Runs of a task judged in the window, for the progress file beside the
/// program that ran.
struct JudgedInWindow {
  /// The program's file (full path); "" for a program never saved.
  QString program_file;
  /// The lines that ran.
  std::vector<std::string> lines;
  /// How many runs, whether all passed, and whether they ran every start.
  int runs = 1;
  bool passed = false;
  bool every_start = true;
  /// Hints offered since the last runs kept; with runs 0, only these are
  /// kept.
  int hints = 0;
};

/// Keeps judged runs in the progress file of the program's folder. Returns
/// a line for the message pane when they cannot be kept (a program never
/// saved, a damaged or foreign progress file, a folder that cannot be
/// written), "" when they were.
QString KeepProgress(const Lesson& lesson, const Task& task,
                     const JudgedInWindow& judged);

/// The ids of the tasks of lesson that the programs in the folder of
/// program_file still solve, by its progress file; none for a program never
/// saved or a progress file that cannot be read.
QSet<QString> SolvedTaskIds(const QString& program_file, const Lesson& lesson);

}  // namespace varnock
