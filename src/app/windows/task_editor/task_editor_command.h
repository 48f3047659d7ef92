#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace varnock {

class Arena;
class Dialogs;
class ProgramDocument;
class TaskEditorWindow;
class TaskMenu;
class TaskSession;

/// What the task editor takes from the main window; all must outlive the
/// command.
struct TaskEditorParts {
  /// The dialogs of the editor; the real ones when null.
  Dialogs* dialogs = nullptr;
  /// The varnock-sim that checks a task in the background.
  QString checker;
  /// Where "Make a task from this" finds the walls, floor and car.
  const Arena* arena = nullptr;
  /// The task open in the window: Edit task… edits it, and its arena is
  /// the one a new task is made from.
  const TaskSession* session = nullptr;
  /// The program a new task takes as its solution.
  ProgramDocument* document = nullptr;
};

/// The task editor in the main window: "New task…" ("ActionNewTask") and
/// "Edit task…" ("ActionEditTask", the task open in the window, or a task
/// file chosen), which show the task editor window beside it, and the
/// editor's "Make a task from this", which makes a task from the window's
/// arena, the car's place and the program in the editor.
class TaskEditorCommand : public QObject {
  Q_OBJECT

 public:
  /// window parents the editor and the dialogs.
  TaskEditorCommand(TaskEditorParts parts, QWidget* window);

  QAction* new_action() const { return new_action_; }
  QAction* edit_action() const { return edit_action_; }
  /// Puts New task… and Edit task… after the menu's Open task file…;
  /// returns the menu.
  TaskMenu* AddedTo(TaskMenu* menu) const;
  /// The editor window, made on first use.
  TaskEditorWindow* editor();

  /// Shows the editor on a new lesson (after its save question).
  void NewTask();
  /// Shows the editor on the task open in the window, or on a task file
  /// chosen in a dialog.
  void EditTask();
  /// Shows the editor on task task_id (the first when empty) of a task
  /// file; false and why when it cannot be opened.
  bool Edit(const QString& task_file, const QString& task_id = {},
            QString* reason = nullptr);
  /// A new task in the editor from the window: the arena's walls and
  /// floor, the car's place, the editor's program (saved first) as its
  /// solution, and a goal to stop around where that program's run from
  /// there ends.
  void MakeTaskFromWindow();
  /// Closes the editor when it is shown, after its save question; false
  /// when the teacher chose to stay.
  bool MayClose();

 private:
  void Show();

  TaskEditorParts parts_;
  QWidget* window_;
  TaskEditorWindow* editor_ = nullptr;
  QAction* new_action_;
  QAction* edit_action_;
};

}  // namespace varnock
