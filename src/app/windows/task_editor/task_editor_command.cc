/*
 * Links the main window to the task editor window, which editor() makes once, on first use. New
 * task and Edit task load a lesson into it and then show it. MakeTaskFromWindow goes further: it
 * gathers walls, floor, car and program, runs the program once to find where the car ends, and
 * passes the result to the editor as a new task.
 */
#include "windows/task_editor/task_editor_command.h"

#include <QAction>
#include <cmath>
#include <numbers>

#include "tasks/task_run.h"
#include "tasks/task_watch.h"
#include "tasks/variant_run.h"
#include "windows/arena/arena.h"
#include "windows/arena/top_view.h"
#include "windows/common/command_action.h"
#include "windows/common/dialogs.h"
#include "windows/common/path_bytes.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"
#include "windows/task/task_menu.h"
#include "windows/task/task_session.h"
#include "windows/task_editor/task_editor_window.h"
#include "windows/task_editor/task_mouse_tool.h"

namespace varnock {

TaskEditorCommand::TaskEditorCommand(TaskEditorParts parts, QWidget* window)
    : QObject(window),
      parts_(std::move(parts)),
      window_(window),
      new_action_(NewCommandAction("ActionNewTask", tr("New task…"),
                                   "Ctrl+Alt+N",
                                   tr("Make a task in the task editor"), this)),
      edit_action_(NewCommandAction(
          "ActionEditTask", tr("Edit task…"), "Ctrl+Alt+E",
          tr("Edit the task open, or a task file, in the task editor"), this)) {
  connect(new_action_, &QAction::triggered, this, &TaskEditorCommand::NewTask);
  connect(edit_action_, &QAction::triggered, this,
          &TaskEditorCommand::EditTask);
}

TaskMenu* TaskEditorCommand::AddedTo(TaskMenu* menu) const {
  const QList<QAction*> actions = menu->actions();
  const qsizetype open_at = actions.indexOf(menu->open_action());
  // insertActions puts the actions before the one given. If the open action is the menu's last,
  // value gives null, and Qt then appends them.
  menu->insertActions(actions.value(open_at + 1), {new_action_, edit_action_});
  return menu;
}

TaskEditorWindow* TaskEditorCommand::editor() {
  if (editor_ == nullptr) {
    TaskEditorOptions options;
    options.dialogs = parts_.dialogs;
    options.checker = parts_.checker;
    editor_ = new TaskEditorWindow(options, window_);
    // Belongs to the editor, not to this object, so it is made along with the window.
    QAction* from_window = NewCommandAction(
        "ActionTaskFromWindow", tr("Make a task from this"), nullptr,
        tr("A new task from the main window: its arena, the car's place, "
           "and the program in its editor as the solution"),
        editor_);
    connect(from_window, &QAction::triggered, this,
            &TaskEditorCommand::MakeTaskFromWindow);
    editor_->AddCommand(from_window);
  }
  return editor_;
}

void TaskEditorCommand::Show() {
  editor()->show();
  // show does nothing for a window already visible, so it is also brought to the front.
  editor_->raise();
  editor_->activateWindow();
}

void TaskEditorCommand::NewTask() {
  editor()->NewLesson();
  // The editor is shown even when the user cancelled the save question; it then still holds the
  // earlier lesson.
  Show();
}

void TaskEditorCommand::EditTask() {
  if (parts_.session != nullptr && parts_.session->is_open()) {
    Edit(parts_.session->task_file(),
         QString::fromStdString(parts_.session->task()->id));
    return;
  }
  Dialogs* dialogs = parts_.dialogs;
  QtDialogs own;
  if (dialogs == nullptr) dialogs = &own;
  const QString path = dialogs->OpenFileName(window_, tr("Edit task file"),
                                             tr("Task file (*.toml)"));
  if (!path.isEmpty()) Edit(path);
}

bool TaskEditorCommand::Edit(const QString& task_file, const QString& task_id,
                             QString* reason) {
  // Also false when the user cancels the save question, and reason is then left untouched.
  if (!editor()->OpenLesson(task_file, task_id, reason)) return false;
  Show();
  return true;
}

bool TaskEditorCommand::MayClose() {
  // The order matters: close is called only on a visible editor, and it returns false when
  // closeEvent ignores the event.
  return editor_ == nullptr || !editor_->isVisible() || editor_->close();
}

void TaskEditorCommand::MakeTaskFromWindow() {
  ProgramDocument& document = *parts_.document;
  if (document.ProgramFileName().isEmpty() || document.ProgramModified()) {
    document.action(FileCommand::kSave)->trigger();
  }
  // Still without a name after the save, the program has no file to serve as the solution, so no
  // task is made.
  if (document.ProgramFileName().isEmpty()) return;
  TaskSetting setting;
  if (parts_.session != nullptr && parts_.session->is_open()) {
    setting.walls = parts_.session->setting().walls;
    setting.floor = parts_.session->setting().floor;
  } else {
    setting.walls = PathBytes(parts_.arena->wall_file());
    setting.floor = PathBytes(parts_.arena->floor_file());
  }
  if (const std::optional<CarPlacement>& car = parts_.arena->view()->car()) {
    setting.start.at = {car->x, car->z};
    setting.start.heading = std::round(CompassTowards(
        {car->x, car->z}, {car->x + car->front_x, car->z + car->front_z}));
    // Rounding can reach a full circle: 359.6 becomes 360 and is stored as 0.
    if (setting.start.heading >= 360) setting.start.heading -= 360;
  }
  const std::string program = PathBytes(document.ProgramFileName());
  VariantRun run;
  try {
    // Run with an empty Task, since only the path and the ending are wanted. The program's own
    // folder is passed along with its lines.
    run = RunVariant(Task{}, setting, document.Lines(),
                     std::filesystem::path(program).parent_path());
  } catch (const TaskRunError& e) {
    editor()->ShowError(FromPathBytes(e.what()));
    return;
  }
  // A run that recorded no path ends where it started.
  const TaskPoint end = run.path.empty() ? setting.start.at : run.path.back();
  editor()->AddTaskFromRun(setting.walls, setting.floor, setting.start, program,
                           end, run.ended);
  Show();
}

}  // namespace varnock
