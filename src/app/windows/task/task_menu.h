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
/// solved, then the commands on the task open. Rebuilt each time it opens,
/// so the marks are fresh.
class TaskMenu : public QMenu {
  Q_OBJECT

 public:
  /// folder holds the lessons' task files (*.toml); settings keeps the
  /// marks. commands go below the lessons.
  TaskMenu(const QString& folder, const Settings* settings,
           std::initializer_list<QAction*> commands, QWidget* parent = nullptr);

  QAction* open_action() const { return open_; }
  /// Fills the menu from the folder and the settings.
  void Rebuild();

 signals:
  /// Open task file… was chosen.
  void OpenFileChosen();
  /// A task of a lesson was chosen.
  void TaskChosen(const QString& task_file, const QString& task_id);

 private:
  /// The menu's entries, with the lessons' or without.
  void Fill(bool lessons);
  /// A menu per lesson of the folder, of its tasks.
  void AddLessons();

  QString folder_;
  const Settings* settings_;
  QAction* open_;
  QList<QAction*> commands_;
};

}  // namespace varnock
