#pragma once

#include <QString>

class QAction;
class QObject;
class QUndoStack;

namespace varnock {

/// The Undo and Redo commands of an editor's history.
struct UndoActions {
  QAction* undo = nullptr;
  QAction* redo = nullptr;
};

/// Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z) of stack, with object names
/// undo_name and redo_name, children of parent: each enabled while there is
/// a step for it, its tooltip naming the step ("Undo: Move wall") or, with
/// none, undo_tip ("Undo the last change of the walls").
UndoActions NewUndoActions(QUndoStack* stack, const char* undo_name,
                           const char* redo_name, const QString& undo_tip,
                           QObject* parent);

}  // namespace varnock
