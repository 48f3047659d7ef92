/*
 * Builds the main window's tool bar and menu bar out of commands that other features own. Both
 * functions take the same set of parts and mostly fetch ready-made actions from them, so a tool
 * button and a menu entry for one command share its state. The menu bar is also where shortcuts
 * are settled: the actions of each finished menu are added to the window and their keys are taken
 * from the editor. The parts must therefore be complete before either function is called, and
 * menus must be filled before the bar gathers their keys.
 */
#include "windows/main/window_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

#include "windows/arena/arena.h"
#include "windows/arena/view_camera.h"
#include "windows/common/command_action.h"
#include "windows/common/language_menu.h"
#include "windows/access/text_size.h"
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

// The bars' words, said in the main window's context of translations.
struct WindowWords {
  // Gives the free functions below a tr() that looks words up under MainWindow, so they need no
  // QObject of their own.
  Q_DECLARE_TR_FUNCTIONS(varnock::MainWindow)
};

// "View": the camera's commands, the inspector and the sizes of text and
// interface.
QMenu* NewViewMenu(const WindowCommandParts& parts, QWidget* parent) {
  const ViewCamera& camera = parts.arena->camera();
  QMenu* view = NewCommandMenu(
      "MenuView", WindowWords::tr("&View"),
      {camera.fit_action(), camera.follow_action(), camera.centre_action()},
      parent);
  view->addSeparator();
  view->addAction(parts.run_tools->inspect_action());
  view->addSeparator();
  const TextSize& text = *parts.text_size;
  view->addActions({text.larger_action(), text.smaller_action(),
                    text.normal_action(), text.large_interface_action()});
  view->addSeparator();
  // The language menu is a submenu, and what it has to say goes to the edit column, as with the
  // file menu's messages.
  auto* language = new LanguageMenu(parts.settings, view);
  QObject::connect(language, &LanguageMenu::Message, parts.edit,
                   &EditColumn::Say);
  view->addMenu(language);
  return view;
}

}  // namespace

QWidget* NewWindowToolBar(const WindowCommandParts& parts, QWidget* window) {
  // These three shorten the table below. They capture by reference, which is enough because they
  // are used only within this function.
  const auto run = [&](RunCommand c) { return parts.run_control->action(c); };
  const auto arena = [&](ArenaCommand c) { return parts.arena->action(c); };
  const auto file = [&](FileCommand c) {
    return parts.edit->document()->action(c);
  };
  // Buttons that belong together carry the same leading number, such as 1 for the four run
  // commands and 7 for walls and car. Only the wall editor's entry has a further number at its
  // end.
  const ToolButton buttons[] = {
      {1, "ButtonRUN", WindowWords::tr("Run"), run(RunCommand::kRun)},
      {1, "ButtonPAUSE", WindowWords::tr("Pause"), run(RunCommand::kPause)},
      {1, "ButtonCONTINUE", WindowWords::tr("Resume"),
       run(RunCommand::kResume)},
      {1, "ButtonSTOP", WindowWords::tr("Stop"), run(RunCommand::kStop)},
      {2, "ButtonGND", WindowWords::tr("BG"),
       arena(ArenaCommand::kFloorPicture)},
      {3, "ButtonReset", WindowWords::tr("Reset"),
       arena(ArenaCommand::kResetCar)},
      {4, "ButtonNew", WindowWords::tr("New"), file(FileCommand::kNew)},
      {4, "ButtonOpen", WindowWords::tr("Open"), file(FileCommand::kOpen)},
      {4, "ButtonSave", WindowWords::tr("Save"), file(FileCommand::kSave)},
      {4, "ButtonSaveAs", WindowWords::tr("SavAs"), file(FileCommand::kSaveAs)},
      {5, "ButtonDownLoad", WindowWords::tr("DLoad"), parts.download->action()},
      {6, "ButtonExit", WindowWords::tr("Exit"), file(FileCommand::kExit)},
      {7, "ButtonWLS", WindowWords::tr("Wall"), arena(ArenaCommand::kWallFile)},
      {7, "ButtonWLSEdit", WindowWords::tr("WallEdit"),
       parts.wall_editor->action(), 70},
      {7, "ButtonCarBMP", WindowWords::tr("Car"),
       arena(ArenaCommand::kCarPicture)},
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
  // The run menu comes from the run tools and is extended here with the playback actions, which
  // have to be in it before the loop below collects shortcuts.
  QMenu* run = parts.run_tools->NewRunMenu(bar);
  run->addSeparator();
  for (QAction* action : parts.playback->actions()) run->addAction(action);
  // The order here is the order on the bar, whatever order the menus were made in: the view menu
  // is built before the run menu but stands fifth. The task editor is handed the finished Task
  // menu and adds its entries to it.
  QMenu* const menus[] = {
      file,
      run,
      parts.task_editor->AddedTo(parts.tasks->NewMenu(bar)),
      NewCommandMenu("MenuArena", WindowWords::tr("&Arena"),
                     {parts.arena->action(ArenaCommand::kClearFloor),
                      parts.arena->action(ArenaCommand::kRemoveWalls)},
                     bar),
      view,
      NewCommandMenu("MenuHelp", WindowWords::tr("&Help"),
                     {edit->help_action()}, bar),
  };
  QList<QKeySequence> keys;
  for (QMenu* menu : menus) {
    bar->addMenu(menu);
    // The window, not only the menus, carries the shortcuts.
    for (QAction* action : menu->actions()) {
      // Separators and entries without a key end here, and so does the entry of a submenu. Only a
      // menu's direct actions are visited, so a key inside a submenu such as the language menu
      // would not be registered.
      if (action->shortcut().isEmpty()) continue;
      window->addAction(action);
      // QAction::shortcut gives the first key only; a second key on the same action would stay
      // with the editor.
      keys << action->shortcut();
    }
  }
  // The editor always has the focus; its own use of a key would hide the
  // command from the pupil.
  edit->editor()->GiveUpKeys(keys);
  return bar;
}

}  // namespace varnock
