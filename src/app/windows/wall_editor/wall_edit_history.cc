/*
 * Keeps each undo step as two whole states of the wall set instead of a list of changes. Record
 * and RecordSince both end in Push, which takes the state after the change and puts a
 * WallSetCommand on the stack.
 */
#include "windows/wall_editor/wall_edit_history.h"

#include <QAction>
#include <QUndoStack>
#include <utility>

#include "windows/common/state_step.h"
#include "windows/common/undo_actions.h"

namespace varnock {
namespace {

// One change of the walls, as the walls before and after it.
class WallSetCommand : public StateStep<WallSetState> {
 public:
  WallSetCommand(WallEditorModel& model, const QString& text,
                 WallSetState before, WallSetState after, WallEditKind kind)
      : StateStep(
            text, std::move(before), std::move(after),
            [&model](const WallSetState& state) { model.RestoreState(state); }),
        kind_(kind) {}

  int id() const override { return static_cast<int>(kind_); }
  // QUndoStack asks this only of a step with the same id, and not for id -1, so kOnce steps stay
  // apart. The cast needs every command on this stack to be a WallSetCommand.
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const WallSetCommand*>(other);
    // Another selection means another wall: typing "12" into one wall's width is one step, but the
    // next wall's width starts a new one.
    if (next->before_.selected != after_.selected) return false;
    after_ = next->after_;
    return true;
  }

 private:
  WallEditKind kind_;
};

}  // namespace

WallEditHistory::WallEditHistory(WallEditorModel& model, QObject* parent)
    : QObject(parent), model_(model), stack_(new QUndoStack(this)) {
  const UndoActions actions =
      NewUndoActions(stack_, "ActionWallUndo", "ActionWallRedo",
                     tr("Undo the last change of the walls"), this);
  undo_action_ = actions.undo;
  redo_action_ = actions.redo;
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
  // A change of the selection alone is no step; pushing it would also discard the steps waiting to
  // be redone.
  if (after.document == before.document) return;
  // The stack owns the command from here on and calls its redo() at once.
  stack_->push(new WallSetCommand(model_, text, std::move(before),
                                  std::move(after), kind));
}

void WallEditHistory::Clear() { stack_->clear(); }

}  // namespace varnock
