#pragma once

#include <QMenu>
#include <QString>

class QAction;

namespace varnock {

class Settings;
struct Lesson;
struct Task;

/// The key a solved task is remembered by: the lesson's title (its file's
/// name when it has none) and the task's id.
QString TaskKey(const Lesson& lesson, const Task& task);

/// "Task" (object name "MenuTask"): Open task file… (Ctrl+T), the lessons
/// of the task folder, each a menu of its tasks with a ✓ beside those
/// solved, then the commands on the task open. The lessons are read anew
/// each time it opens, so the marks are fresh; its commands stay as they
/// are.
class TaskMenu : public QMenu {
  Q_OBJECT

 public:
  /// folder holds the lessons' task files (*.toml); settings keeps the
  /// marks. commands go below the lessons.
  TaskMenu(const QString& folder, const Settings* settings,
           std::initializer_list<QAction*> commands, QWidget* parent = nullptr);

  QAction* open_action() const { return open_; }
  /// Replaces the lessons' menus by those the folder and the settings give
  /// now.
  void Rebuild();

 signals:
  /// Open task file… was chosen.
  void OpenFileChosen();
  /// A task of a lesson was chosen.
  void TaskChosen(const QString& task_file, const QString& task_id);

 private:
  /// A menu of a lesson's tasks, above the commands.
  void AddLesson(const Lesson& lesson, const QString& path);

  QString folder_;
  const Settings* settings_;
  QAction* open_;
  /// The separator the lessons' menus go above.
  QAction* commands_start_;
  QList<QMenu*> lessons_;
};

}  // namespace varnock
