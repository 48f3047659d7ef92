#include "windows/wall_editor/wall_edit_history.h"

#include <QAction>
#include <QUndoCommand>
#include <QUndoStack>
#include <utility>

#include "windows/common/command_action.h"

namespace varnock {
namespace {

// One change of the walls, as the walls before and after it.
class WallSetCommand : public QUndoCommand {
 public:
  WallSetCommand(WallEditorModel& model, const QString& text,
                 WallSetState before, WallSetState after, WallEditKind kind)
      : QUndoCommand(text),
        model_(model),
        before_(std::move(before)),
        after_(std::move(after)),
        kind_(kind) {}

  void undo() override { model_.RestoreState(before_); }
  void redo() override {
    // The change was made before the step was kept.
    if (done_) {
      done_ = false;
      return;
    }
    model_.RestoreState(after_);
  }
  int id() const override { return static_cast<int>(kind_); }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const WallSetCommand*>(other);
    if (next->before_.selected != after_.selected) return false;
    after_ = next->after_;
    return true;
  }

 private:
  WallEditorModel& model_;
  WallSetState before_;
  WallSetState after_;
  WallEditKind kind_;
  bool done_ = true;
};

}  // namespace

WallEditHistory::WallEditHistory(WallEditorModel& model, QObject* parent)
    : QObject(parent), model_(model), stack_(new QUndoStack(this)) {
  // Captions that stay short enough for a button; the tooltip names the
  // step.
  undo_action_ =
      NewCommandAction("ActionWallUndo", tr("Undo"), "Ctrl+Z",
                       tr("Undo the last change of the walls"), this);
  redo_action_ = NewCommandAction("ActionWallRedo", tr("Redo"), "Ctrl+Shift+Z",
                                  tr("Redo the change undone last"), this);
  undo_action_->setEnabled(false);
  redo_action_->setEnabled(false);
  connect(undo_action_, &QAction::triggered, stack_, &QUndoStack::undo);
  connect(redo_action_, &QAction::triggered, stack_, &QUndoStack::redo);
  connect(stack_, &QUndoStack::canUndoChanged, undo_action_,
          &QAction::setEnabled);
  connect(stack_, &QUndoStack::canRedoChanged, redo_action_,
          &QAction::setEnabled);
  connect(
      stack_, &QUndoStack::undoTextChanged, this, [this](const QString& step) {
        SetCommandKeys(undo_action_, "ActionWallUndo", "Ctrl+Z",
                       step.isEmpty() ? tr("Undo the last change of the walls")
                                      : tr("Undo: %1").arg(step));
      });
  connect(stack_, &QUndoStack::redoTextChanged, this,
          [this](const QString& step) {
            SetCommandKeys(redo_action_, "ActionWallRedo", "Ctrl+Shift+Z",
                           step.isEmpty() ? tr("Redo the change undone last")
                                          : tr("Redo: %1").arg(step));
          });
}

void WallEditHistory::Record(const QString& text,
                             const std::function<void()>& change,
                             WallEditKind kind) {
  WallSetState before = model_.SaveState();
  change();
  Push(text, std::move(before), kind);
}

void WallEditHistory::RecordSince(const QString& text,
                                  const WallSetState& before) {
  Push(text, before, WallEditKind::kOnce);
}

void WallEditHistory::Push(const QString& text, WallSetState before,
                           WallEditKind kind) {
  WallSetState after = model_.SaveState();
  if (after.document == before.document) return;
  stack_->push(new WallSetCommand(model_, text, std::move(before),
                                  std::move(after), kind));
}

void WallEditHistory::Clear() { stack_->clear(); }

}  // namespace varnock
