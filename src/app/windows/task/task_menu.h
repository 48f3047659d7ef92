#pragma once

#include <QMenu>
#include <QString>
#include <functional>

class QAction;

namespace varnock {

struct Lesson;

/// "Task" (object name "MenuTask"): Open task file… (Ctrl+T), the lessons
/// of the task folder, each a menu of its tasks with a ✓ beside those the
/// programs of the open program's folder solve (by its progress file), then
/// the commands on the task open. The lessons are read anew each time it
/// opens, so the marks are fresh; its commands stay as they are.
class TaskMenu : public QMenu {
  Q_OBJECT

 public:
  /// folder holds the lessons' task files (*.toml); program_file gives the
  /// open program's file ("" when untitled), whose folder keeps the marks.
  /// commands go below the lessons.
  TaskMenu(const QString& folder, std::function<QString()> program_file,
           std::initializer_list<QAction*> commands, QWidget* parent = nullptr);

  QAction* open_action() const { return open_; }
  /// Replaces the lessons' menus by those the folder and the progress file
  /// give now.
  void Rebuild();

 signals:
  /// Open task file… was chosen.
  void OpenFileChosen();
  /// A task of a lesson was chosen.
  void TaskChosen(const QString& task_file, const QString& task_id);

 private:
  /// A menu of a lesson's tasks, above the commands, marking those the
  /// programs beside program_file solve.
  void AddLesson(const Lesson& lesson, const QString& path,
                 const QString& program_file);

  QString folder_;
  std::function<QString()> program_file_;
  QAction* open_;
  /// The separator the lessons' menus go above.
  QAction* commands_start_;
  QList<QMenu*> lessons_;
};

}  // namespace varnock
