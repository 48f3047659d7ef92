#pragma once

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "walls/wall_editor_model.h"
#include "windows/top_view.h"
#include "windows/wall_editor_dialogs.h"
#include "windows/wall_spin_edit.h"

namespace varnock {

/// What the wall editor is made with.
struct WallEditorOptions {
  /// Dialogs; the real ones when null. Not owned.
  WallEditorDialogs* dialogs = nullptr;
  /// Folder searched for "floor.bmp"; the executable's folder when empty.
  QString program_folder;
};

/// The "Wall Editor" dialog: builds a set of walls on a top view of the
/// floor and keeps it in wall files. A view over WallEditorModel, which holds
/// the walls and every rule about them. Closing it (Exit, Esc, the close
/// box) asks the save question and then forgets the walls; the view's zoom,
/// pan and floor picture stay for the next showing.
class TFormWallEditor : public QDialog, private WallEditorObserver {
  Q_OBJECT

 public:
  explicit TFormWallEditor(QWidget* parent = nullptr,
                           WallEditorOptions options = {});
  ~TFormWallEditor() override;

  /// The walls, selection, fields and file name being shown.
  const WallEditorModel& model() const { return model_; }

  /// The picture shown as the car on the floor (black is transparent); a
  /// null image restores the default picture.
  void SetCarPicture(const QImage& picture);

  // Handlers, named after their controls.
  void ButtonNewClick();
  void ButtonOpenClick();
  void ButtonSaveClick();
  void ButtonSaveAsClick();
  /// Closes the window through FormCloseQuery.
  void ButtonExitClick();
  /// Chooses a floor picture for this view only.
  void ButtonGNDClick();
  void ButtonWallAddClick();
  void ButtonWallDeleteClick();
  /// The list's current entry changed (mouse or keys).
  void ListBox1Click();
  /// The name field's text was edited.
  void EditWallNameChange();
  void CB_ZoomSelect(int index);
  /// Any attempt to close: the save question, then the walls are forgotten.
  /// Whether the window may close.
  bool FormCloseQuery();
  /// Starts the one-shot redraw timer.
  void FormShow();
  /// Redraws the view once, 200 ms after showing.
  void TimerPerfTestTimer();
  /// Hands every wall to the view, the one at index in the selected colour.
  void HighlightWall(std::optional<std::size_t> index);
  /// The save question; whether the action that asked may go on.
  bool AskToSave();

  // Components, named as in the window's design.
  QWidget* PanelTop;
  QPushButton* ButtonNew;
  QPushButton* ButtonOpen;
  QPushButton* ButtonSave;
  QPushButton* ButtonSaveAs;
  QPushButton* ButtonExit;
  QPushButton* ButtonGND;
  QPushButton* ButtonWallAdd;
  QPushButton* ButtonWallDelete;
  QSplitter* PanelMain;
  TopView* GLSceneViewer1;
  QSplitter* PanelRight;
  QListWidget* ListBox1;
  QWidget* PanelWall;
  QLineEdit* EditWallName;
  WallSpinEdit* JvSpinEditPOSX;
  WallSpinEdit* JvSpinEditPOSY;
  WallSpinEdit* JvSpinEditWallWidth;
  WallSpinEdit* JvSpinEditWallAngle;
  QWidget* PanelBottom;
  QComboBox* CB_Zoom;
  QTimer* TimerPerfTest;

 public slots:
  /// Esc, the close box and Exit all end here.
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

  void FormCreate();
  QWidget* BuildTopBar();
  QWidget* BuildWallPanel();
  QWidget* BuildBottomBar();
  WallSpinEdit* AddSpinEdit(QWidget* panel, WallField which, const char* name);
  void ShowSelectedRow();
  // Save and Save As; ask_name shows the dialog even for a titled set.
  // False only when the file could not be written (the error was shown).
  bool SaveWalls(bool ask_name);
  void LoadFloor(const QString& path);

  std::unique_ptr<QtWallEditorDialogs> own_dialogs_;
  WallEditorDialogs* dialogs_;
  QString program_folder_;
  WallEditorModel model_;
  uint64_t floor_version_ = 0;
};

}  // namespace varnock
