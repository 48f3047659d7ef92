#pragma once

#include <QObject>
#include <functional>

#include "windows/wall_editor/wall_editor_window.h"

class QAction;
class QWidget;

namespace varnock {

class Arena;

/// "Wall editor" in the main window (the tool bar's "WallEdit"): the wall
/// editor, made with the main window and shown modally over it on the
/// arena's wall file, with the car where it stands in the arena and the car
/// picture chosen for it; a wall file it saves that the arena shows goes
/// into the arena again.
class WallEditorCommand : public QObject {
  Q_OBJECT

 public:
  /// arena must outlive the command. The editor is a child of parent.
  WallEditorCommand(Arena& arena, WallEditorOptions options, QWidget* parent);

  /// "ActionWallEditor", without a key.
  QAction* action() const { return action_; }
  /// Shows the wall editor with the arena's wall file.
  void Show();
  /// The wall files the editor saves under a new name unless the user
  /// chooses the file's own (see WallEditorWindow::set_kept_files).
  void set_kept_files(std::function<bool(const QString& path)> kept) {
    editor_->set_kept_files(std::move(kept));
  }

 private:
  Arena& arena_;
  WallEditorWindow* editor_;
  QAction* action_;
};

}  // namespace varnock
