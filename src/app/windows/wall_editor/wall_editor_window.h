#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "walls/wall_editor_model.h"
#include "windows/arena/top_view.h"
#include "windows/common/dialogs.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QSplitter;
class QShowEvent;
class QTimer;

namespace varnock {

class TopView;
class WallEditHistory;
class WallMouseTool;
class WallSpinEdit;

/// What the wall editor is made with.
struct WallEditorOptions {
  /// Dialogs; the real ones when null. Not owned.
  Dialogs* dialogs = nullptr;
  /// Folder searched for "floor.bmp"; the executable's folder when empty.
  QString program_folder;
};

/// The "Wall Editor" dialog: builds a set of walls on a top view of the
/// floor and keeps it in wall files. A view over WallEditorModel, which holds
/// the walls and every rule about them. Closing it (Exit, Esc, the close
/// box) asks the save question and then forgets the walls; the view's zoom,
/// pan and floor picture stay for the next showing. The walls can also be
/// edited with the mouse on the view, every change can be undone and
/// redone, and an optional grid helps to line them up. Its controls carry
/// fixed object names by which tests find them.
class WallEditorWindow : public QDialog, private WallEditorObserver {
  Q_OBJECT

 public:
  explicit WallEditorWindow(QWidget* parent = nullptr,
                            WallEditorOptions options = {});
  ~WallEditorWindow() override;

  /// The walls, selection, fields and file name being shown.
  const WallEditorModel& model() const { return model_; }

  /// The picture shown as the car on the floor (black is transparent); a
  /// null image restores the default picture.
  void SetCarPicture(const QImage& picture);

  /// Where the car stands on the floor of the view.
  void ShowCar(const CarPlacement& car);
  /// The wall files that Save leaves as they are (a task's, an example's):
  /// it asks for a name instead, as Save As does, and the name chosen may
  /// still be the file's own. None when empty.
  void set_kept_files(std::function<bool(const QString& path)> kept) {
    kept_files_ = std::move(kept);
  }

  /// Undo and redo of the changes to the walls.
  WallEditHistory& history() { return *history_; }

  /// Shows the walls of a wall file (full path) without asking anything,
  /// fitting the view to them when some lie outside it; the error box says
  /// why when it cannot be read.
  void OpenWallFile(const QString& path);
  /// "Fit" (Ctrl+F): every wall and the floor in view.
  void FitWalls();

 signals:
  /// The walls were written to a wall file (full path).
  void WallFileSaved(const QString& path);

 public slots:
  /// Esc, the close box and Exit all end here: the save question, then the
  /// walls are forgotten and the window closes, unless the user cancelled.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // WallEditorObserver: keeps the controls in step with the model.
  void WallListChanged() override;
  void WallChanged(std::size_t index) override;
  void SelectionChanged() override;
  void FieldsChanged() override;
  void CaptionChanged() override;

  QWidget* BuildTopBar();
  /// The view beside the wall list and the wall's fields.
  QSplitter* BuildMainArea();
  QWidget* BuildWallPanel(QWidget* parent);
  QWidget* BuildBottomBar();
  // Undo, Redo, Delete and Grid with their keys, and a hint for the mouse.
  void AddEditCommands(QWidget* bar);
  WallSpinEdit* AddSpinEdit(QWidget* panel, WallField which, const char* name);
  // Shows the empty model and the floor picture found at start.
  void ShowInitialState();

  // "New": the save question, then an empty untitled set.
  void NewWallSet();
  // "Open": the save question, then a wall file chosen by the user.
  void ChooseWallFile();
  // "Save" and "SavAs"; ask_name shows the dialog even for a titled set.
  // False only when the file could not be written (the error was shown).
  bool SaveWalls(bool ask_name);
  // "BG": a floor picture for this view only.
  void ChooseFloorPicture();
  void LoadFloor(const QString& path);
  // The list's current entry changed (mouse or keys).
  void OnWallSelected();
  // The user edited the name field.
  void OnNameEdited();
  // A zoom entry was chosen.
  void OnZoomChosen(int index);
  // The save question; whether the action that asked may go on.
  bool AskToSave();
  // Redraws the view once, a moment after showing.
  void RedrawOnce();
  // Hands every wall to the view, the one at index in the selected colour.
  void HighlightWall(std::optional<std::size_t> index);
  /// The list shows the chosen wall; the fields are enabled while one is.
  void ShowSelectedRow();
  std::vector<WallBox> WallBoxes() const;

  std::unique_ptr<QtDialogs> own_dialogs_;
  Dialogs* dialogs_;
  QString program_folder_;
  WallEditorModel model_;
  uint64_t floor_version_ = 0;

  TopView* view_ = nullptr;
  QListWidget* wall_list_ = nullptr;
  QLineEdit* name_field_ = nullptr;
  WallSpinEdit* x_field_ = nullptr;
  WallSpinEdit* y_field_ = nullptr;
  WallSpinEdit* width_field_ = nullptr;
  WallSpinEdit* angle_field_ = nullptr;
  QComboBox* zoom_box_ = nullptr;
  // One-shot: the view is drawn once more after the window has settled.
  QTimer* redraw_timer_ = nullptr;
  WallEditHistory* history_ = nullptr;
  WallMouseTool* mouse_tool_ = nullptr;
  std::function<bool(const QString& path)> kept_files_;
};

}  // namespace varnock
