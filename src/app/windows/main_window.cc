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
#include "sound/live_sound_port.h"
#include "sound/speech/speech_commands.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "walls/wall_records.h"
#include "windows/download_window.h"
#include "windows/program_document.h"
#include "windows/program_editor.h"
#include "windows/wall_editor_window.h"

namespace varnock {
namespace {

QColor ToQColor(const WallColor& c) {
  return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
}

}  // namespace

TFormQZCar3D::TFormQZCar3D(MainWindowOptions options)
    : program_folder_(options.program_folder), speech_enabled_(options.speech) {
  if (program_folder_.isEmpty()) {
    program_folder_ = QCoreApplication::applicationDirPath();
  }
  if (options.sound == nullptr) {
    // The WAV folder of VOICEX 300..393 stands beside floor.bmp.
    LiveSoundPort::Options sound_options;
    sound_options.program_folder = program_folder_.toStdString();
    auto live = std::make_unique<LiveSoundPort>(std::move(sound_options));
    // The melodies of PLAY let every note ring on until the tune ends.
    live->midi_gen().SetSustain(true);
    own_sound_ = std::move(live);
    options.sound = own_sound_.get();
  }
  if (options.dialogs == nullptr) {
    own_dialogs_ = std::make_unique<QtWindowDialogs>();
    options.dialogs = own_dialogs_.get();
  }
  sound_ = options.sound;
  dialogs_ = options.dialogs;
  simulator_ =
      std::make_unique<Simulator>(static_cast<MessageSink&>(*this), *sound_);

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
  Editor = new ProgramEditor(PanelEdit);
  document_ =
      new ProgramDocument(Editor, std::move(options.document_dialogs), this);
  connect(document_, &ProgramDocument::CaptionChanged, this,
          &QWidget::setWindowTitle);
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

  // The document's actions carry the keyboard shortcuts for the window.
  const std::pair<QPushButton*, QAction*> document_buttons[] = {
      {ButtonNew, document_->ActionFileNew},
      {ButtonOpen, document_->ActionFileOpen},
      {ButtonSave, document_->ActionFileSave},
      {ButtonSaveAs, document_->ActionFileSaveAs},
      {ButtonExit, document_->ActionFileExit}};
  for (const auto& [button, action] : document_buttons) {
    addAction(action);
    button->setToolTip(action->toolTip());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
  }
  connect(document_->ActionFileExit, &QAction::triggered, this,
          &QWidget::close);

  FormCreate();
  download_form_ = new TFormDownload(this);
  WallEditorOptions wall_options;
  wall_options.dialogs = options.wall_editor_dialogs;
  wall_options.program_folder = program_folder_;
  wall_editor_ = new TFormWallEditor(this, wall_options);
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
      {{&ButtonReset, "ButtonReset", "Reset", &TFormQZCar3D::ButtonResetClick,
        "Put the car back to the start", QKeySequence()}},
      {{&ButtonNew, "ButtonNew", "New", nullptr, "", QKeySequence()},
       {&ButtonOpen, "ButtonOpen", "Open", nullptr, "", QKeySequence()},
       {&ButtonSave, "ButtonSave", "Save", nullptr, "", QKeySequence()},
       {&ButtonSaveAs, "ButtonSaveAs", "SavAs", nullptr, "", QKeySequence()}},
      {{&ButtonDownLoad, "ButtonDownLoad", "DLoad",
        &TFormQZCar3D::ButtonDownLoadClick, "Download the program to the robot",
        QKeySequence()}},
      {{&ButtonExit, "ButtonExit", "Exit", nullptr, "", QKeySequence()}},
      {{&ButtonWLS, "ButtonWLS", "Wall", &TFormQZCar3D::ButtonWLSClick,
        "Load a wall file into the arena", QKeySequence()},
       {&ButtonWLSEdit, "ButtonWLSEdit", "WallEdit",
        &TFormQZCar3D::ButtonWLSEditClick, "Open the wall editor",
        QKeySequence()},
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
        connect(shortcut, &QShortcut::activated, button, [button] {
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
  document_->SetProgramFileName({});
  MemoMessage->clear();
  Editor->ClearAll();
  PanelBottom->ShowHeading(0);
  SyncRunButtons();
  ShowWorld();
  for (const QString& warning : start_warnings_) {
    MemoMessage->appendPlainText(warning);
  }
  GLSceneViewer1->setFocusPolicy(Qt::NoFocus);
  Editor->setFocus();
  // Last, so that the window works fully whatever the speech set-up does.
  if (speech_enabled_) SetUpSpeech();
}

void TFormQZCar3D::SetUpSpeech() {
  speech_ = new SpeechCommands({}, this);
  connect(
      speech_, &SpeechCommands::RecoCodeChanged, this,
      [this](int16_t code) { simulator_->interpreter().set_reco_code(code); });
  connect(speech_, &SpeechCommands::WarningChanged, this,
          [this](const QString& warning) {
            if (!warning.isEmpty()) MemoMessage->appendPlainText(warning);
          });
  if (!speech_->warning().isEmpty()) {
    MemoMessage->appendPlainText(speech_->warning());
  }
}

void TFormQZCar3D::GLCadencer1Progress() {
  simulator_->Tick();
  ShowWorld();
  SyncRunButtons();
  MarkRunningLine();
}

void TFormQZCar3D::MarkRunningLine() {
  const Interpreter& interpreter = simulator_->interpreter();
  const int row = interpreter.running() ? interpreter.current_row() : -1;
  if (row == marked_row_) return;
  marked_row_ = row;
  if (row < 0) {
    Editor->ClearRunningLine();
  } else {
    Editor->MarkRunningLine(row);
  }
}

void TFormQZCar3D::ShowWorld() {
  const Simulator& sim = *simulator_;
  PanelBottom->ShowSensors(sim.Sensors());
  PanelBottom->ShowLeds(sim.leds());
  const uint64_t version = sim.floor().texture_version();
  if (version != shown_floor_version_) {
    // The view keeps its own copy: the texture changes under it.
    const FloorCanvas& texture = sim.floor().texture();
    GLSceneViewer1->SetFloor(
        QImage(texture.bytes().data(), kFloorPixels, kFloorPixels,
               kFloorPixels * 3, QImage::Format_RGB888)
            .copy(),
        version);
    shown_floor_version_ = version;
  }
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

bool TFormQZCar3D::OpenProgramFile(const QString& path) {
  return document_->OpenFile(path);
}

void TFormQZCar3D::ButtonRUNClick() {
  simulator_->interpreter().Run(document_->Lines());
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
  const QString path =
      dialogs_->OpenFileName(this, "Floor picture", "Bitmap file (*.bmp)");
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
  std::vector<WallRecord> records;
  try {
    records = ReadWallRecords(path.toStdString());
  } catch (const WallFileError& e) {
    ShowError(QString::fromStdString(e.what()));
  }
  // A file that does not parse leaves the arena without walls.
  simulator_->SetArenaWalls(records);
  std::vector<ViewWall> walls;
  for (const WallBox& box : simulator_->world().walls()) {
    walls.push_back({box, ToQColor(kWallColor)});
  }
  GLSceneViewer1->SetWalls(std::move(walls));
}

void TFormQZCar3D::ButtonCarBMPClick() {
  const QString path =
      dialogs_->OpenFileName(this, "Car picture", "Bitmap file (*.bmp)");
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  QImageReader reader(path);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    ShowError("cannot load the picture " + path + ": " + reader.errorString());
    return;
  }
  GLSceneViewer1->SetCarPicture(picture);
  wall_editor_->SetCarPicture(picture);
}

void TFormQZCar3D::ButtonWLSEditClick() { wall_editor_->exec(); }

void TFormQZCar3D::ButtonDownLoadClick() {
  download_form_->SetProgramText(document_->TextForDownload());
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

void TFormQZCar3D::closeEvent(QCloseEvent* event) {
  if (document_->FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TFormQZCar3D::ClearMessages() { MemoMessage->clear(); }

void TFormQZCar3D::AddMessage(std::string_view line) {
  MemoMessage->appendPlainText(
      QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

}  // namespace varnock
