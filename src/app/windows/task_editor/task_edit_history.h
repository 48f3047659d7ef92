#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "tasks/task_editor_model.h"

class QAction;
class QUndoStack;

namespace varnock {

/// Undo and redo of the task editor: each change of the lesson is one
/// step, kept as the lesson, task and start before and after it. Undo
/// (Ctrl+Z) and Redo (Ctrl+Shift+Z) put them back. Choosing a task or a
/// start alone is no step.
class TaskEditHistory : public QObject {
  Q_OBJECT

 public:
  /// model must outlive the history.
  TaskEditHistory(TaskEditorModel& model, QObject* parent = nullptr);

  /// Runs change on the model and keeps it as one step called text, unless
  /// it changed nothing in the lesson. Steps with the same non-empty merge
  /// key in a row (typing on in one field) are one step.
  void Record(const QString& text, const std::function<void()>& change,
              const QString& merge_key = {});
  /// Keeps the change from before to the lesson as it is now as one step
  /// called text (a drag, made of many small changes), unless nothing
  /// changed.
  void RecordSince(const QString& text, const TaskEditorState& before);
  /// Forgets every step: another lesson was opened or made.
  void Clear();

  QUndoStack& stack() { return *stack_; }
  QAction* undo_action() const { return undo_action_; }
  QAction* redo_action() const { return redo_action_; }

 signals:
  /// A step was undone or redone: the model holds another lesson.
  void Restored();

 private:
  void Push(const QString& text, TaskEditorState before,
            const QString& merge_key);

  TaskEditorModel& model_;
  QUndoStack* stack_;
  QAction* undo_action_;
  QAction* redo_action_;
};

}  // namespace varnock
