#include "windows/task_editor/task_edit_history.h"

#include <QAction>
#include <QUndoCommand>
#include <QUndoStack>
#include <utility>

#include "windows/common/command_action.h"

namespace varnock {
namespace {

// Every step that may merge has this id; its key says with which.
constexpr int kMergingStep = 1;

// One change of the lesson, as the editor's state before and after it.
class TaskEditCommand : public QUndoCommand {
 public:
  TaskEditCommand(TaskEditorModel& model, TaskEditHistory& history,
                  const QString& text, TaskEditorState before,
                  TaskEditorState after, QString merge_key)
      : QUndoCommand(text),
        model_(model),
        history_(history),
        before_(std::move(before)),
        after_(std::move(after)),
        merge_key_(std::move(merge_key)) {}

  void undo() override { Put(before_); }
  void redo() override {
    // The change was made before the step was kept.
    if (done_) {
      done_ = false;
      return;
    }
    Put(after_);
  }
  int id() const override { return merge_key_.isEmpty() ? -1 : kMergingStep; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const TaskEditCommand*>(other);
    if (next->merge_key_ != merge_key_) return false;
    after_ = next->after_;
    return true;
  }

 private:
  void Put(const TaskEditorState& state) {
    model_.Restore(state);
    emit history_.Restored();
  }

  TaskEditorModel& model_;
  TaskEditHistory& history_;
  TaskEditorState before_;
  TaskEditorState after_;
  QString merge_key_;
  bool done_ = true;
};

}  // namespace

TaskEditHistory::TaskEditHistory(TaskEditorModel& model, QObject* parent)
    : QObject(parent), model_(model), stack_(new QUndoStack(this)) {
  undo_action_ = NewCommandAction("ActionTaskUndo", tr("Undo"), "Ctrl+Z",
                                  tr("Undo the last change of the task"), this);
  redo_action_ = NewCommandAction("ActionTaskRedo", tr("Redo"), "Ctrl+Shift+Z",
                                  tr("Redo the change undone last"), this);
  undo_action_->setEnabled(false);
  redo_action_->setEnabled(false);
  connect(undo_action_, &QAction::triggered, stack_, &QUndoStack::undo);
  connect(redo_action_, &QAction::triggered, stack_, &QUndoStack::redo);
  connect(stack_, &QUndoStack::canUndoChanged, undo_action_,
          &QAction::setEnabled);
  connect(stack_, &QUndoStack::canRedoChanged, redo_action_,
          &QAction::setEnabled);
  connect(stack_, &QUndoStack::undoTextChanged, this,
          [this](const QString& step) {
            undo_action_->setToolTip(
                step.isEmpty() ? tr("Undo the last change of the task (Ctrl+Z)")
                               : tr("Undo: %1 (Ctrl+Z)").arg(step));
          });
  connect(
      stack_, &QUndoStack::redoTextChanged, this, [this](const QString& step) {
        redo_action_->setToolTip(
            step.isEmpty() ? tr("Redo the change undone last (Ctrl+Shift+Z)")
                           : tr("Redo: %1 (Ctrl+Shift+Z)").arg(step));
      });
}

void TaskEditHistory::Record(const QString& text,
                             const std::function<void()>& change,
                             const QString& merge_key) {
  TaskEditorState before = model_.state();
  change();
  Push(text, std::move(before), merge_key);
}

void TaskEditHistory::RecordSince(const QString& text,
                                  const TaskEditorState& before) {
  Push(text, before, {});
}

void TaskEditHistory::Push(const QString& text, TaskEditorState before,
                           const QString& merge_key) {
  TaskEditorState after = model_.state();
  if (after.file == before.file) return;
  stack_->push(new TaskEditCommand(model_, *this, text, std::move(before),
                                   std::move(after), merge_key));
}

void TaskEditHistory::Clear() { stack_->clear(); }

}  // namespace varnock
