/*
 * Finds the folder of example programs and offers its files in a menu. FindExamplesFolder takes
 * the first existing folder of ExampleFolderCandidates; ExamplesWelcome and ExamplesMenu then work
 * on such a folder, and both accept an empty one. The menu opens nothing itself: it emits the
 * chosen path, and the receiver does the loading. It reads the folder afresh at each opening, so
 * no file list is kept between openings.
 */
#include "windows/editor/examples_menu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace varnock {

QStringList ExampleFolderCandidates(const QString& app_folder) {
  QStringList folders = {QDir(app_folder).filePath("examples")};
  const QString build = QDir(VARNOCK_BUILD_DIR).absolutePath();
  const QString app = QDir(app_folder).absolutePath();
  // The slash keeps a sibling folder out: with the build tree at /work/build, /work/build/bin
  // matches but /work/build2 does not.
  if (app == build || app.startsWith(build + '/')) {
    folders << QDir(VARNOCK_SOURCE_DIR).filePath("examples");
  }
  folders << QDir::cleanPath(app_folder + "/../share/varnock-sim/examples")
          << "/usr/share/varnock-sim/examples";
  // An executable in /usr/bin makes the last two candidates the same path.
  folders.removeDuplicates();
  return folders;
}

QString FindExamplesFolder() {
  for (const QString& folder :
       ExampleFolderCandidates(QCoreApplication::applicationDirPath())) {
    if (QFileInfo(folder).isDir()) return folder;
  }
  return {};
}

// completeBaseName drops just the last extension, so maze.v2.txt looks for maze.v2.wls.
QString PairedWallFile(const QString& program) {
  const QFileInfo info(program);
  const QDir folder = info.absoluteDir();
  // The extension's letter case is free, as everywhere else.
  const QStringList found = folder.entryList({info.completeBaseName() + ".wls"},
                                             QDir::Files, QDir::Name);
  // The name filter ignores case and reads wildcards, so it can find too much; this comparison
  // demands the exact base name. For maze.txt, maze.WLS is accepted and Maze.wls is not.
  for (const QString& name : found) {
    if (QFileInfo(name).completeBaseName() == info.completeBaseName()) {
      return folder.filePath(name);
    }
  }
  return {};
}

QString ExamplesWelcome(const QString& folder) {
  // QDir("") is the folder the simulator was started in.
  if (folder.isEmpty()) return {};
  const QStringList programs =
      QDir(folder).entryList({"*.txt"}, QDir::Files, QDir::Name);
  // Without a program there is no welcome, even if the tasks folder holds a course.
  if (programs.isEmpty()) return {};
  QString welcome =
      QString(
          ExamplesMenu::tr(
              "Welcome! To begin, open a program of File → Examples (%1) and "
              "press Run."))
          .arg(programs.join(", "));
  const QDir tasks(QDir(folder).filePath("tasks"));
  if (!tasks.entryList({"*.toml"}, QDir::Files).isEmpty()) {
    welcome += ExamplesMenu::tr(
        " Or take on a task with goals the simulator checks: Task → the "
        "starter course.");
  }
  return welcome;
}

ExamplesMenu::ExamplesMenu(const QString& folder, QWidget* parent)
    : QMenu(ExamplesMenu::tr("E&xamples"), parent), folder_(folder) {
  setObjectName("MenuExamples");
  setToolTipsVisible(true);
  connect(this, &QMenu::aboutToShow, this, &ExamplesMenu::Rebuild);
  // Filled at once as well, so the menu has its entries before it is first shown.
  Rebuild();
}

void ExamplesMenu::Rebuild() {
  // Also deletes the old actions, which the menu owns, and their connections with them.
  clear();
  const QDir folder(folder_);
  // An empty folder_ must not reach the listing, or files of the current folder would appear as
  // examples.
  const QFileInfoList programs =
      folder_.isEmpty() ? QFileInfoList()
                        : folder.entryInfoList({"*.txt"}, QDir::Files,
                                               QDir::Name | QDir::IgnoreCase);
  const QFileInfoList walls =
      folder_.isEmpty() ? QFileInfoList()
                        : folder.entryInfoList({"*.wls"}, QDir::Files,
                                               QDir::Name | QDir::IgnoreCase);
  if (programs.isEmpty() && walls.isEmpty()) {
    addAction(tr("(no examples found)"))->setEnabled(false);
    return;
  }
  for (const QFileInfo& program : programs) {
    const QString path = program.absoluteFilePath();
    const QString arena = PairedWallFile(path);
    // Both names go into one arg call, so a "%2" in the program's file name is not taken for a
    // placeholder.
    QAction* action =
        addAction(arena.isEmpty() ? program.fileName()
                                  : tr("%1 with %2")
                                        .arg(program.fileName(),
                                             QFileInfo(arena).fileName()));
    action->setToolTip(arena.isEmpty()
                           ? tr("Open the example program")
                           : tr("Open the example program and its arena"));
    // The path is captured by value because the action outlives this loop.
    connect(action, &QAction::triggered, this,
            [this, path] { emit ProgramChosen(path); });
  }
  if (!walls.isEmpty()) addSection(tr("Arenas"));
  // Walls paired with a program are listed here too, so they can be loaded without it.
  for (const QFileInfo& wall : walls) {
    const QString path = wall.absoluteFilePath();
    QAction* action = addAction(wall.fileName());
    action->setToolTip(tr("Put these walls into the arena"));
    connect(action, &QAction::triggered, this,
            [this, path] { emit WallsChosen(path); });
  }
}

}  // namespace varnock
