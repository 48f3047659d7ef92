/*
 * Keeps undo steps as whole editor states. Record takes the state, runs the change and hands both
 * to Push, which adds a command unless the lesson stayed the same; RecordSince does so for a
 * change already made. Undoing or redoing puts a state back into the model and then emits
 * Restored.
 */
#include "windows/task_editor/task_edit_history.h"

#include <QAction>
#include <QUndoStack>
#include <utility>

#include "windows/common/state_step.h"
#include "windows/common/undo_actions.h"

namespace varnock {
namespace {

// Every step that may merge has this id; its key says with which.
constexpr int kMergingStep = 1;

// One change of the lesson, as the editor's state before and after it.
class TaskEditCommand : public StateStep<TaskEditorState> {
 public:
  TaskEditCommand(TaskEditorModel& model, TaskEditHistory& history,
                  const QString& text, TaskEditorState before,
                  TaskEditorState after, QString merge_key)
      : StateStep(text, std::move(before), std::move(after),
                  [&model, &history](const TaskEditorState& state) {
                    // The model is restored before the signal, so that listeners read the new
                    // state.
                    model.Restore(state);
                    emit history.Restored();
                  }),
        merge_key_(std::move(merge_key)) {}

  // QUndoStack tries mergeWith only for equal ids other than -1, so a step without a key never
  // merges.
  int id() const override { return merge_key_.isEmpty() ? -1 : kMergingStep; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const TaskEditCommand*>(other);
    if (next->merge_key_ != merge_key_) return false;
    // Only the later state is taken over; before stays that of the first step, so one undo takes
    // back the whole run of typing.
    after_ = next->after_;
    return true;
  }

 private:
  QString merge_key_;
};

}  // namespace

TaskEditHistory::TaskEditHistory(TaskEditorModel& model, QObject* parent)
    : QObject(parent), model_(model), stack_(new QUndoStack(this)) {
  const UndoActions actions =
      NewUndoActions(stack_, "ActionTaskUndo", "ActionTaskRedo",
                     tr("Undo the last change of the task"), this);
  undo_action_ = actions.undo;
  redo_action_ = actions.redo;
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
  // Only the file is compared: a change of the chosen task or start alone adds no step.
  if (after.file == before.file) return;
  stack_->push(new TaskEditCommand(model_, *this, text, std::move(before),
                                   std::move(after), merge_key));
}

void TaskEditHistory::Clear() { stack_->clear(); }

}  // namespace varnock
