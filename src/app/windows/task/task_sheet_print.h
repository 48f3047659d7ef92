#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QWidget;

namespace varnock {

class Dialogs;
class TaskSession;
struct Task;

/// Task sheets from the Task menu, through the print dialog: "Print task
/// sheet…" (object name "ActionPrintTaskSheet", Ctrl+Alt+P) for the task
/// open, and "Print the lesson's sheets…" ("ActionPrintLessonSheets",
/// Ctrl+Alt+Shift+P) for every task of its lesson, a task a page.
class TaskSheetPrint : public QObject {
  Q_OBJECT

 public:
  /// session and dialogs must outlive the commands; window parents the
  /// actions and the dialog.
  TaskSheetPrint(const TaskSession& session, Dialogs* dialogs, QWidget* window);

  QAction* task_action() const { return task_; }
  QAction* lesson_action() const { return lesson_; }

 signals:
  /// A line for the message pane.
  void Message(const QString& line);

 private:
  /// Prints the sheets of tasks of the session's lesson, or says why not.
  void PrintSheets(const std::vector<const Task*>& tasks);
  void PrintTask();
  void PrintLesson();

  const TaskSession& session_;
  Dialogs* dialogs_;
  QWidget* window_;
  QAction* task_;
  QAction* lesson_;
};

}  // namespace varnock
