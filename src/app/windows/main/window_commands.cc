#include "windows/main/window_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

#include "windows/arena/arena.h"
#include "windows/arena/view_camera.h"
#include "windows/common/command_action.h"
#include "windows/common/text_size.h"
#include "windows/common/tool_bar.h"
#include "windows/download/download_command.h"
#include "windows/editor/edit_column.h"
#include "windows/editor/file_menu.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"
#include "windows/playback/playback.h"
#include "windows/run/run_control.h"
#include "windows/run/run_tools.h"
#include "windows/task/task_control.h"
#include "windows/task/task_menu.h"
#include "windows/task_editor/task_editor_command.h"
#include "windows/wall_editor/wall_editor_command.h"

namespace varnock {
namespace {

// "View": the camera's commands, the inspector and the sizes of text and
// interface.
QMenu* NewViewMenu(const WindowCommandParts& parts, QWidget* parent) {
  const ViewCamera& camera = parts.arena->camera();
  QMenu* view = NewCommandMenu(
      "MenuView", QCoreApplication::translate("MainWindow", "&View"),
      {camera.fit_action(), camera.follow_action(), camera.centre_action()},
      parent);
  view->addSeparator();
  view->addAction(parts.run_tools->inspect_action());
  view->addSeparator();
  const TextSize& text = *parts.text_size;
  view->addActions({text.larger_action(), text.smaller_action(),
                    text.normal_action(), text.large_interface_action()});
  return view;
}

}  // namespace

QWidget* NewWindowToolBar(const WindowCommandParts& parts, QWidget* window) {
  const auto run = [&](RunCommand c) { return parts.run_control->action(c); };
  const auto arena = [&](ArenaCommand c) { return parts.arena->action(c); };
  const auto file = [&](FileCommand c) {
    return parts.edit->document()->action(c);
  };
  const ToolButton buttons[] = {
      {1, "ButtonRUN", "Run", run(RunCommand::kRun)},
      {1, "ButtonPAUSE", "Pause", run(RunCommand::kPause)},
      {1, "ButtonCONTINUE", "Resume", run(RunCommand::kResume)},
      {1, "ButtonSTOP", "Stop", run(RunCommand::kStop)},
      {2, "ButtonGND", "BG", arena(ArenaCommand::kFloorPicture)},
      {3, "ButtonReset", "Reset", arena(ArenaCommand::kResetCar)},
      {4, "ButtonNew", "New", file(FileCommand::kNew)},
      {4, "ButtonOpen", "Open", file(FileCommand::kOpen)},
      {4, "ButtonSave", "Save", file(FileCommand::kSave)},
      {4, "ButtonSaveAs", "SavAs", file(FileCommand::kSaveAs)},
      {5, "ButtonDownLoad", "DLoad", parts.download->action()},
      {6, "ButtonExit", "Exit", file(FileCommand::kExit)},
      {7, "ButtonWLS", "Wall", arena(ArenaCommand::kWallFile)},
      {7, "ButtonWLSEdit", "WallEdit", parts.wall_editor->action(), 70},
      {7, "ButtonCarBMP", "Car", arena(ArenaCommand::kCarPicture)},
  };
  return NewToolBar(buttons, window);
}

QMenuBar* NewWindowMenuBar(const WindowCommandParts& parts, QWidget* window) {
  auto* bar = new QMenuBar(window);
  bar->setObjectName("MainMenu");
  EditColumn* edit = parts.edit;
  auto* file = new FileMenu(edit->document(), parts.settings,
                            parts.examples_folder, bar);
  QObject::connect(file, &FileMenu::Message, edit, &EditColumn::Say);
  QObject::connect(file, &FileMenu::WallsChosen, parts.arena,
                   &Arena::LoadArena);
  QMenu* view = NewViewMenu(parts, bar);
  QMenu* run = parts.run_tools->NewRunMenu(bar);
  run->addSeparator();
  for (QAction* action : parts.playback->actions()) run->addAction(action);
  QMenu* const menus[] = {
      file,
      run,
      parts.task_editor->AddedTo(parts.tasks->NewMenu(bar)),
      NewCommandMenu("MenuArena", "&Arena",
                     {parts.arena->action(ArenaCommand::kClearFloor),
                      parts.arena->action(ArenaCommand::kRemoveWalls)},
                     bar),
      view,
      NewCommandMenu("MenuHelp", "&Help", {edit->help_action()}, bar),
  };
  QList<QKeySequence> keys;
  for (QMenu* menu : menus) {
    bar->addMenu(menu);
    // The window, not only the menus, carries the shortcuts.
    for (QAction* action : menu->actions()) {
      if (action->shortcut().isEmpty()) continue;
      window->addAction(action);
      keys << action->shortcut();
    }
  }
  // The editor always has the focus; its own use of a key would hide the
  // command from the pupil.
  edit->editor()->GiveUpKeys(keys);
  return bar;
}

}  // namespace varnock
