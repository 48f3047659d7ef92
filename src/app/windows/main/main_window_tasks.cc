// The main window's tasks: the session that watches runs, its panel beside
// the arena, its overlay on the arena and the Task menu.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "simulation/simulator.h"
#include "windows/arena/arena.h"
#include "windows/common/command_action.h"
#include "windows/run/frame_clock.h"
#include "windows/main/main_window.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"
#include "windows/run/run_control.h"
#include "windows/common/settings.h"
#include "windows/task/task_menu.h"
#include "windows/task/task_overlay.h"
#include "windows/task/task_panel.h"
#include "windows/task/task_session.h"
#include "windows/task/variant_check.h"
#include "windows/task/variant_results_list.h"
#include "windows/arena/view_camera.h"

namespace varnock {

// Builds the session first, since the panel's content, the overlay and the handlers below all read
// from it. The order matters at the end too: BuildVariantCheck uses the panel's check button and
// hangs its results list below the panel, so the panel must exist by then. The simulator, arena,
// sound port, document and run control must already be made.
void MainWindow::BuildTasks() {
  TaskSession::Parts parts;
  parts.simulator = simulator_.get();
  parts.arena = arena_;
  parts.sound = sound_.get();
  // A function rather than a copy of the text, so the session gets the lines as they stand when it
  // asks, including edits made after the task was opened.
  parts.program = [this] { return document_->Lines(); };
  task_session_ = new TaskSession(std::move(parts), this);
  run_control_->set_run_watcher(task_session_);
  task_panel_ = new TaskPanel(this);
  task_panel_action_ =
      NewCommandAction("ActionTaskPanel", "Task panel", "Ctrl+Shift+T",
                       "Show the task beside the arena", this);
  task_panel_action_->setCheckable(true);
  DockPanel(task_panel_, task_panel_action_);
  arena_->AddOverlay(TaskOverlay(*task_session_));
  BuildVariantCheck();

  // A hidden panel is skipped here, so whoever shows it must fill it; OpenTask does so itself. The
  // arena view is repainted because the overlay draws from the session.
  connect(task_session_, &TaskSession::Changed, this, [this] {
    if (task_panel_->isVisible()) task_panel_->Show(*task_session_);
    arena_->view()->update();
    frame_clock_->Wake();
  });
  // After the frame that judged the run: the frame's ticks end first.
  connect(task_session_, &TaskSession::Judged, this, &MainWindow::OnTaskJudged,
          Qt::QueuedConnection);
  connect(task_panel_, &TaskPanel::LineClicked, this,
          &MainWindow::GoToProgramLine);
  // A run goes as it goes in grading only in the arena the task set up.
  connect(arena_, &Arena::ChangedByCommand, task_session_,
          &TaskSession::ArenaChanged);
}

void MainWindow::BuildVariantCheck() {
  check_variants_action_ = NewCommandAction(
      "ActionCheckVariants", "Check all variants", "Ctrl+Alt+V",
      "Run the program from every start of the task at full speed, as your "
      "teacher grades it",
      this);
  connect(check_variants_action_, &QAction::triggered, this,
          &MainWindow::CheckAllVariants);
  // The button goes through the action, so a click, the menu entry and the shortcut all end in
  // CheckAllVariants.
  connect(task_panel_->check_button(), &QPushButton::clicked,
          check_variants_action_, &QAction::trigger);
  variant_check_ = new VariantCheck(grader_, this);
  variant_results_ = new VariantResultsList(task_panel_);
  variant_results_->hide();
  task_panel_->AddBelow(variant_results_);
  // The task is asked for again here because the check finishes later than it started, and the
  // session may have no task by then.
  connect(variant_check_, &VariantCheck::Finished, this,
          [this](const QVector<VariantCheckRow>& rows) {
            variant_results_->ShowResults(rows);
            const auto solved = std::count_if(
                rows.begin(), rows.end(),
                [](const VariantCheckRow& row) { return row.solved; });
            const Task* task = task_session_->task();
            // A task counts as solved only if every row is solved and there is a row for each
            // variant. With 4 variants, 3 rows and 3 solved, the first test holds (3 = 3) but the
            // second fails (3 against 4), so nothing is recorded, though the message still says 3
            // of 3.
            if (task != nullptr && solved == rows.size() &&
                rows.size() == static_cast<qsizetype>(task->variants.size())) {
              settings_->AddSolvedTask(TaskKey(task_session_->lesson(), *task));
            }
            Say(QString("Check all variants: %1 of %2 solved.")
                    .arg(solved)
                    .arg(rows.size()));
          });
  connect(variant_check_, &VariantCheck::Failed, variant_results_,
          &VariantResultsList::ShowFailure);
  connect(variant_results_, &VariantResultsList::VariantChosen, this,
          [this](int index) {
            // Choosing the variant already on show must not interrupt a run in progress. For
            // another one the run stops first, because ShowVariant changes the start under it.
            if (index == task_session_->variant()) return;
            run_control_->StopNow();
            QString reason;
            if (!task_session_->ShowVariant(index, &reason)) Say(reason);
          });
}

void MainWindow::CheckAllVariants() {
  const Task* task = task_session_->task();
  if (task == nullptr) {
    Say("Open a task first: Task → Open task file…");
    return;
  }
  variant_results_->show();
  variant_results_->ShowRunning();
  // A file name goes along only while the document has no unsaved changes; otherwise it is empty.
  // The text checked is the editor's in both cases.
  const QString saved =
      document_->ProgramModified() ? QString() : document_->ProgramFileName();
  variant_check_->Start(task_session_->task_file(),
                        QString::fromStdString(task->id), editor_->text(),
                        saved);
}

// The menu takes the check and panel actions when it is made, so BuildTasks must have run before
// this.
void MainWindow::BuildTaskMenu(QMenuBar* bar) {
  QAction* close =
      NewCommandAction("ActionCloseTask", "Close task", "Ctrl+Alt+T",
                       "Leave the task; the arena stays", this);
  // The run and any check in progress end before the session lets go of the task they work on.
  connect(close, &QAction::triggered, this, [this] {
    run_control_->StopNow();
    variant_check_->Cancel();
    variant_results_->hide();
    task_session_->Close();
    task_panel_action_->setChecked(false);
  });
  auto* menu =
      new TaskMenu(QDir(examples_folder_).filePath("tasks"), settings_.get(),
                   {check_variants_action_, task_panel_action_, close}, bar);
  bar->addMenu(menu);
  connect(menu, &TaskMenu::OpenFileChosen, this, &MainWindow::ChooseTaskFile);
  connect(
      menu, &TaskMenu::TaskChosen, this,
      [this](const QString& file, const QString& id) { OpenTask(file, id); });
  addAction(menu->open_action());
}

// An empty path means the dialog was cancelled, and the open task stays as it is. No task id is
// passed on, so OpenTask falls back on its default.
void MainWindow::ChooseTaskFile() {
  const QString path =
      dialogs_->OpenFileName(this, "Task file", "Task file (*.toml)");
  if (path.isEmpty()) return;
  OpenTask(path);
}

// Opens a task from a file and returns whether it worked; on failure the cause goes to the message
// pane's reader and, if asked for, into reason. The run, the check and the old results are dropped
// before the attempt, so they are gone even when opening fails.
bool MainWindow::OpenTask(const QString& task_file, const QString& task_id,
                          QString* reason) {
  run_control_->StopNow();
  variant_check_->Cancel();
  variant_results_->clear();
  variant_results_->hide();
  QString why;
  if (!task_session_->Open(task_file, task_id, &why)) {
    Say("The task could not be opened: " + why);
    if (reason != nullptr) *reason = why;
    return false;
  }
  task_panel_action_->setChecked(true);
  // Needed even though the session reports its changes: the Changed handler skips the panel while
  // it is hidden, as it may have been during Open.
  task_panel_->Show(*task_session_);
  // Once the panel has taken its room from the arena view.
  QTimer::singleShot(0, this, &MainWindow::FitTaskInView);
  // The session has a task here because Open succeeded. One without a title is announced by its
  // id.
  const Task& task = *task_session_->task();
  Say(QString("Task: %1. Write a program for it and press Run.")
          .arg(QString::fromStdString(task.title.empty() ? task.id
                                                         : task.title)));
  return true;
}

// Fits the view to the union of the task's own bounds and those of the walls, so neither is cut
// off. If both are null there is nothing to fit and the camera stays where it is.
void MainWindow::FitTaskInView() {
  TopView& view = *arena_->view();
  std::vector<WallBox> walls;
  for (const ViewWall& wall : view.walls()) walls.push_back(wall.box);
  QRectF bounds = TaskBounds(*task_session_);
  const QRectF wall_bounds = WallBounds(walls);
  if (!wall_bounds.isNull()) bounds = bounds.united(wall_bounds);
  if (!bounds.isNull()) FitView(view, bounds);
}

void MainWindow::OnTaskJudged() {
  // The signal arrives through the event queue, so the session may have moved on since it was
  // sent; a stale one is dropped.
  if (task_session_->state() != TaskRunState::kJudged) return;
  // A run out of time is judged while its program still runs.
  if (simulator_->interpreter().running()) run_control_->StopNow();
  const Task& task = *task_session_->task();
  // One solved run settles a task only if it has a single variant. With 3 variants the message
  // below still says solved, but the record is left to the check of all variants.
  if (task_session_->solved() && task.variants.size() == 1) {
    settings_->AddSolvedTask(TaskKey(task_session_->lesson(), task));
  }
  Say(task_session_->solved() ? "Task: solved." : "Task: not yet solved.");
  if (task_panel_->isVisible()) task_panel_->Show(*task_session_);
}

// The number is a line of the program, not a row of the editor. The table is built from the
// current text on each click, so rows shifted by edits are found; a negative row means that the
// program has no such line and the cursor stays.
void MainWindow::GoToProgramLine(int number) {
  const int row =
      ProgramRowOfLine(LoadProgramTable(document_->Lines()), number);
  if (row < 0) return;
  editor_->setCursorPosition(row, 0);
  editor_->ensureLineVisible(row);
  editor_->setFocus();
}

}  // namespace varnock
