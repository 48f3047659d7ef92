/*
 * Opens, saves and closes the lesson of the task editor window, and brings in walls and tasks made
 * elsewhere. Whatever would replace or leave the lesson asks AskToSave first and stops if it
 * returns false. A replaced lesson also resets the mouse tool and clears the history, so no undo
 * leads back into the former one.
 */
#include <QCloseEvent>

#include "base/files.h"
#include "simulation/floor_canvas.h"
#include "tasks/goal_kinds.h"
#include "tasks/task_file_error.h"
#include "tasks/task_watch.h"
#include "tasks/variant_run.h"
#include "windows/arena/top_view.h"
#include "windows/arena/view_camera.h"
#include "windows/common/color_swatch.h"
#include "windows/common/command_action.h"
#include "windows/common/dialogs.h"
#include "windows/common/path_bytes.h"
#include "windows/task_editor/background_check.h"
#include "windows/task_editor/check_panel.h"
#include "windows/task_editor/editor_widgets.h"
#include "windows/task_editor/goal_form.h"
#include "windows/task_editor/task_edit_history.h"
#include "windows/task_editor/task_editor_overlay.h"
#include "windows/task_editor/task_editor_window.h"
#include "windows/task_editor/task_form.h"
#include "windows/task_editor/task_mouse_tool.h"
#include "windows/wall_editor/wall_editor_window.h"

namespace varnock {

// --- Files ------------------------------------------------------------------

void TaskEditorWindow::NewLesson() {
  if (!AskToSave()) return;
  mouse_tool_->Choose({});
  model_.NewLesson();
  history_->Clear();
  Refresh();
  FitView(*view_, ArenaBounds({}));
}

void TaskEditorWindow::OpenChosenLesson() {
  const QString path = dialogs_->OpenFileName(this, tr("Open task file"),
                                              tr("Task file (*.toml)"));
  if (!path.isEmpty()) OpenLesson(path);
}

bool TaskEditorWindow::OpenLesson(const QString& path, const QString& task_id,
                                  QString* reason) {
  if (!AskToSave()) return false;
  try {
    model_.Open(PathBytes(path));
  } catch (const TaskFileError& e) {
    // A caller that passes reason gets the message and shows it itself; otherwise a dialog does.
    if (reason != nullptr) {
      *reason = FromPathBytes(e.what());
    } else {
      dialogs_->ShowError(this, FromPathBytes(e.what()));
    }
    return false;
  }
  mouse_tool_->Choose({});
  history_->Clear();
  // Tasks are chosen one by one until the id matches; an empty id stops at the first. If none
  // matches, the last is left chosen, and the check below goes back to task 0.
  for (std::size_t t = 0; t < model_.task_count(); ++t) {
    model_.ChooseTask(t);
    if (task_id.isEmpty() || Q(model_.TaskText("id")) == task_id) break;
  }
  if (!task_id.isEmpty() && Q(model_.TaskText("id")) != task_id)
    model_.ChooseTask(0);
  arena_key_.clear();
  Refresh();
  FitView(*view_, SketchBounds(model_.sketch()));
  return true;
}

bool TaskEditorWindow::AcceptLostComments() {
  if (!model_.loses_comments()) return true;
  // Only Yes goes on; both No and Cancel stop the save.
  return dialogs_->AskSave(
             this, tr("This task file has comments inside it, which the task "
                      "editor does not keep.\r\nSave it without them?")) ==
         SaveAnswer::kYes;
}

bool TaskEditorWindow::SaveLesson(bool ask_name) {
  QString target = FromPathBytes(model_.path());
  if (ask_name || target.isEmpty()) {
    target = dialogs_->SaveFileName(this, tr("Save task file"),
                                    tr("Task file (*.toml)"), "toml");
    // Leaving the file dialog without a name counts as not saved, which also stops a close or open
    // that asked for the save.
    if (target.isEmpty()) return false;
  }
  if (!AcceptLostComments()) return false;
  try {
    model_.SaveTo(PathBytes(target));
  } catch (const FileError& e) {
    dialogs_->ShowError(this, FromPathBytes(e.what()));
    return false;
  }
  Refresh();
  emit Saved(FromPathBytes(model_.path()));
  return true;
}

bool TaskEditorWindow::AskToSave() {
  if (!model_.modified()) return true;
  switch (dialogs_->AskSave(
      this, tr("The task file has been changed,\r\nsave it?"))) {
    case SaveAnswer::kYes:
      // Yes lets the caller go on only if the save succeeds; No goes on without saving.
      return SaveLesson(false);
    case SaveAnswer::kNo:
      return true;
    case SaveAnswer::kCancel:
      break;
  }
  return false;
}

void TaskEditorWindow::closeEvent(QCloseEvent* event) {
  if (!AskToSave()) {
    event->ignore();
    return;
  }
  // Cancelled only once the close is certain, so a window that stays open keeps its check running.
  check_->Cancel();
  event->accept();
}

void TaskEditorWindow::EditWalls() {
  WallEditorOptions options;
  options.dialogs = own_dialogs_ ? nullptr : dialogs_;
  WallEditorWindow editor(this, options);
  const std::string walls = model_.TaskFile("walls");
  if (!walls.empty()) editor.OpenWallFile(FromPathBytes(walls));
  if (view_->car()) editor.ShowCar(*view_->car());
  connect(&editor, &WallEditorWindow::WallFileSaved, this,
          [this](const QString& path) {
            // The walls may be saved under the name the task already has. The lesson may then stay
            // the same and Record keep no step, though the file's contents are new, so the view is
            // refreshed either way.
            arena_key_.clear();
            history_->Record(tr("Change walls"), [&] {
              model_.SetTaskFile("walls", PathBytes(path));
            });
            RefreshView();
          });
  // exec returns only when the wall editor is closed, so the editor can live on the stack.
  editor.exec();
}

void TaskEditorWindow::AddTaskFromRun(const std::string& walls,
                                      const std::string& floor,
                                      const StartPose& start,
                                      const std::string& solution,
                                      TaskPoint end, bool stopped) {
  mouse_tool_->Choose({});
  // Both changes are made in one Record, so a single undo removes the task. Goal 0 is looked up in
  // the chosen task, so the new task must be the chosen one by then.
  history_->Record(tr("Make a task from the window"), [&] {
    model_.AddTaskFromRun(walls, floor, start, solution, end);
    // A run that did not end cannot meet a goal that asks for a stop, so that key is taken out.
    if (!stopped) model_.SetGoalValue(0, "stopped", std::nullopt);
  });
  FitView(*view_, SketchBounds(model_.sketch()));
}

}  // namespace varnock
