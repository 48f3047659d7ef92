#include "windows/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImageReader>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "simulation/floor_picture.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "windows/download_window.h"

namespace varnock {
namespace {

QColor ToQColor(const WallColor& c) {
  return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
}

// Latin-1 when every character fits, else UTF-8: the bytes a program file
// would hold.
std::string ToProgramBytes(const QString& line) {
  for (const QChar c : line) {
    if (c.unicode() > 0xFF) return line.toStdString();
  }
  const QByteArray latin = line.toLatin1();
  return std::string(latin.constData(), static_cast<std::size_t>(latin.size()));
}

}  // namespace

QFont CourierFont(int pixel_size) {
  QFont font("Courier New");
  font.setPixelSize(pixel_size);
  if (QFontInfo(font).family() != "Courier New") {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixel_size);
  }
  return font;
}

TFormQZCar3D::TFormQZCar3D(MainWindowOptions options)
    : program_folder_(options.program_folder) {
  if (options.sound == nullptr) {
    own_sound_ = std::make_unique<SilentSoundPort>();
    options.sound = own_sound_.get();
  }
  if (options.dialogs == nullptr) {
    own_dialogs_ = std::make_unique<QtWindowDialogs>();
    options.dialogs = own_dialogs_.get();
  }
  sound_ = options.sound;
  dialogs_ = options.dialogs;
  if (program_folder_.isEmpty()) {
    program_folder_ = QCoreApplication::applicationDirPath();
  }
  simulator_ = std::make_unique<Simulator>(static_cast<MessageSink&>(*this), *sound_);

  setObjectName("FormQZCar3D");
  setFont(CourierFont(11));
  resize(898, 616);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  PanelTop = BuildToolbar();
  layout->addWidget(PanelTop);

  PanelMain = new QSplitter(Qt::Horizontal, this);
  PanelMain->setObjectName("PanelMain");
  PanelMain->setHandleWidth(5);
  PanelMain->setChildrenCollapsible(false);
  GLSceneViewer1 = new TopView(PanelMain);
  GLSceneViewer1->setObjectName("GLSceneViewer1");
  GLSceneViewer1->setMinimumWidth(128);
  PanelEdit = new QSplitter(Qt::Vertical, PanelMain);
  PanelEdit->setObjectName("PanelEdit");
  PanelEdit->setHandleWidth(5);
  PanelEdit->setMinimumWidth(128);
  PanelEdit->setChildrenCollapsible(false);
  Editor = new QPlainTextEdit(PanelEdit);
  Editor->setObjectName("Editor");
  Editor->setFont(CourierFont(13));
  Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoMessage = new QPlainTextEdit(PanelEdit);
  MemoMessage->setObjectName("MemoMessage");
  MemoMessage->setReadOnly(true);
  MemoMessage->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A program printing forever must not eat all memory.
  MemoMessage->setMaximumBlockCount(100000);
  PanelEdit->setSizes({400, 160});
  PanelEdit->setStretchFactor(0, 1);
  PanelEdit->setStretchFactor(1, 0);
  PanelMain->setSizes({690, 203});
  PanelMain->setStretchFactor(0, 1);
  PanelMain->setStretchFactor(1, 0);
  layout->addWidget(PanelMain, 1);

  PanelBottom = new IndicatorPanel(this);
  layout->addWidget(PanelBottom);

  GLCadencer1 = new FrameClock(this);
  connect(GLCadencer1, &FrameClock::Progress, this,
          &TFormQZCar3D::GLCadencer1Progress);
  connect(GLSceneViewer1, &TopView::Painted, GLCadencer1,
          &FrameClock::CountFrame);
  connect(PanelBottom->CB_Zoom, &QComboBox::activated, this,
          &TFormQZCar3D::CB_ZoomSelect);

  FormCreate();
  download_form_ = new TFormDownload(this);
  if (options.start_clock) GLCadencer1->Start();
}

TFormQZCar3D::~TFormQZCar3D() { GLCadencer1->Stop(); }

QWidget* TFormQZCar3D::BuildToolbar() {
  auto* bar = new QWidget(this);
  bar->setObjectName("PanelTop");
  bar->setFixedHeight(50);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);

  struct Item {
    QPushButton** button;
    const char* name;
    const char* caption;
    void (TFormQZCar3D::*handler)();
    const char* tip;
    QKeySequence key;
  };
  const std::vector<std::vector<Item>> groups = {
      {{&ButtonRUN, "ButtonRUN", "Run", &TFormQZCar3D::ButtonRUNClick,
        "Run the program", QKeySequence(Qt::Key_F5)},
       {&ButtonPAUSE, "ButtonPAUSE", "Pause", &TFormQZCar3D::ButtonPAUSEClick,
        "Pause the run", QKeySequence(Qt::Key_F6)},
       {&ButtonCONTINUE, "ButtonCONTINUE", "Resume",
        &TFormQZCar3D::ButtonCONTINUEClick, "Resume the paused run",
        QKeySequence(Qt::Key_F7)},
       {&ButtonSTOP, "ButtonSTOP", "Stop", &TFormQZCar3D::ButtonSTOPClick,
        "Stop the run", QKeySequence(Qt::SHIFT | Qt::Key_F5)}},
      {{&ButtonGND, "ButtonGND", "BG", &TFormQZCar3D::ButtonGNDClick,
        "Load a floor picture", QKeySequence()}},
      {{&ButtonReset, "ButtonReset", "Reset",
        &TFormQZCar3D::ButtonResetClick, "Put the car back to the start",
        QKeySequence()}},
      {{&ButtonNew, "ButtonNew", "New", nullptr, "New program",
        QKeySequence::New},
       {&ButtonOpen, "ButtonOpen", "Open", nullptr, "Open a program",
        QKeySequence::Open},
       {&ButtonSave, "ButtonSave", "Save", nullptr, "Save the program",
        QKeySequence::Save},
       {&ButtonSaveAs, "ButtonSaveAs", "SavAs", nullptr,
        "Save the program under a new name",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
      {{&ButtonDownLoad, "ButtonDownLoad", "DLoad",
        &TFormQZCar3D::ButtonDownLoadClick, "Download the program to the robot",
        QKeySequence()}},
      {{&ButtonExit, "ButtonExit", "Exit", nullptr, "Exit",
        QKeySequence(Qt::CTRL | Qt::Key_Q)}},
      {{&ButtonWLS, "ButtonWLS", "Wall", &TFormQZCar3D::ButtonWLSClick,
        "Load a wall file into the arena", QKeySequence()},
       {&ButtonWLSEdit, "ButtonWLSEdit", "WallEdit", nullptr,
        "Open the wall editor", QKeySequence()},
       {&ButtonCarBMP, "ButtonCarBMP", "Car", &TFormQZCar3D::ButtonCarBMPClick,
        "Load a picture for the car", QKeySequence()}}};

  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g > 0) row->addSpacing(9 - row->spacing());
    for (const Item& item : groups[g]) {
      auto* button = new QPushButton(item.caption, bar);
      button->setObjectName(item.name);
      button->setFixedSize(std::string_view(item.caption) == "WallEdit"
                               ? QSize(70, 46)
                               : QSize(46, 46));
      button->setFocusPolicy(Qt::NoFocus);
      QString tip = item.tip;
      if (!item.key.isEmpty()) {
        tip += " (" + item.key.toString(QKeySequence::NativeText) + ")";
        auto* shortcut = new QShortcut(item.key, this);
        connect(shortcut, &QShortcut::activated, button,
                [button] {
                  if (button->isEnabled()) button->click();
                });
      }
      button->setToolTip(tip);
      if (item.handler != nullptr) {
        connect(button, &QPushButton::clicked, this, item.handler);
      }
      *item.button = button;
      row->addWidget(button);
    }
  }
  row->addStretch(1);
  connect(ButtonExit, &QPushButton::clicked, this, &QWidget::close);
  return bar;
}

void TFormQZCar3D::FormCreate() {
  setWindowTitle(kApplicationTitle);
  const QString floor = QDir(program_folder_).filePath(kStartFloorFile);
  if (QFileInfo(floor).isFile()) {
    try {
      simulator_->LoadFloorPicture(floor.toStdString());
    } catch (const PictureError& e) {
      start_warnings_.push_back(QString::fromStdString(e.what()));
    }
  }
  MemoMessage->clear();
  Editor->clear();
  PanelBottom->ShowHeading(0);
  SyncRunButtons();
  ShowWorld();
  for (const QString& warning : start_warnings_) {
    MemoMessage->appendPlainText(warning);
  }
  GLSceneViewer1->setFocusPolicy(Qt::NoFocus);
  Editor->setFocus();
}

void TFormQZCar3D::GLCadencer1Progress() {
  simulator_->Tick();
  ShowWorld();
  SyncRunButtons();
}

void TFormQZCar3D::ShowWorld() {
  const Simulator& sim = *simulator_;
  PanelBottom->ShowSensors(sim.Sensors());
  PanelBottom->ShowLeds(sim.leds());
  const FloorCanvas& texture = sim.floor().texture();
  GLSceneViewer1->SetFloor(
      QImage(texture.bytes().data(), kFloorPixels, kFloorPixels,
             kFloorPixels * 3, QImage::Format_RGB888),
      sim.floor().texture_version());
  const Pose car = sim.world().BodyPose(CarPart::kCarBody);
  GLSceneViewer1->SetCar(CarPlacement{car.position.x, car.position.z,
                                      -car.direction.x, -car.direction.z});
}

void TFormQZCar3D::SyncRunButtons() {
  const RunButtons& b = simulator_->interpreter().buttons();
  ButtonRUN->setEnabled(b.run);
  ButtonPAUSE->setEnabled(b.pause);
  ButtonCONTINUE->setEnabled(b.resume);
  ButtonSTOP->setEnabled(b.stop);
}

std::vector<std::string> TFormQZCar3D::EditorLines() const {
  const QString text = Editor->toPlainText();
  std::vector<std::string> lines;
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split('\n')) {
    lines.push_back(ToProgramBytes(line));
  }
  return lines;
}

void TFormQZCar3D::ButtonRUNClick() {
  simulator_->interpreter().Run(EditorLines());
  SyncRunButtons();
}

void TFormQZCar3D::ButtonPAUSEClick() {
  simulator_->interpreter().Pause();
  SyncRunButtons();
}

void TFormQZCar3D::ButtonCONTINUEClick() {
  simulator_->interpreter().Resume();
  SyncRunButtons();
}

void TFormQZCar3D::ButtonSTOPClick() {
  simulator_->interpreter().Stop();
  SyncRunButtons();
}

void TFormQZCar3D::ButtonResetClick() {
  simulator_->ResetCar();
  ShowWorld();
}

void TFormQZCar3D::ButtonGNDClick() {
  const QString path = dialogs_->OpenFileName(this, "Floor picture",
                                              "Bitmap file (*.bmp)");
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  try {
    simulator_->LoadFloorPicture(path.toStdString());
  } catch (const PictureError& e) {
    ShowError(QString::fromStdString(e.what()));
  }
  ShowWorld();
}

void TFormQZCar3D::ButtonWLSClick() {
  const QString path =
      dialogs_->OpenFileName(this, "Wall file", "Wall file(*.wls)");
  if (!IsExistingFileWithExtension(path, ".wls")) return;
  try {
    simulator_->LoadArenaWalls(path.toStdString());
  } catch (const WallFileError& e) {
    ShowError(QString::fromStdString(e.what()));
  }
  std::vector<ViewWall> walls;
  for (const WallBox& box : simulator_->world().walls()) {
    walls.push_back({box, ToQColor(kWallColor)});
  }
  GLSceneViewer1->SetWalls(std::move(walls));
}

void TFormQZCar3D::ButtonCarBMPClick() {
  const QString path = dialogs_->OpenFileName(this, "Car picture",
                                              "Bitmap file (*.bmp)");
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  QImageReader reader(path);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    ShowError("cannot load the picture " + path + ": " + reader.errorString());
    return;
  }
  GLSceneViewer1->SetCarPicture(picture);
}

void TFormQZCar3D::ButtonDownLoadClick() {
  const QString text = Editor->toPlainText().replace('\n', "\r\n");
  download_form_->SetProgramText(text);
  download_form_->exec();
}

void TFormQZCar3D::CB_ZoomSelect(int index) {
  GLSceneViewer1->SetZoomFactor(ZoomFactorForItem(index));
}

void TFormQZCar3D::ShowError(const QString& message) {
  dialogs_->ShowError(this, message);
}

void TFormQZCar3D::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    simulator_->set_minimized(isMinimized());
  }
  QWidget::changeEvent(event);
}

void TFormQZCar3D::ClearMessages() { MemoMessage->clear(); }

void TFormQZCar3D::AddMessage(std::string_view line) {
  MemoMessage->appendPlainText(QString::fromUtf8(line.data(),
                                                 static_cast<qsizetype>(line.size())));
}

}  // namespace varnock
