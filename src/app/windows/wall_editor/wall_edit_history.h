#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "walls/wall_editor_model.h"

class QAction;
class QUndoStack;

namespace varnock {

/// What may merge with the step before it: typing on in the same field of
/// the same wall is one step.
enum class WallEditKind {
  kOnce = -1,
  kX = 1,
  kY,
  kWidth,
  kAngle,
  kName,
};

/// Undo and redo of the wall editor: each change of the walls is one step,
/// kept as the walls and the selection before and after it. Undo (Ctrl+Z)
/// and Redo (Ctrl+Shift+Z) put them back.
class WallEditHistory : public QObject {
  Q_OBJECT

 public:
  /// model must outlive the history.
  WallEditHistory(WallEditorModel& model, QObject* parent = nullptr);

  /// Runs change on the model and keeps it as one step called text, unless
  /// it changed no wall.
  void Record(const QString& text, const std::function<void()>& change,
              WallEditKind kind = WallEditKind::kOnce);
  /// Keeps the change from before to the walls as they are now as one step
  /// called text (a drag, made of many small changes), unless nothing
  /// changed.
  void RecordSince(const QString& text, const WallSetState& before);
  /// Forgets every step: the walls were replaced (New, Open, closing).
  void Clear();

  QUndoStack& stack() { return *stack_; }
  QAction* undo_action() const { return undo_action_; }
  QAction* redo_action() const { return redo_action_; }

 private:
  void Push(const QString& text, WallSetState before, WallEditKind kind);

  WallEditorModel& model_;
  QUndoStack* stack_;
  QAction* undo_action_;
  QAction* redo_action_;
};

}  // namespace varnock
