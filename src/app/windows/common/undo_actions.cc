/*
 * Makes an Undo and a Redo action and ties them to a QUndoStack in both directions. Triggering an
 * action steps the stack, while the stack's signals enable or disable the actions and rewrite
 * their tooltips with the text of the next step.
 */
#include "windows/common/undo_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoStack>

#include "windows/common/command_action.h"

namespace varnock {
namespace {

// The commands' words, the same in every editor.
struct UndoWords {
  // Gives the plain functions below a tr() with a context of its own, without a QObject class.
  Q_DECLARE_TR_FUNCTIONS(varnock::UndoActions)
};

}  // namespace

UndoActions NewUndoActions(QUndoStack* stack, const char* undo_name,
                           const char* redo_name, const QString& undo_tip,
                           QObject* parent) {
  const QString redo_tip = UndoWords::tr("Redo the change undone last");
  // Captions that stay short enough for a button; the tooltip names the
  // step.
  UndoActions actions{NewCommandAction(undo_name, UndoWords::tr("Undo"),
                                       "Ctrl+Z", undo_tip, parent),
                      NewCommandAction(redo_name, UndoWords::tr("Redo"),
                                       "Ctrl+Shift+Z", redo_tip, parent)};
  // The stack's signals tell of changes only, so the starting state is set here; it fits a stack
  // that has no steps yet.
  actions.undo->setEnabled(false);
  actions.redo->setEnabled(false);
  QObject::connect(actions.undo, &QAction::triggered, stack, &QUndoStack::undo);
  QObject::connect(actions.redo, &QAction::triggered, stack, &QUndoStack::redo);
  QObject::connect(stack, &QUndoStack::canUndoChanged, actions.undo,
                   &QAction::setEnabled);
  QObject::connect(stack, &QUndoStack::canRedoChanged, actions.redo,
                   &QAction::setEnabled);
  // The lambda keeps undo_name as a bare pointer, so the characters must outlive the connection; a
  // string literal does.
  QObject::connect(
      stack, &QUndoStack::undoTextChanged, actions.undo,
      [undo = actions.undo, undo_name, undo_tip](const QString& step) {
        SetCommandKeys(
            undo, undo_name, "Ctrl+Z",
            step.isEmpty() ? undo_tip : UndoWords::tr("Undo: %1").arg(step));
      });
  QObject::connect(
      stack, &QUndoStack::redoTextChanged, actions.redo,
      [redo = actions.redo, redo_name, redo_tip](const QString& step) {
        SetCommandKeys(
            redo, redo_name, "Ctrl+Shift+Z",
            step.isEmpty() ? redo_tip : UndoWords::tr("Redo: %1").arg(step));
      });
  return actions;
}

}  // namespace varnock
