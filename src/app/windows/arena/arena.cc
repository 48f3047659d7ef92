/*
 * Carries the arena's commands to the simulator and draws the result in the view. A command on the
 * floor, walls or car's place changes the simulator first, then emits ChangedByCommand, then
 * redraws through Show, or through ShowWalls, which ends in Show. Wall files come in through
 * PutWallFile, which keeps wall_file_ in step with the walls that stand. OpenWallFile reports its
 * failure in an error box, LoadWalls as a Message. ShowFrom swaps only the floor and car that are
 * drawn; commands, sensors and walls stay with simulator_.
 */
#include "windows/arena/arena.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <vector>

#include "simulation/floor_picture.h"
#include "simulation/physics_world.h"
#include "simulation/simulator.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "walls/wall_records.h"
#include "windows/arena/view_camera.h"
#include "windows/common/command_action.h"
#include "windows/common/dialogs.h"

namespace varnock {
namespace {

QColor ToQColor(const WallColor& c) {
  return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
}

}  // namespace

// view_ must stay declared before camera_ in the class, because members are initialized in that
// order and the camera is built on the view.
Arena::Arena(Simulator& simulator, Dialogs& dialogs, QWidget* view_parent)
    : QObject(view_parent),
      simulator_(simulator),
      dialogs_(dialogs),
      view_(new TopView(view_parent)),
      camera_(new ViewCamera(view_, this)) {
  view_->setObjectName("GLSceneViewer1");
  view_->setMinimumWidth(128);
  view_->setAccessibleName(tr("Arena"));
  view_->setAccessibleDescription(
      tr("The floor, the walls and the car seen from above. The arrow keys "
         "move the floor, + and - zoom, Ctrl+0 fits the arena"));
  CreateActions();
}

void Arena::CreateActions() {
  // The tool bar's commands have no key; the menu's have.
  using Row = CommandRow<Arena, ArenaCommand>;
  // The captions and hints are only marked for translation here, so their context
  // "varnock::Commands" must match the one they are looked up in. action() indexes actions_ by the
  // enum's value: a seventh command needs a row here and a larger array.
  const Row commands[] = {
      {ArenaCommand::kFloorPicture, "ActionFloorPicture",
       QT_TRANSLATE_NOOP("varnock::Commands", "Floor picture"), nullptr,
       QT_TRANSLATE_NOOP("varnock::Commands", "Load a floor picture"),
       &Arena::ChooseFloorPicture},
      {ArenaCommand::kClearFloor, "ActionClearFloor",
       QT_TRANSLATE_NOOP("varnock::Commands", "Clear floor"), "Ctrl+Shift+B",
       QT_TRANSLATE_NOOP("varnock::Commands",
                         "Wipe the pen's tracks off the floor"),
       &Arena::ClearFloor},
      {ArenaCommand::kWallFile, "ActionWallFile",
       QT_TRANSLATE_NOOP("varnock::Commands", "Wall file"), nullptr,
       QT_TRANSLATE_NOOP("varnock::Commands",
                         "Load a wall file into the arena"),
       &Arena::ChooseWallFile},
      {ArenaCommand::kRemoveWalls, "ActionRemoveWalls",
       QT_TRANSLATE_NOOP("varnock::Commands", "Remove walls"), "Ctrl+Shift+W",
       QT_TRANSLATE_NOOP("varnock::Commands",
                         "Take every wall out of the arena"),
       &Arena::RemoveWalls},
      {ArenaCommand::kCarPicture, "ActionCarPicture",
       QT_TRANSLATE_NOOP("varnock::Commands", "Car picture"), nullptr,
       QT_TRANSLATE_NOOP("varnock::Commands", "Load a picture for the car"),
       &Arena::ChooseCarPicture},
      {ArenaCommand::kResetCar, "ActionResetCar",
       QT_TRANSLATE_NOOP("varnock::Commands", "Reset car"), nullptr,
       QT_TRANSLATE_NOOP("varnock::Commands", "Put the car back to the start"),
       &Arena::ResetCar},
  };
  NewCommandActions(this, commands, actions_);
}

// Only notes the source; the picture changes at the next Show.
void Arena::ShowFrom(const Simulator* simulator) { shown_ = simulator; }

const Simulator& Arena::shown() const {
  return shown_ != nullptr ? *shown_ : simulator_;
}

// The floor is sent again only when its version or its simulator differs from the last one sent.
// The version alone would not do: two simulators may both stand at version 5 with different
// floors. shown_floor_source_ starts null, so the first call sends the floor whatever its version.
void Arena::Show() {
  const Simulator& shown = this->shown();
  const uint64_t version = shown.floor().texture_version();
  if (version != shown_floor_version_ || &shown != shown_floor_source_) {
    // The view keeps its own copy: the texture changes under it.
    const FloorCanvas& texture = shown.floor().texture();
    // The line length is given because QImage otherwise takes lines to be padded to 4 bytes, while
    // these are packed at 3 bytes a pixel.
    view_->SetFloor(QImage(texture.bytes().data(), kFloorPixels, kFloorPixels,
                           kFloorPixels * 3, QImage::Format_RGB888)
                        .copy(),
                    version);
    shown_floor_version_ = version;
    shown_floor_source_ = &shown;
  }
  // No tick reads the sensors while the world rests: what a command did to
  // the floor or the car is read here.
  if (!simulator_.interpreter().running()) simulator_.UpdateSensors();
  const Pose car = shown.world().BodyPose(CarPart::kCarBody);
  // The view looks down on the x-z plane, so y is left out. Both parts of the direction change
  // sign together, which turns it half round; changing one alone would mirror it.
  view_->SetCar(CarPlacement{car.position.x, car.position.z, -car.direction.x,
                             -car.direction.z});
  emit Shown();
}

// A folder without the file gives the same empty string as a successful load. Nothing is emitted
// or redrawn here, so the new floor is seen at the next Show.
QString Arena::LoadStartFloor(const QString& folder) {
  const QString floor = QDir(folder).filePath(kStartFloorFile);
  if (!QFileInfo(floor).isFile()) return {};
  try {
    simulator_.LoadFloorPicture(floor.toStdString());
  } catch (const PictureError& e) {
    return QString::fromStdString(e.what());
  }
  // Reached only when the load did not throw, so a failed one keeps the earlier path.
  floor_file_ = QFileInfo(floor).absoluteFilePath();
  return {};
}

void Arena::ChooseFloorPicture() {
  const QString path = dialogs_.OpenFileName(
      view_->window(), tr("Floor picture"), tr("Bitmap file (*.bmp)"));
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  try {
    simulator_.LoadFloorPicture(path.toStdString());
    floor_file_ = QFileInfo(path).absoluteFilePath();
  } catch (const PictureError& e) {
    ShowError(QString::fromStdString(e.what()));
  }
  // Reached after a failed load too, once the error box has been shown.
  emit ChangedByCommand();
  Show();
}

void Arena::ClearFloor() {
  simulator_.ClearFloor();
  emit ChangedByCommand();
  Show();
}

void Arena::ChooseWallFile() {
  const QString path = dialogs_.OpenFileName(view_->window(), tr("Wall file"),
                                             tr("Wall file(*.wls)"));
  if (!IsExistingFileWithExtension(path, ".wls")) return;
  OpenWallFile(path);
}

void Arena::OpenWallFile(const QString& path) {
  const QString reason = PutWallFile(path);
  if (!reason.isEmpty()) ShowError(reason);
}

// Callers learn of success only by the empty reason. The signal and the redraw happen either way,
// since a failed read changes the arena too: it empties it.
QString Arena::PutWallFile(const QString& path) {
  std::vector<WallRecord> records;
  QString reason;
  try {
    records = ReadWallRecords(path.toStdString());
  } catch (const WallFileError& e) {
    reason = QString::fromStdString(e.what());
  }
  // A file that does not parse leaves the arena without walls.
  simulator_.SetArenaWalls(records);
  // Set before the signal, so that a slot asking wall_file() gets the path that belongs to the
  // walls now standing.
  wall_file_ =
      reason.isEmpty() ? QFileInfo(path).absoluteFilePath() : QString();
  emit ChangedByCommand();
  ShowWalls();
  return reason;
}

void Arena::RemoveWalls() {
  simulator_.RemoveArenaWalls();
  wall_file_.clear();
  emit ChangedByCommand();
  ShowWalls();
}

// When the file cannot be read this returns early: the old walls are gone, but the car and the
// tracks stay as they were. On success ChangedByCommand is emitted three times, by PutWallFile,
// ClearFloor and NewStart, so its slots must bear repeated calls.
void Arena::LoadArena(const QString& walls) {
  if (!LoadWalls(walls)) return;
  // A new arena is a new start: the car may stand where a wall is now, among
  // the tracks of the last one.
  ClearFloor();
  NewStart();
  emit Message(tr("The walls of %1 are in the arena; the car is back at "
                  "its start and the floor is clean.")
                   .arg(QFileInfo(walls).fileName()));
}

void Arena::StartProgram(const QString& program, const QString& walls) {
  simulator_.PenUp();
  if (!walls.isEmpty()) {
    LoadArena(walls);
    // LoadArena returns nothing, so a path in wall_file_ is the sign that it succeeded and has
    // already cleaned the floor and renewed the car. After a failure the steps below do that, and
    // the empty arena then ends the method without the message about walls that stay.
    if (!wall_file_.isEmpty()) return;
  }
  ClearFloor();
  NewStart();
  if (simulator_.world().walls().empty()) return;
  // Walls of another program or chosen by hand may not be meant for this
  // one: the pupil is told that they stay, and how to take them out.
  const QString which =
      wall_file_.isEmpty()
          ? tr("The walls in the arena")
          : tr("The walls of %1").arg(QFileInfo(wall_file_).fileName());
  // The three texts go into one arg call, which replaces all places in a single pass. With chained
  // calls a file named "a%2.wls" would have its own "%2" filled in by the next one.
  emit Message(
      tr("%1 stay for %2; Remove walls (%3) takes them out. The car is "
         "back at its start and the floor is clean.")
          .arg(which, QFileInfo(program).fileName(),
               action(ArenaCommand::kRemoveWalls)
                   ->shortcut()
                   .toString(QKeySequence::NativeText)));
}

// QFileInfo compares the files, not the spelling of their paths. Unlike LoadArena this leaves the
// car and the tracks alone. If the saved file cannot be read, wall_file_ becomes empty and later
// saves of it are ignored until it is loaded again.
void Arena::ShowSavedWalls(const QString& path) {
  if (wall_file_.isEmpty() || QFileInfo(wall_file_) != QFileInfo(path)) return;
  if (LoadWalls(path)) {
    emit Message(tr("The walls of %1 were saved in the wall editor and "
                    "are in the arena as saved.")
                     .arg(QFileInfo(path).fileName()));
  }
}

bool Arena::LoadWalls(const QString& path) {
  const QString reason = PutWallFile(path);
  if (reason.isEmpty()) return true;
  emit Message(tr("The walls of %1 could not be loaded: %2")
                   .arg(QFileInfo(path).fileName(), reason));
  return false;
}

// Does not emit ChangedByCommand, as the change came from outside the commands; it only takes over
// the file's name and redraws.
void Arena::ShowReplacedWalls(const QString& wall_file) {
  wall_file_ =
      wall_file.isEmpty() ? QString() : QFileInfo(wall_file).absoluteFilePath();
  ShowWalls();
}

void Arena::ShowWalls() {
  std::vector<ViewWall> walls;
  for (const WallBox& box : simulator_.world().walls()) {
    // A wall left out of the arena is not drawn, nor fitted into view.
    if (IsWallInReach(box)) walls.push_back({box, ToQColor(kWallColor)});
  }
  view_->SetWalls(std::move(walls));
  // Must follow SetWalls, so that the camera judges the new walls and not the last ones.
  camera_->ShowNewWalls();
  // The car may stand in a new wall, which then pushes it out.
  Show();
}

void Arena::ChooseCarPicture() {
  const QString path = dialogs_.OpenFileName(view_->window(), tr("Car picture"),
                                             tr("Bitmap file (*.bmp)"));
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  QImageReader reader(path);
  // Read through a QImageReader rather than straight into a QImage, because the reader can say why
  // it failed.
  const QImage picture = reader.read();
  if (picture.isNull()) {
    ShowError(
        tr("cannot load the picture %1: %2").arg(path, reader.errorString()));
    return;
  }
  // The picture belongs to the view alone. The simulator is not touched, so CarPictureChosen is
  // emitted instead of ChangedByCommand.
  view_->SetCarPicture(picture);
  emit CarPictureChosen(picture);
}

void Arena::ResetCar() {
  // keep_drive is what sets this apart from NewStart: wheels that were turning go on turning from
  // the start place.
  simulator_.RenewCar(/*keep_drive=*/true);
  emit ChangedByCommand();
  Show();
}

void Arena::NewStart() {
  simulator_.RenewCar();
  emit ChangedByCommand();
  Show();
}

void Arena::ShowError(const QString& message) {
  dialogs_.ShowError(view_->window(), message);
}

}  // namespace varnock
