// The main window's menu bar and the commands it holds beyond the tool bar:
// recent files and examples, help, and what the window remembers between
// starts.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "windows/arena/arena.h"
#include "windows/arena/indicator_panel.h"
#include "windows/arena/view_camera.h"
#include "windows/common/command_action.h"
#include "windows/common/settings.h"
#include "windows/editor/examples_menu.h"
#include "windows/editor/help_window.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"
#include "windows/editor/recent_files_menu.h"
#include "windows/main/main_window.h"
#include "windows/run/run_control.h"
#include "windows/run/run_tools.h"
#include "windows/task/task_session.h"

namespace varnock {
namespace {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& title,
               std::initializer_list<QAction*> actions) {
  QMenu* menu = bar->addMenu(title);
  menu->setObjectName(name);
  menu->setToolTipsVisible(true);
  for (QAction* action : actions) menu->addAction(action);
  return menu;
}

}  // namespace

QMenuBar* MainWindow::BuildMenuBar() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName("MainMenu");
  BuildFileMenu(bar);
  BuildRunMenu(bar);
  BuildTaskMenu(bar);
  AddMenu(bar, "MenuArena", "&Arena",
          {arena_->action(ArenaCommand::kClearFloor),
           arena_->action(ArenaCommand::kRemoveWalls)});
  ViewCamera& camera = arena_->camera();
  QMenu* view = AddMenu(
      bar, "MenuView", "&View",
      {camera.fit_action(), camera.follow_action(), camera.centre_action()});
  view->addSeparator();
  view->addAction(run_tools_->inspect_action());
  QAction* help = NewCommandAction(
      "ActionHelpLanguage", "VIDIZAV language", "F1",
      "The language reference, at the keyword under the cursor", this);
  connect(help, &QAction::triggered, this, &MainWindow::ShowHelp);
  AddMenu(bar, "MenuHelp", "&Help", {help});
  // The window, not only the menus, carries the shortcuts.
  for (const QMenu* menu :
       bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    for (QAction* action : menu->actions()) {
      if (!action->shortcut().isEmpty()) addAction(action);
    }
  }
  return bar;
}

void MainWindow::BuildFileMenu(QMenuBar* bar) {
  if (examples_folder_.isEmpty()) examples_folder_ = FindExamplesFolder();
  // A pupil's changes to an example are saved under a name of their own.
  document_->ProtectFolder(examples_folder_);
  QMenu* file = AddMenu(bar, "MenuFile", "&File",
                        {document_->action(FileCommand::kNew),
                         document_->action(FileCommand::kOpen)});
  auto* recent = new RecentFilesMenu(settings_.get(), file);
  auto* examples = new ExamplesMenu(examples_folder_, file);
  file->addMenu(recent);
  file->addMenu(examples);
  file->addSeparator();
  file->addAction(document_->action(FileCommand::kSave));
  file->addAction(document_->action(FileCommand::kSaveAs));
  file->addSeparator();
  file->addAction(document_->action(FileCommand::kExit));
  connect(recent, &RecentFilesMenu::FileChosen, this,
          &MainWindow::OpenChosenProgram);
  connect(examples, &ExamplesMenu::ProgramChosen, this,
          &MainWindow::OpenChosenProgram);
  connect(examples, &ExamplesMenu::WallsChosen, this, &MainWindow::PutArena);
  for (const auto signal :
       {&ProgramDocument::FileOpened, &ProgramDocument::FileSaved}) {
    connect(document_, signal, this,
            [this](const QString& path) { settings_->AddRecentFile(path); });
  }
}

void MainWindow::BuildRunMenu(QMenuBar* bar) {
  // The tool bar's run commands and the run tools, which share their
  // actions (and so their keys) with the menu.
  const auto command = [this](RunCommand c) { return run_control_->action(c); };
  QMenu* run =
      AddMenu(bar, "MenuRun", "&Run",
              {command(RunCommand::kRun), command(RunCommand::kPause),
               command(RunCommand::kResume), command(RunCommand::kStop)});
  run->addSeparator();
  run->addAction(command(RunCommand::kStep));
  run->addSeparator();
  run->addAction(run_tools_->slower_action());
  run->addAction(run_tools_->faster_action());
  QMenu* speed = run->addMenu("Speed");
  speed->setObjectName("MenuSpeed");
  speed->setToolTipsVisible(true);
  for (QAction* action : run_tools_->speed_actions()) speed->addAction(action);
  run->addSeparator();
  run->addAction(run_tools_->toggle_breakpoint_action());
  run->addAction(run_tools_->clear_breakpoints_action());
}

void MainWindow::ShowHelp() {
  if (help_window_ == nullptr) help_window_ = new HelpWindow(this);
  help_window_->ShowEntry(editor_->KeywordAtCursor());
}

void MainWindow::OpenChosenProgram(const QString& path) {
  QString reason;
  if (document_->OpenAfterQuestion(path, &reason) || reason.isEmpty()) return;
  Say(reason);
  if (!QFileInfo::exists(path)) settings_->RemoveRecentFile(path);
}

void MainWindow::LoadPairedWalls(const QString& program) {
  // A task sets up its own arena.
  if (task_session_->is_open()) return;
  const QString walls = PairedWallFile(program);
  if (!walls.isEmpty()) PutArena(walls);
}

void MainWindow::PutArena(const QString& walls) {
  if (!LoadWalls(walls)) return;
  // A new arena is a new start: the car may stand where a wall is now, among
  // the tracks of the last one.
  arena_->ClearFloor();
  arena_->ResetCar();
  Say(QString("The walls of %1 are in the arena; the car is back at its "
              "start and the floor is clean.")
          .arg(QFileInfo(walls).fileName()));
}

void MainWindow::ReloadSavedWalls(const QString& path) {
  const QString shown = arena_->wall_file();
  if (shown.isEmpty() || QFileInfo(shown) != QFileInfo(path)) return;
  if (LoadWalls(path)) {
    Say(QString("The walls of %1 were saved in the wall editor and are in "
                "the arena as saved.")
            .arg(QFileInfo(path).fileName()));
  }
}

bool MainWindow::LoadWalls(const QString& path) {
  const QString reason = arena_->PutWallFile(path);
  if (reason.isEmpty()) return true;
  Say(QString("The walls of %1 could not be loaded: %2")
          .arg(QFileInfo(path).fileName(), reason));
  return false;
}

void MainWindow::RestoreSettings() {
  if (!restoreGeometry(settings_->window_geometry())) {
    if (const QScreen* shown_on = screen()) {
      move(shown_on->availableGeometry().center() - rect().center());
    }
    OfferExamples();
  }
  for (const auto& [splitter, name] :
       {std::pair{main_splitter_, "main"}, std::pair{edit_splitter_, "edit"}}) {
    RestoreSplit(splitter, settings_->splitter_state(name));
  }
  TopView* view = arena_->view();
  const double zoom = settings_->zoom_factor();
  if (zoom > 0) {
    view->SetZoomFactor(std::clamp(zoom, kMinZoomFactor, kMaxZoomFactor));
  }
  indicator_panel_->ShowZoomFactor(view->zoom_factor());
  connect(view, &TopView::ZoomChanged, this, [this](double factor) {
    indicator_panel_->ShowZoomFactor(factor);
    settings_->SetZoomFactor(factor);
  });
}

void MainWindow::RestoreSplit(QSplitter* splitter, const QByteArray& state) {
  // A damaged or odd state may give a pane no room (and make it one that
  // collapses), and nothing in the window would bring it back: its sizes
  // are read on a splitter of the same panes before it is used.
  QSplitter probe;
  for (int i = 0; i < splitter->count(); ++i) probe.addWidget(new QWidget);
  if (!probe.restoreState(state)) return;
  const QList<int> sizes = probe.sizes();
  for (int i = 0; i < splitter->count(); ++i) {
    if (!splitter->widget(i)->isHidden() && sizes.value(i) <= 0) return;
  }
  splitter->restoreState(state);
  splitter->setChildrenCollapsible(false);
}

void MainWindow::OfferExamples() {
  const QStringList programs =
      QDir(examples_folder_).entryList({"*.txt"}, QDir::Files, QDir::Name);
  if (programs.isEmpty()) return;
  QString welcome =
      QString(
          "Welcome! To begin, open a program of File → Examples (%1) and "
          "press Run.")
          .arg(programs.join(", "));
  const QDir tasks(QDir(examples_folder_).filePath("tasks"));
  if (!tasks.entryList({"*.toml"}, QDir::Files).isEmpty()) {
    welcome +=
        " Or take on a task with goals the simulator checks: Task → the "
        "starter course.";
  }
  Say(welcome);
}

void MainWindow::SaveSettings() {
  // Each start leaves the docked panels hidden, so the window is kept as it
  // is without them (and without the width it grew by for them).
  run_tools_->inspect_action()->setChecked(false);
  task_panel_action_->setChecked(false);
  settings_->SetWindowGeometry(saveGeometry());
  settings_->SetSplitterState("main", main_splitter_->saveState());
  settings_->SetSplitterState("edit", edit_splitter_->saveState());
}

}  // namespace varnock
