#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

#include "windows/arena/top_view.h"

class QAction;
class QWidget;

namespace varnock {

class Dialogs;
class Simulator;
class ViewCamera;

/// The commands that change what lies in the arena.
enum class ArenaCommand : std::size_t {
  kFloorPicture,  ///< "BG": a floor picture chosen in a dialog
  kClearFloor,    ///< "Clear floor" (Ctrl+Shift+B): the pen's tracks wiped
  kWallFile,      ///< "Wall": the walls of a wall file chosen in a dialog
  kRemoveWalls,   ///< "Remove walls" (Ctrl+Shift+W): every wall taken out
  kCarPicture,    ///< "Car": a car picture chosen in a dialog
  kResetCar,      ///< "Reset": the car back at its start
};

/// The arena as the main window shows it: the simulator's floor, walls and
/// car drawn in the arena view ("GLSceneViewer1") with its camera, and the
/// commands that change what lies in the arena. Each command has one
/// action, which the tool bar and the menus share. What else the window
/// draws on the arena goes over it as an overlay of the view.
class Arena : public QObject {
  Q_OBJECT

 public:
  /// The view is made as a child of view_parent, which also parents the
  /// dialogs; simulator and dialogs must outlive the arena.
  Arena(Simulator& simulator, Dialogs& dialogs, QWidget* view_parent);

  TopView* view() const { return view_; }
  /// The camera commands of the view.
  ViewCamera& camera() const { return *camera_; }
  /// The action of a command (object names "ActionFloorPicture",
  /// "ActionClearFloor", "ActionWallFile", "ActionRemoveWalls",
  /// "ActionCarPicture", "ActionResetCar").
  QAction* action(ArenaCommand command) const {
    return actions_[static_cast<std::size_t>(command)];
  }

  /// Shows the world as the simulator left it: the floor picture when it
  /// changed, and the car, with the sensors read anew while no program
  /// runs. Then Shown.
  void Show();
  /// Shows the floor and car of simulator from now on instead of the
  /// arena's own (a run played back), or the own again when null. simulator
  /// must outlive its showing.
  void ShowFrom(const Simulator* simulator);
  /// The simulator whose floor and car Show shows.
  const Simulator& shown() const;
  /// Draws overlay in its layer of the arena from the next frame on.
  void AddOverlay(ViewOverlay overlay,
                  OverlayLayer layer = OverlayLayer::kOverAll) {
    view_->AddOverlay(std::move(overlay), layer);
  }

  /// Loads the floor picture "floor.bmp" of folder, when there is one. Why
  /// it could not, or empty.
  QString LoadStartFloor(const QString& folder);
  void ChooseFloorPicture();
  void ClearFloor();
  void ChooseWallFile();
  /// Loads the walls of a wall file into the arena; the error box says why
  /// when it cannot.
  void OpenWallFile(const QString& path);
  /// Reads a wall file into the arena and shows it; a file that cannot be
  /// read leaves the arena without walls. The reason, or empty.
  QString PutWallFile(const QString& path);
  void RemoveWalls();
  /// A new arena: the walls of a wall file, the car at its start and the
  /// floor wiped of tracks; a Message says so, or why the file could not be
  /// loaded (the arena is then left without walls).
  void LoadArena(const QString& walls);
  /// A program was opened, which starts afresh: the car back at its start
  /// as in a new simulator, the floor clean and the pen up. With a wall
  /// file of its own (walls; empty for none) the arena becomes that file's,
  /// as LoadArena makes it; without, the walls in the arena stay and a
  /// Message says so.
  void StartProgram(const QString& program, const QString& walls);
  /// A wall file was saved elsewhere (the wall editor): when the arena
  /// shows it, it shows it again as saved, and a Message says so.
  void ShowSavedWalls(const QString& path);
  /// Shows the arena anew after the simulator's walls were replaced from
  /// outside its commands; wall_file names their file, or is empty.
  void ShowReplacedWalls(const QString& wall_file);
  /// The full path of the wall file whose walls stand in the arena; empty
  /// when none does (no file loaded, a broken one, or walls removed).
  const QString& wall_file() const { return wall_file_; }
  /// The full path of the floor picture last loaded into the arena, at
  /// start or by "BG"; empty for none.
  const QString& floor_file() const { return floor_file_; }
  void ChooseCarPicture();
  /// "Reset": the car back at its start as in a new simulator, so that a run
  /// from there runs as varnock-sim run runs it; wheels left turning turn
  /// on.
  void ResetCar();

 signals:
  /// A command changed the floor, the walls or the car's place.
  void ChangedByCommand();
  /// The world was shown anew (each frame, and after a command that may
  /// change it).
  void Shown();
  /// A car picture was chosen and is shown.
  void CarPictureChosen(const QImage& picture);
  /// A line for the message pane.
  void Message(const QString& line);

 private:
  /// The car at its start as in a new simulator, its wheels free: a new
  /// arena or program starts afresh.
  void NewStart();
  void CreateActions();
  /// The arena's walls, into the view, but those left out of the arena;
  /// the view fits them when they lie outside it.
  void ShowWalls();
  void ShowError(const QString& message);
  /// The walls of a wall file in the arena; false when it could not be read
  /// (the arena is then left without walls), and a Message says why.
  bool LoadWalls(const QString& path);

  Simulator& simulator_;
  Dialogs& dialogs_;
  TopView* view_;
  ViewCamera* camera_;
  std::array<QAction*, 6> actions_{};
  uint64_t shown_floor_version_ = ~uint64_t{0};
  /// Shown instead of simulator_; null for none.
  const Simulator* shown_ = nullptr;
  /// The simulator the floor shown came from.
  const Simulator* shown_floor_source_ = nullptr;
  QString wall_file_;
  QString floor_file_;
};

}  // namespace varnock
