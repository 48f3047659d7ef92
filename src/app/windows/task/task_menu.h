#pragma once

#include <QMenu>
#include <QString>
#include <functional>

class QAction;

namespace varnock {

/// "Task" (object name "MenuTask"): Open task file… (Ctrl+T), the lessons
/// of the task folder, each a menu of its tasks with a ✓ beside those the
/// programs of the open program's folder solve (by its progress file), then
/// the commands on the task open. Rebuilt each time it opens, so the marks
/// are fresh.
class TaskMenu : public QMenu {
  Q_OBJECT

 public:
  /// folder holds the lessons' task files (*.toml); program_file gives the
  /// open program's file ("" when untitled), whose folder keeps the marks.
  /// commands go below the lessons.
  TaskMenu(const QString& folder, std::function<QString()> program_file,
           std::initializer_list<QAction*> commands, QWidget* parent = nullptr);

  QAction* open_action() const { return open_; }
  /// Fills the menu from the folder and the progress file.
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
  std::function<QString()> program_file_;
  QAction* open_;
  QList<QAction*> commands_;
};

}  // namespace varnock
