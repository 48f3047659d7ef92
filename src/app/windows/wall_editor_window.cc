/*
 * Builds the wall editor dialog and joins its controls to the wall model. User actions run from a
 * control's signal through a handler into model_, and the model answers through the observer
 * methods, which redraw the list, fields, view and title. Programmatic updates therefore must not
 * look like user input: the list is changed under signal blockers, and the name and zoom boxes are
 * connected to signals that only the user sets off. Any step that would drop the walls first
 * passes AskToSave, and every route to closing ends in reject.
 */
#include "windows/wall_editor_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulation/floor_picture.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "windows/main_window.h"

namespace varnock {
namespace {

constexpr const char* kWallFileFilter = "Wall file(*.wls)";
// The window's design, in pixels.
constexpr int kWidth = 898;
constexpr int kHeight = 616;
constexpr int kTopBarHeight = 50;
constexpr int kBottomBarHeight = 82;
constexpr int kViewWidth = 690;
constexpr int kSplitterWidth = 5;
constexpr int kWallPanelHeight = 175;
constexpr int kButtonSize = 46;
constexpr int kFieldLeft = 64;
constexpr int kFieldWidth = 100;
constexpr int kFieldHeight = 22;

// Wall names are 8-bit text.
QString Latin1(std::string_view text) {
  // Each byte becomes the character with the same code, so 0xE9 shows as é and no byte can fail to
  // decode. EditWallNameChange converts the other way.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// File names as the file system spells them.
std::string PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// Counterpart of PathBytes. It also decodes error texts, the save question and the window title.
QString FromPathBytes(std::string_view text) {
  return QString::fromLocal8Bit(text.data(),
                                static_cast<qsizetype>(text.size()));
}

QColor ToQColor(const WallColor& c) {
  return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
}

// A splitter whose parts keep their minimum sizes.
QSplitter* NewSplitter(Qt::Orientation orientation, QWidget* parent,
                       const char* name) {
  auto* splitter = new QSplitter(orientation, parent);
  splitter->setObjectName(name);
  splitter->setHandleWidth(kSplitterWidth);
  splitter->setChildrenCollapsible(false);
  return splitter;
}

// The QImage constructor only borrows the canvas's bytes, so copy() is needed: callers pass
// temporary canvases that are gone once the statement ends. The explicit line length of
// kFloorPixels * 3 says that rows are packed, while QImage would otherwise expect them padded to
// four bytes.
QImage ImageOf(const FloorCanvas& canvas) {
  return QImage(canvas.bytes().data(), kFloorPixels, kFloorPixels,
                kFloorPixels * 3, QImage::Format_RGB888)
      .copy();
}

}  // namespace

TFormWallEditor::TFormWallEditor(QWidget* parent, WallEditorOptions options)
    : QDialog(parent), program_folder_(options.program_folder) {
  // Dialogs passed by the caller stay the caller's and must outlive the window. Only the default
  // set is owned, through own_dialogs_.
  if (options.dialogs == nullptr) {
    own_dialogs_ = std::make_unique<QtWallEditorDialogs>();
    options.dialogs = own_dialogs_.get();
  }
  dialogs_ = options.dialogs;
  if (program_folder_.isEmpty()) {
    program_folder_ = QCoreApplication::applicationDirPath();
  }

  setObjectName("FormWallEditor");
  setFont(CourierFont(11));
  resize(kWidth, kHeight);
  // With no screen there is nothing to centre on, and the position is left alone.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  PanelTop = BuildTopBar();
  layout->addWidget(PanelTop);

  PanelMain = NewSplitter(Qt::Horizontal, this, "PanelMain");
  // A splitter takes children in the order they are created, so the view gets index 0 and the
  // right column index 1. The sizes and stretch factors below count on that order.
  GLSceneViewer1 = new TopView(PanelMain);
  GLSceneViewer1->setObjectName("GLSceneViewer1");
  GLSceneViewer1->setMinimumWidth(128);
  // A click in the view leaves the keyboard focus where it is, so a field being edited is not
  // ended by it.
  GLSceneViewer1->setFocusPolicy(Qt::NoFocus);
  PanelRight = NewSplitter(Qt::Vertical, PanelMain, "PanelRight");
  ListBox1 = new QListWidget(PanelRight);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // BuildWallPanel makes its panel a child of PanelRight, so the splitter must exist by now.
  PanelWall = BuildWallPanel();
  PanelRight->addWidget(PanelWall);
  // The list gets what the other parts leave: 616 - 50 - 82 - 5 - 175 = 304 pixels.
  PanelRight->setSizes({kHeight - kTopBarHeight - kBottomBarHeight -
                            kSplitterWidth - kWallPanelHeight,
                        kWallPanelHeight});
  // The right column starts at 898 - 690 - 5 = 203 pixels.
  PanelMain->setSizes({kViewWidth, kWidth - kViewWidth - kSplitterWidth});
  // The view and the list take what the window gains or loses.
  PanelMain->setStretchFactor(0, 1);
  PanelRight->setStretchFactor(0, 1);
  layout->addWidget(PanelMain, 1);

  PanelBottom = BuildBottomBar();
  layout->addWidget(PanelBottom);

  TimerPerfTest = new QTimer(this);
  TimerPerfTest->setObjectName("TimerPerfTest");
  TimerPerfTest->setSingleShot(true);
  TimerPerfTest->setInterval(200);
  connect(TimerPerfTest, &QTimer::timeout, this,
          &TFormWallEditor::TimerPerfTestTimer);
  // The signal's row argument is dropped, and ListBox1Click reads the current row itself.
  connect(ListBox1, &QListWidget::currentRowChanged, this,
          &TFormWallEditor::ListBox1Click);
  // textEdited, unlike textChanged, is silent on setText, so FieldsChanged can write the name
  // without sending it back to the model.
  connect(EditWallName, &QLineEdit::textEdited, this,
          &TFormWallEditor::EditWallNameChange);
  connect(CB_Zoom, &QComboBox::activated, this,
          &TFormWallEditor::CB_ZoomSelect);

  // Must stay last: it registers the observer and runs update methods that use the controls built
  // above.
  FormCreate();
}

TFormWallEditor::~TFormWallEditor() {
  // Hiding takes the focus from a number field, which then shows its value
  // once more: that must happen while the model is still there.
  hide();
  // The child widgets are deleted later, by the base class, when model_ no longer exists. From
  // here on the model must not call into this half-destroyed window.
  model_.SetObserver(nullptr);
  // The list may report a changed row while it is taken down, after this
  // object's own parts are gone.
  QObject::disconnect(ListBox1, nullptr, this, nullptr);
}

QWidget* TFormWallEditor::BuildTopBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName("PanelTop");
  bar->setFixedHeight(kTopBarHeight);
  struct Item {
    QPushButton** button;
    const char* name;
    const char* caption;
    int left;
    void (TFormWallEditor::*handler)();
    const char* tip;
  };
  // Buttons within a group are 47 pixels apart, the button size plus one. A new group starts 55
  // pixels after the last button, as from 143 to 198. The button entry points at the member that
  // the loop fills in.
  const Item items[] = {
      {&ButtonNew, "ButtonNew", "New", 2, &TFormWallEditor::ButtonNewClick,
       "New wall set"},
      {&ButtonOpen, "ButtonOpen", "Open", 49, &TFormWallEditor::ButtonOpenClick,
       "Open a wall file"},
      {&ButtonSave, "ButtonSave", "Save", 96, &TFormWallEditor::ButtonSaveClick,
       "Save the wall file"},
      {&ButtonSaveAs, "ButtonSaveAs", "SavAs", 143,
       &TFormWallEditor::ButtonSaveAsClick, "Save the walls under a new name"},
      {&ButtonExit, "ButtonExit", "Exit", 198,
       &TFormWallEditor::ButtonExitClick, "Close the wall editor"},
      {&ButtonGND, "ButtonGND", "BG", 253, &TFormWallEditor::ButtonGNDClick,
       "Load a floor picture for this view"},
      {&ButtonWallAdd, "ButtonWallAdd", "Add", 308,
       &TFormWallEditor::ButtonWallAddClick, "Add a wall"},
      {&ButtonWallDelete, "ButtonWallDelete", "Del", 355,
       &TFormWallEditor::ButtonWallDeleteClick, "Delete the selected wall"}};
  for (const Item& item : items) {
    auto* button = new QPushButton(item.caption, bar);
    button->setObjectName(item.name);
    button->setGeometry(item.left, 2, kButtonSize, kButtonSize);
    button->setToolTip(item.tip);
    // Enter in a field must not press a button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, item.handler);
    *item.button = button;
  }
  return bar;
}

QWidget* TFormWallEditor::BuildWallPanel() {
  auto* panel = new QWidget(PanelRight);
  panel->setObjectName("PanelWall");
  // Keeps every field reachable however the splitter is dragged.
  panel->setMinimumHeight(106 + kFieldHeight + 6);
  const char* const labels[] = {"Name", "X POS", "Y POS", "Width", "Angle"};
  // Tops of the rows, 25 pixels apart, shared by labels and fields. The name field takes rows[0]
  // and the number field i takes rows[i + 1], so the labels, rows and spins must keep the same
  // order.
  const int rows[] = {6, 31, 56, 81, 106};
  for (int i = 0; i < 5; ++i) {
    auto* label = new QLabel(labels[i], panel);
    label->setGeometry(10, rows[i], kFieldLeft - 10, kFieldHeight);
  }
  EditWallName = new QLineEdit(panel);
  EditWallName->setObjectName("EditWallName");
  EditWallName->setGeometry(kFieldLeft, rows[0], kFieldWidth, kFieldHeight);
  JvSpinEditPOSX = AddSpinEdit(panel, WallField::kX, "JvSpinEditPOSX");
  JvSpinEditPOSY = AddSpinEdit(panel, WallField::kY, "JvSpinEditPOSY");
  JvSpinEditWallWidth =
      AddSpinEdit(panel, WallField::kWidth, "JvSpinEditWallWidth");
  JvSpinEditWallAngle =
      AddSpinEdit(panel, WallField::kAngle, "JvSpinEditWallAngle");
  WallSpinEdit* const spins[] = {JvSpinEditPOSX, JvSpinEditPOSY,
                                 JvSpinEditWallWidth, JvSpinEditWallAngle};
  for (int i = 0; i < 4; ++i) {
    spins[i]->setGeometry(kFieldLeft, rows[i + 1], kFieldWidth, kFieldHeight);
  }
  setTabOrder(EditWallName, JvSpinEditPOSX);
  setTabOrder(JvSpinEditPOSX, JvSpinEditPOSY);
  setTabOrder(JvSpinEditPOSY, JvSpinEditWallWidth);
  setTabOrder(JvSpinEditWallWidth, JvSpinEditWallAngle);
  return panel;
}

WallSpinEdit* TFormWallEditor::AddSpinEdit(QWidget* panel, WallField which,
                                           const char* name) {
  // The spin edit keeps a reference to the model's field, not a copy, and reads its value from
  // there on Refresh.
  auto* spin = new WallSpinEdit(model_.field(which), panel);
  spin->setObjectName(name);
  // Typing and stepping only tell the model. The resulting value comes back to the control through
  // FieldsChanged.
  connect(spin, &WallSpinEdit::TextTyped, this,
          [this, which](const QString& text) {
            model_.SetFieldText(which, text.toStdString());
          });
  connect(spin, &WallSpinEdit::Stepped, this,
          [this, which](int steps) { model_.StepField(which, steps); });
  return spin;
}

QWidget* TFormWallEditor::BuildBottomBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName("PanelBottom");
  bar->setFixedHeight(kBottomBarHeight);
  CB_Zoom = new QComboBox(bar);
  CB_Zoom->setObjectName("CB_Zoom");
  CB_Zoom->setGeometry(768, 32, 70, 22);
  // Items follow the order of kZoomFactors because the item index is later turned back into a
  // factor. Rounding matters: 0.29 * 100 is slightly below 29 in floating point and would be cut
  // to 28.
  for (const double factor : kZoomFactors) {
    CB_Zoom->addItem(QString("%1 %").arg(std::lround(factor * 100)));
  }
  // This does not emit activated, so FormCreate hands the first zoom factor to the view itself.
  CB_Zoom->setCurrentIndex(kDefaultZoomItem);
  return bar;
}

void TFormWallEditor::FormCreate() {
  // The title and fields are brought up to date by hand, since the observer was not yet set while
  // the model was constructed.
  model_.SetObserver(this);
  CaptionChanged();
  FieldsChanged();
  GLSceneViewer1->SetZoomFactor(ZoomFactorForItem(CB_Zoom->currentIndex()));
  // The car stands at the origin facing the top of the view.
  GLSceneViewer1->SetCar(CarPlacement{});
  // The plain floor goes in first, so the view has one if the start picture is missing or
  // unreadable. Each SetFloor call gets a higher version number than the one before.
  GLSceneViewer1->SetFloor(ImageOf(FloorCanvas()), ++floor_version_);
  const QString floor = QDir(program_folder_).filePath(kStartFloorFile);
  if (QFileInfo(floor).isFile()) {
    try {
      LoadFloor(floor);
    } catch (const PictureError&) {
      // The main window reads the same file at start and reports it; the
      // editor keeps its plain floor.
    }
  }
}

void TFormWallEditor::SetCarPicture(const QImage& picture) {
  GLSceneViewer1->SetCarPicture(picture);
}

void TFormWallEditor::ButtonNewClick() {
  if (AskToSave()) model_.ResetWallEditor();
}

void TFormWallEditor::ButtonOpenClick() {
  // The save question comes before the file dialog. Cancelling that dialog afterwards leaves the
  // current walls as they are.
  if (!AskToSave()) return;
  const QString path =
      dialogs_->OpenFileName(this, "Open wall file", kWallFileFilter);
  if (path.isEmpty()) return;
  try {
    model_.OpenWallFile(PathBytes(path));
  } catch (const WallFileError& e) {
    dialogs_->ShowError(this, FromPathBytes(e.what()));
  }
}

void TFormWallEditor::ButtonSaveClick() { SaveWalls(false); }

void TFormWallEditor::ButtonSaveAsClick() { SaveWalls(true); }

bool TFormWallEditor::SaveWalls(bool ask_name) {
  std::string target = model_.wall_file_name();
  // Save on a set that has a file name writes straight to that file. Save As, or Save on a set
  // without a name, asks for one first.
  if (ask_name || target.empty()) {
    const QString chosen =
        dialogs_->SaveFileName(this, "Save wall file", kWallFileFilter, "wls");
    if (chosen.isEmpty()) return true;
    target = PathBytes(chosen);
  }
  try {
    model_.SaveWallsTo(target);
  } catch (const WallFileError& e) {
    dialogs_->ShowError(this, FromPathBytes(e.what()));
    return false;
  }
  return true;
}

// QDialog answers close() on a visible dialog by calling reject(), which asks the save question.
// If the dialog is still visible afterwards, Qt ignores the close.
void TFormWallEditor::ButtonExitClick() { close(); }

void TFormWallEditor::ButtonGNDClick() {
  const QString path =
      dialogs_->OpenFileName(this, "Floor picture", "Bitmap (*.bmp)");
  // This also covers a cancelled dialog, because an empty path does not end in ".bmp".
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  try {
    LoadFloor(path);
  } catch (const PictureError& e) {
    dialogs_->ShowError(this, FromPathBytes(e.what()));
  }
}

// The picture is read before the view is touched, so a PictureError leaves the old floor showing.
// Callers handle the error: FormCreate ignores it, ButtonGNDClick shows it.
void TFormWallEditor::LoadFloor(const QString& path) {
  GLSceneViewer1->SetFloor(ImageOf(LoadFloorPicture(PathBytes(path))),
                           ++floor_version_);
}

void TFormWallEditor::ButtonWallAddClick() { model_.AddWall(); }

void TFormWallEditor::ButtonWallDeleteClick() { model_.DeleteSelectedWall(); }

void TFormWallEditor::ListBox1Click() {
  const int row = ListBox1->currentRow();
  // List rows and wall indexes are the same numbers, because WallListChanged adds the entries in
  // the model's order. Row -1 means that there is no current entry.
  if (row >= 0) model_.SelectWall(static_cast<std::size_t>(row));
}

void TFormWallEditor::EditWallNameChange() {
  // The byte array needs a name of its own, as the string_view passed on points into it.
  const QByteArray name = EditWallName->text().toLatin1();
  model_.SetNameText(std::string_view(name.constData(),
                                      static_cast<std::size_t>(name.size())));
}

void TFormWallEditor::CB_ZoomSelect(int index) {
  GLSceneViewer1->SetZoomFactor(ZoomFactorForItem(index));
}

// True when there is nothing to ask or the answer is No, false on Cancel. On Yes the result of
// SaveWalls decides, so a failed write stops New, Open or closing.
bool TFormWallEditor::AskToSave() {
  const SaveQuestion question = model_.AskToSave();
  if (!question.ask) return true;
  switch (dialogs_->AskSave(this, FromPathBytes(question.text))) {
    case SaveAnswer::kYes:
      // A set that could not be written is kept, whatever asked.
      return SaveWalls(false);
    case SaveAnswer::kNo:
      return true;
    case SaveAnswer::kCancel:
      break;
  }
  return false;
}

bool TFormWallEditor::FormCloseQuery() {
  if (!AskToSave()) return false;
  // Runs only once closing is agreed, so a refused close keeps the walls.
  model_.ResetWallEditor();
  return true;
}

// Hiding the dialog is left to QDialog::reject, which is skipped when the user chooses to stay.
void TFormWallEditor::reject() {
  if (FormCloseQuery()) QDialog::reject();
}

void TFormWallEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window, and do not start the timer again.
  if (!event->spontaneous()) FormShow();
}

void TFormWallEditor::FormShow() { TimerPerfTest->start(); }

void TFormWallEditor::TimerPerfTestTimer() {
  TimerPerfTest->stop();
  GLSceneViewer1->update();
}

void TFormWallEditor::HighlightWall(std::optional<std::size_t> index) {
  std::vector<ViewWall> walls;
  walls.reserve(model_.walls().size());
  for (std::size_t i = 0; i < model_.walls().size(); ++i) {
    // An empty index equals no i, so without a selection every wall gets the normal colour.
    walls.push_back({model_.walls()[i].box,
                     ToQColor(index == i ? kSelectedWallColor : kWallColor)});
  }
  GLSceneViewer1->SetWalls(std::move(walls));
}

void TFormWallEditor::ShowSelectedRow() {
  // Without the blocker, setting the row would call ListBox1Click and select the wall in the model
  // again while the model is still reporting.
  const QSignalBlocker blocker(ListBox1);
  if (const std::optional<std::size_t> selected = model_.selected()) {
    ListBox1->setCurrentRow(static_cast<int>(*selected));
  } else {
    ListBox1->setCurrentRow(-1);
    ListBox1->clearSelection();
  }
}

void TFormWallEditor::WallListChanged() {
  {
    // Clearing and filling the list can move its current row, which must not reach the model as a
    // selection. ShowSelectedRow then restores the row from the model.
    const QSignalBlocker blocker(ListBox1);
    ListBox1->clear();
    for (const EditorWall& wall : model_.walls()) {
      ListBox1->addItem(Latin1(wall.entry));
    }
  }
  ShowSelectedRow();
  HighlightWall(model_.selected());
}

void TFormWallEditor::WallChanged(std::size_t index) {
  // item() gives null for a row the list does not have, and then only the view is updated.
  if (QListWidgetItem* item = ListBox1->item(static_cast<int>(index))) {
    item->setText(Latin1(model_.walls()[index].entry));
  }
  // The whole set is sent again, coloured by the selection and not by the changed index, as the
  // changed wall need not be the selected one.
  HighlightWall(model_.selected());
}

void TFormWallEditor::SelectionChanged() {
  ShowSelectedRow();
  HighlightWall(model_.selected());
}

void TFormWallEditor::FieldsChanged() {
  const QString name = Latin1(model_.name_text());
  // Text that already matches is left alone, so ordinary typing is not disturbed. When it differs,
  // setText would leave the cursor at the end, so the position is put back.
  if (EditWallName->text() != name) {
    const int cursor = EditWallName->cursorPosition();
    EditWallName->setText(name);
    EditWallName->setCursorPosition(cursor);
  }
  for (WallSpinEdit* spin : {JvSpinEditPOSX, JvSpinEditPOSY,
                             JvSpinEditWallWidth, JvSpinEditWallAngle}) {
    spin->Refresh();
  }
}

void TFormWallEditor::CaptionChanged() {
  setWindowTitle(FromPathBytes(model_.Caption()));
}

}  // namespace varnock
