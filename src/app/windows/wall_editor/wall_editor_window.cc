/*
 * Builds the wall editor's dialog and keeps its widgets in step with the wall model. Edits from
 * buttons, fields and keys run inside history_->Record and change the model, which reports back
 * through the observer methods at the end; those refresh the list, the fields, the title and the
 * view. New, the Open button and closing first go through AskToSave, and the history is cleared
 * once the walls have been replaced. While the list is changed from code its signals are blocked,
 * so that the model's own report does not come back to it as a new selection.
 */
#include "windows/wall_editor/wall_editor_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulation/floor_picture.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "windows/arena/top_view.h"
#include "windows/arena/view_camera.h"
#include "windows/arena/zoom_list.h"
#include "windows/common/command_action.h"
#include "windows/common/fonts.h"
#include "windows/common/path_bytes.h"
#include "windows/wall_editor/wall_edit_history.h"
#include "windows/wall_editor/wall_mouse_tool.h"
#include "windows/wall_editor/wall_spin_edit.h"

namespace varnock {
namespace {

// The macro only marks the text for translation. It is looked up by tr() at each use, when a
// translator can be installed.
constexpr const char* kWallFileFilter =
    QT_TRANSLATE_NOOP("varnock::WallEditorWindow", "Wall file(*.wls)");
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
  // Each byte becomes one character, so bytes above 127 survive; OnNameEdited goes the other way
  // with toLatin1.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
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

// A QImage made on outside bytes does not own them. copy() gives it pixels of its own, which it
// needs because callers pass a temporary canvas. The row length is given because the rows are
// packed, while QImage would otherwise expect each to be padded to a multiple of 4 bytes.
QImage ImageOf(const FloorCanvas& canvas) {
  return QImage(canvas.bytes().data(), kFloorPixels, kFloorPixels,
                kFloorPixels * 3, QImage::Format_RGB888)
      .copy();
}

}  // namespace

WallEditorWindow::WallEditorWindow(QWidget* parent, WallEditorOptions options)
    : QDialog(parent), program_folder_(options.program_folder) {
  // dialogs_ is a plain pointer: own_dialogs_ keeps the window's own set alive, while dialogs
  // given by the caller must outlive the window.
  if (options.dialogs == nullptr) {
    own_dialogs_ = std::make_unique<QtDialogs>();
    options.dialogs = own_dialogs_.get();
  }
  dialogs_ = options.dialogs;
  if (program_folder_.isEmpty()) {
    program_folder_ = QCoreApplication::applicationDirPath();
  }

  setObjectName("FormWallEditor");
  setFont(CourierFont(11));
  resize(kWidth, kHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Needs the size set just before. On a free area of 1920 by 1080 starting at (0, 0), the
    // window's corner goes to (959 - 448, 539 - 307) = (511, 232).
    move(screen->availableGeometry().center() - rect().center());
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(BuildTopBar());

  // Must come before the bottom bar, whose commands use the history_ and mouse_tool_ made here.
  layout->addWidget(BuildMainArea(), 1);

  layout->addWidget(BuildBottomBar());

  redraw_timer_ = new QTimer(this);
  redraw_timer_->setObjectName("TimerPerfTest");
  redraw_timer_->setSingleShot(true);
  redraw_timer_->setInterval(200);
  connect(redraw_timer_, &QTimer::timeout, this, &WallEditorWindow::RedrawOnce);
  connect(wall_list_, &QListWidget::currentRowChanged, this,
          &WallEditorWindow::OnWallSelected);
  // textEdited, like the zoom box's activated below, is sent for the user's input only. Text set
  // by FieldsChanged therefore records no step.
  connect(name_field_, &QLineEdit::textEdited, this,
          &WallEditorWindow::OnNameEdited);
  connect(zoom_box_, &QComboBox::activated, this,
          &WallEditorWindow::OnZoomChosen);
  connect(view_, &TopView::ZoomChanged, this,
          [this](double factor) { ShowZoomFactor(*zoom_box_, factor); });

  // Comes last, as it uses the view, the list, the fields and the zoom box.
  ShowInitialState();
}

WallEditorWindow::~WallEditorWindow() {
  // Hiding takes the focus from a number field, which then shows its value
  // once more: that must happen while the model is still there.
  hide();
  // From here on the model must not report to widgets that are about to go.
  model_.SetObserver(nullptr);
  // The list may report a changed row while it is taken down, after this
  // object's own parts are gone.
  QObject::disconnect(wall_list_, nullptr, this, nullptr);
}

QSplitter* WallEditorWindow::BuildMainArea() {
  QSplitter* main_area = NewSplitter(Qt::Horizontal, this, "PanelMain");
  view_ = new TopView(main_area);
  view_->setObjectName("GLSceneViewer1");
  view_->setMinimumWidth(128);
  view_->setAccessibleName(tr("Walls on the floor"));
  view_->setAccessibleDescription(
      tr("The walls seen from above. Delete removes the chosen wall; the "
         "arrow keys move the floor, + and - zoom"));
  // A click on the view takes the focus, so that Delete and Ctrl+Z act on
  // the walls rather than on a field's text; Tab reaches it too.
  view_->setFocusPolicy(Qt::StrongFocus);
  // Made before the mouse tool, which is given a reference to it.
  history_ = new WallEditHistory(model_, this);
  mouse_tool_ = new WallMouseTool(view_, model_, *history_, this);
  // Widgets made with a splitter as parent join it in the order they are made, so the view is part
  // 0 and this column part 1. The stretch factors below count on that.
  QSplitter* side = NewSplitter(Qt::Vertical, main_area, "PanelRight");
  wall_list_ = new QListWidget(side);
  wall_list_->setObjectName("ListBox1");
  wall_list_->setAccessibleName(tr("Walls"));
  wall_list_->setAccessibleDescription(
      tr("Every wall of the set; the one chosen is edited in the fields "
         "below"));
  wall_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  side->addWidget(BuildWallPanel(side));
  // The list gets what the bars, the handle and the wall panel leave: 616 - 50 - 82 - 5 - 175 =
  // 304 pixels.
  side->setSizes({kHeight - kTopBarHeight - kBottomBarHeight - kSplitterWidth -
                      kWallPanelHeight,
                  kWallPanelHeight});
  // The side column gets 898 - 690 - 5 = 203 pixels; the fields in it end at 64 + 100 = 164.
  main_area->setSizes({kViewWidth, kWidth - kViewWidth - kSplitterWidth});
  // The view and the list take what the window gains or loses.
  main_area->setStretchFactor(0, 1);
  side->setStretchFactor(0, 1);
  return main_area;
}

QWidget* WallEditorWindow::BuildTopBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName("PanelTop");
  bar->setFixedHeight(kTopBarHeight);
  struct Item {
    const char* name;
    QString caption;
    int left;
    std::function<void()> action;
    QString tip;
  };
  // Buttons are 46 pixels wide, so lefts of 2 and 49 leave one pixel between neighbours, while a
  // wider step, such as 143 to 198, sets groups apart.
  const Item items[] = {
      {"ButtonNew", tr("New"), 2, [this] { NewWallSet(); }, tr("New wall set")},
      {"ButtonOpen", tr("Open"), 49, [this] { ChooseWallFile(); },
       tr("Open a wall file")},
      {"ButtonSave", tr("Save"), 96, [this] { SaveWalls(false); },
       tr("Save the wall file")},
      {"ButtonSaveAs", tr("SavAs"), 143, [this] { SaveWalls(true); },
       tr("Save the walls under a new name")},
      // Closing goes through reject(), like Esc and the close box.
      {"ButtonExit", tr("Exit"), 198, [this] { close(); },
       tr("Close the wall editor")},
      {"ButtonGND", tr("BG"), 253, [this] { ChooseFloorPicture(); },
       tr("Load a floor picture for this view")},
      {"ButtonWallAdd", tr("Add"), 308,
       [this] {
         history_->Record(tr("Add wall"), [this] { model_.AddWall(); });
       },
       tr("Add a wall")},
      {"ButtonWallDelete", tr("Del"), 355,
       [this] {
         history_->Record(tr("Delete wall"),
                          [this] { model_.DeleteSelectedWall(); });
       },
       tr("Delete the selected wall")}};
  for (const Item& item : items) {
    auto* button = new QPushButton(item.caption, bar);
    button->setObjectName(item.name);
    button->setGeometry(item.left, 2, kButtonSize, kButtonSize);
    button->setToolTip(item.tip);
    // Enter in a field must not press a button.
    button->setAutoDefault(false);
    // The connection keeps its own copy of the function, so it outlives this local table. The
    // checked flag that clicked carries is dropped, since the function takes no argument.
    connect(button, &QPushButton::clicked, this, item.action);
  }
  return bar;
}

QWidget* WallEditorWindow::BuildWallPanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName("PanelWall");
  // Keeps every field reachable however the splitter is dragged.
  panel->setMinimumHeight(106 + kFieldHeight + 6);
  const QString labels[] = {tr("Name"), tr("X POS"), tr("Y POS"), tr("Width"),
                            tr("Angle")};
  const int rows[] = {6, 31, 56, 81, 106};
  for (int i = 0; i < 5; ++i) {
    auto* label = new QLabel(labels[i], panel);
    label->setGeometry(10, rows[i], kFieldLeft - 10, kFieldHeight);
  }
  name_field_ = new QLineEdit(panel);
  name_field_->setObjectName("EditWallName");
  name_field_->setAccessibleName(tr("Wall name"));
  name_field_->setAccessibleDescription(
      tr("The name of the chosen wall, as the walls goal of a task names "
         "it"));
  name_field_->setGeometry(kFieldLeft, rows[0], kFieldWidth, kFieldHeight);
  x_field_ = AddSpinEdit(panel, WallField::kX, "JvSpinEditPOSX");
  y_field_ = AddSpinEdit(panel, WallField::kY, "JvSpinEditPOSY");
  width_field_ = AddSpinEdit(panel, WallField::kWidth, "JvSpinEditWallWidth");
  angle_field_ = AddSpinEdit(panel, WallField::kAngle, "JvSpinEditWallAngle");
  WallSpinEdit* const spins[] = {x_field_, y_field_, width_field_,
                                 angle_field_};
  const QString spoken[][2] = {
      {tr("X position"), tr("Across the floor, of the wall's middle, from "
                            "-20 (left) to 20, in floor units")},
      {tr("Y position"), tr("Down the floor, of the wall's middle, from -20 "
                            "(top) to 20, in floor units")},
      {tr("Wall length"), tr("From end to end, in floor units")},
      {tr("Angle"), tr("Turned counter-clockwise, in degrees")},
  };
  // Row 0 belongs to the name, hence i + 1. The spins, their spoken texts and the labels after the
  // first must keep the same order.
  for (int i = 0; i < 4; ++i) {
    spins[i]->setGeometry(kFieldLeft, rows[i + 1], kFieldWidth, kFieldHeight);
    spins[i]->setAccessibleName(spoken[i][0]);
    spins[i]->setAccessibleDescription(spoken[i][1]);
  }
  // Each call sets one link of the chain, so together they lead from the name down to the angle.
  setTabOrder(name_field_, x_field_);
  setTabOrder(x_field_, y_field_);
  setTabOrder(y_field_, width_field_);
  setTabOrder(width_field_, angle_field_);
  return panel;
}

WallSpinEdit* WallEditorWindow::AddSpinEdit(QWidget* panel, WallField which,
                                            const char* name) {
  auto* spin = new WallSpinEdit(model_.field(which), panel);
  spin->setObjectName(name);
  // Typing on in one field of one wall is one step of the history.
  const auto kind = static_cast<WallEditKind>(static_cast<int>(which) + 1);
  connect(spin, &WallSpinEdit::TextTyped, this,
          [this, which, kind](const QString& text) {
            // The inner function may capture by reference because Record runs it before it
            // returns.
            history_->Record(
                tr("Change wall"),
                [&] { model_.SetFieldText(which, text.toStdString()); }, kind);
          });
  // Steps share their kind with typing, so typing a value and then stepping the same field of the
  // same wall stays one step.
  connect(spin, &WallSpinEdit::Stepped, this, [this, which, kind](int steps) {
    history_->Record(
        tr("Change wall"), [&] { model_.StepField(which, steps); }, kind);
  });
  return spin;
}

QWidget* WallEditorWindow::BuildBottomBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName("PanelBottom");
  bar->setFixedHeight(kBottomBarHeight);
  zoom_box_ = new QComboBox(bar);
  zoom_box_->setObjectName("CB_Zoom");
  zoom_box_->setAccessibleName(tr("Zoom"));
  zoom_box_->setAccessibleDescription(tr("How large the floor is shown"));
  zoom_box_->setGeometry(768, 32, 70, 22);
  // Filled here because ShowInitialState reads the current item for the first zoom.
  FillZoomList(*zoom_box_);
  AddEditCommands(bar);
  return bar;
}

void WallEditorWindow::AddEditCommands(QWidget* bar) {
  QAction* delete_wall =
      NewCommandAction("ActionWallDelete", tr("Delete"), "Delete",
                       tr("Delete the selected wall"), this);
  connect(delete_wall, &QAction::triggered, this, [this] {
    history_->Record(tr("Delete wall"),
                     [this] { model_.DeleteSelectedWall(); });
  });
  QAction* grid = NewCommandAction("ActionWallGrid", tr("Grid"), "Ctrl+G",
                                   tr("Line walls up on a grid of 0.5"), this);
  grid->setCheckable(true);
  connect(grid, &QAction::toggled, mouse_tool_, &WallMouseTool::SetGrid);
  QAction* fit = NewCommandAction("ActionWallFit", tr("Fit"), "Ctrl+F",
                                  tr("Show every wall and the floor"), this);
  connect(fit, &QAction::triggered, this, &WallEditorWindow::FitWalls);
  // A shortcut works only while its action belongs to a widget. The window therefore gets all of
  // them, also the delete action, which has no button in this bar.
  addActions({history_->undo_action(), history_->redo_action(), delete_wall,
              grid, fit});
  int left = 10;
  for (QAction* action :
       {history_->undo_action(), history_->redo_action(), grid, fit}) {
    auto* button = new QToolButton(bar);
    // The button follows its action's state, so the grid button also shows as pressed when the
    // grid is turned on by its key.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setGeometry(left, 28, 56, 26);
    left += 60;
  }
  auto* hint = new QLabel(
      tr("Left button: click a wall to choose it, drag it to move it, drag an "
         "end to turn it. Right button: move the view."),
      bar);
  hint->setObjectName("LabelMouseHint");
  hint->setWordWrap(true);
  // After four buttons left is 250, so the hint starts at 260 and is 498 wide. It ends at 758, 10
  // pixels before the zoom box.
  hint->setGeometry(left + 10, 16, 768 - left - 20, 50);
}

void WallEditorWindow::ShowInitialState() {
  model_.SetObserver(this);
  // These calls bring the title, the fields and the list's row in line with the model as it
  // starts, before any change of it is reported.
  CaptionChanged();
  FieldsChanged();
  ShowSelectedRow();
  view_->SetZoomFactor(ZoomFactorForItem(zoom_box_->currentIndex()));
  // The car stands at the origin facing the top of the view.
  view_->SetCar(CarPlacement{});
  // The plain floor goes in first, so there is one when the start picture is absent or cannot be
  // read. Each floor gets the next version number, which tells it from the one before.
  view_->SetFloor(ImageOf(FloorCanvas()), ++floor_version_);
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

void WallEditorWindow::ShowCar(const CarPlacement& car) { view_->SetCar(car); }

void WallEditorWindow::SetCarPicture(const QImage& picture) {
  view_->SetCarPicture(picture);
}

void WallEditorWindow::NewWallSet() {
  if (!AskToSave()) return;
  model_.ResetWallEditor();
  // The steps hold states of the old walls, and undoing one would bring those back into the new
  // set.
  history_->Clear();
}

void WallEditorWindow::ChooseWallFile() {
  if (!AskToSave()) return;
  const QString path =
      dialogs_->OpenFileName(this, tr("Open wall file"), tr(kWallFileFilter));
  if (!path.isEmpty()) OpenWallFile(path);
}

// Does not ask about unsaved walls; a caller that has walls to lose asks first, as ChooseWallFile
// does. When the file cannot be opened, the history keeps its steps.
void WallEditorWindow::OpenWallFile(const QString& path) {
  try {
    if (!model_.OpenWallFile(PathBytes(path))) return;
  } catch (const WallFileError& e) {
    dialogs_->ShowError(this, FromPathBytes(e.what()));
    return;
  }
  history_->Clear();
  // The view moves only if the walls reach beyond what it shows, so otherwise the user's zoom and
  // place are kept.
  if (!view_->VisibleWorld().contains(WallBounds(WallBoxes()))) FitWalls();
}

void WallEditorWindow::FitWalls() { FitView(*view_, ArenaBounds(WallBoxes())); }

std::vector<WallBox> WallEditorWindow::WallBoxes() const {
  std::vector<WallBox> boxes;
  for (const EditorWall& wall : model_.walls()) boxes.push_back(wall.box);
  return boxes;
}

// Asks for a name when told to, when the walls have none yet, or when kept_files_ is set and holds
// for the file. A failed write is shown here and gives false, which makes AskToSave stop whatever
// would replace the walls.
bool WallEditorWindow::SaveWalls(bool ask_name) {
  std::string target = model_.wall_file_name();
  if (ask_name || target.empty() ||
      (kept_files_ && kept_files_(FromPathBytes(target)))) {
    const QString chosen = dialogs_->SaveFileName(this, tr("Save wall file"),
                                                  tr(kWallFileFilter), "wls");
    if (chosen.isEmpty()) return true;
    target = PathBytes(chosen);
  }
  try {
    model_.SaveWallsTo(target);
  } catch (const WallFileError& e) {
    dialogs_->ShowError(this, FromPathBytes(e.what()));
    return false;
  }
  // Sent only once the file is written. The absolute path names the same file whatever folder the
  // receiver works in.
  emit WallFileSaved(QFileInfo(FromPathBytes(target)).absoluteFilePath());
  return true;
}

void WallEditorWindow::ChooseFloorPicture() {
  const QString path =
      dialogs_->OpenFileName(this, tr("Floor picture"), tr("Bitmap (*.bmp)"));
  // A path that fails this check is dropped without a message; only a picture that cannot be read
  // is reported.
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  try {
    LoadFloor(path);
  } catch (const PictureError& e) {
    dialogs_->ShowError(this, FromPathBytes(e.what()));
  }
}

void WallEditorWindow::LoadFloor(const QString& path) {
  // An unreadable picture throws before SetFloor is called, so the view keeps the floor it has.
  view_->SetFloor(ImageOf(LoadFloorPicture(PathBytes(path))), ++floor_version_);
}

void WallEditorWindow::OnWallSelected() {
  const int row = wall_list_->currentRow();
  // The row is -1 when none is current, and the cast would turn that into a huge index.
  if (row >= 0) model_.SelectWall(static_cast<std::size_t>(row));
}

void WallEditorWindow::OnNameEdited() {
  // Must live until Record returns, because the view passed to SetNameText points into its bytes.
  const QByteArray name = name_field_->text().toLatin1();
  history_->Record(
      tr("Rename wall"),
      [&] {
        model_.SetNameText(std::string_view(
            name.constData(), static_cast<std::size_t>(name.size())));
      },
      WallEditKind::kName);
}

void WallEditorWindow::OnZoomChosen(int index) {
  view_->SetZoomFactor(ZoomFactorForItem(index));
}

// True lets the caller go on and replace the walls, false stops it. No dialog appears when the
// model has nothing to ask, and Cancel gives false.
bool WallEditorWindow::AskToSave() {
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

void WallEditorWindow::reject() {
  // Returning without QDialog::reject() leaves the dialog open and its exec() running.
  if (!AskToSave()) return;
  // Dropped before the dialog closes, so the next showing finds neither these walls nor their undo
  // steps.
  model_.ResetWallEditor();
  history_->Clear();
  QDialog::reject();
}

void WallEditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous events come from the window system, for instance when a minimised window is
  // restored. Only a showing by the program starts the timer, which redraws the view once after
  // 200 ms.
  if (!event->spontaneous()) redraw_timer_->start();
}

void WallEditorWindow::RedrawOnce() {
  redraw_timer_->stop();
  view_->update();
}

// Hands every wall to the view anew, so it serves for a moved wall as well as for a changed
// selection. An empty index equals no i, which leaves all walls in the plain colour.
void WallEditorWindow::HighlightWall(std::optional<std::size_t> index) {
  std::vector<ViewWall> walls;
  walls.reserve(model_.walls().size());
  for (std::size_t i = 0; i < model_.walls().size(); ++i) {
    walls.push_back({model_.walls()[i].box,
                     ToQColor(index == i ? kSelectedWallColor : kWallColor)});
  }
  view_->SetWalls(std::move(walls));
  mouse_tool_->ShowHandles();
}

void WallEditorWindow::ShowSelectedRow() {
  // With no wall chosen the fields would change nothing.
  const bool chosen = model_.selected().has_value();
  for (QWidget* field : std::initializer_list<QWidget*>{
           name_field_, x_field_, y_field_, width_field_, angle_field_}) {
    field->setEnabled(chosen);
  }
  // Without this, setting the row would call OnWallSelected and make the model select again in the
  // middle of its own report.
  const QSignalBlocker blocker(wall_list_);
  if (const std::optional<std::size_t> selected = model_.selected()) {
    wall_list_->setCurrentRow(static_cast<int>(*selected));
  } else {
    // Unsets the current row; the call after it also removes any highlight left in the list.
    wall_list_->setCurrentRow(-1);
    wall_list_->clearSelection();
  }
}

void WallEditorWindow::WallListChanged() {
  {
    // Clearing and refilling move the current row, which would make the model select walls from a
    // half-built list. The inner scope ends this block before ShowSelectedRow sets up its own.
    const QSignalBlocker blocker(wall_list_);
    wall_list_->clear();
    for (const EditorWall& wall : model_.walls()) {
      wall_list_->addItem(Latin1(wall.entry));
    }
  }
  ShowSelectedRow();
  HighlightWall(model_.selected());
}

void WallEditorWindow::WallChanged(std::size_t index) {
  // item() gives null for a row the list does not have; the view is still brought up to date then.
  if (QListWidgetItem* item = wall_list_->item(static_cast<int>(index))) {
    item->setText(Latin1(model_.walls()[index].entry));
  }
  HighlightWall(model_.selected());
}

void WallEditorWindow::SelectionChanged() {
  ShowSelectedRow();
  HighlightWall(model_.selected());
}

void WallEditorWindow::FieldsChanged() {
  const QString name = Latin1(model_.name_text());
  // Writes only a differing text, since setText moves the cursor to the end and would disturb
  // typing in the middle of a name. The cursor is put back afterwards, and Qt limits it to the
  // length of a shorter text.
  if (name_field_->text() != name) {
    const int cursor = name_field_->cursorPosition();
    name_field_->setText(name);
    name_field_->setCursorPosition(cursor);
  }
  for (WallSpinEdit* spin : {x_field_, y_field_, width_field_, angle_field_}) {
    spin->Refresh();
  }
}

void WallEditorWindow::CaptionChanged() {
  setWindowTitle(FromPathBytes(model_.Caption()));
}

}  // namespace varnock
