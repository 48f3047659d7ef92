#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>

namespace varnock {

/// Folders where the example programs may be, in the order they are
/// searched: "examples" beside the executable in app_folder, the source
/// tree's when app_folder lies in the build tree, the installed ones under
/// the executable's prefix ("../share/varnock-sim/examples") and
/// "/usr/share/varnock-sim/examples".
QStringList ExampleFolderCandidates(const QString& app_folder);

/// The first candidate folder for this executable that exists; empty when
/// there is none.
QString FindExamplesFolder();

/// The wall file beside a program file with the same base name (maze.txt,
/// maze.wls); empty when there is none.
QString PairedWallFile(const QString& program);

/// The first start's welcome: the example programs of folder to begin
/// with, and the starter course when its task folder holds one; empty when
/// it holds no program, or folder is empty (none was found).
QString ExamplesWelcome(const QString& folder);

/// "Examples": the example programs of a folder, each opened with its arena
/// when a wall file of the same name stands beside it, then the wall files
/// alone. Rebuilt each time it opens, so it shows what the folder holds.
class ExamplesMenu : public QMenu {
  Q_OBJECT

 public:
  ExamplesMenu(const QString& folder, QWidget* parent = nullptr);

  /// Fills the menu from the folder.
  void Rebuild();

 signals:
  /// An example program was chosen.
  void ProgramChosen(const QString& path);
  /// A wall file was chosen.
  void WallsChosen(const QString& path);

 private:
  QString folder_;
};

}  // namespace varnock
