#include "windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <optional>

#include "simulation/floor_picture.h"
#include "sound/car_sound_port.h"
#include "sound/speech/speech_commands.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "walls/wall_records.h"
#include "windows/application_title.h"
#include "windows/download_window.h"
#include "windows/program_document.h"
#include "windows/program_editor.h"
#include "windows/speech_bar.h"
#include "windows/wall_editor_window.h"

namespace varnock {
namespace {

QColor ToQColor(const WallColor& c) {
  return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : program_folder_(options.program_folder), speech_enabled_(options.speech) {
  if (program_folder_.isEmpty()) {
    program_folder_ = QCoreApplication::applicationDirPath();
  }
  if (options.sound == nullptr) {
    // The WAV folder of VOICEX 300..393 stands beside floor.bmp.
    CarSoundOptions sound_options;
    sound_options.program_folder = program_folder_.toStdString();
    own_sound_ = MakeCarSoundPort(std::move(sound_options));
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
  std::vector<std::pair<QPushButton*, FileCommand>> file_buttons;
  layout->addWidget(BuildToolbar(file_buttons));

  auto* main_splitter = new QSplitter(Qt::Horizontal, this);
  main_splitter->setObjectName("PanelMain");
  main_splitter->setHandleWidth(5);
  main_splitter->setChildrenCollapsible(false);
  arena_view_ = new TopView(main_splitter);
  arena_view_->setObjectName("GLSceneViewer1");
  arena_view_->setMinimumWidth(128);
  auto* edit_splitter = new QSplitter(Qt::Vertical, main_splitter);
  edit_splitter->setObjectName("PanelEdit");
  edit_splitter->setHandleWidth(5);
  edit_splitter->setMinimumWidth(128);
  edit_splitter->setChildrenCollapsible(false);
  editor_ = new ProgramEditor(edit_splitter);
  document_ =
      new ProgramDocument(editor_, std::move(options.document_dialogs), this);
  connect(document_, &ProgramDocument::CaptionChanged, this,
          &QWidget::setWindowTitle);
  message_pane_ = new QPlainTextEdit(edit_splitter);
  message_pane_->setObjectName("MemoMessage");
  message_pane_->setReadOnly(true);
  message_pane_->setLineWrapMode(QPlainTextEdit::NoWrap);
  message_pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  message_pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A program printing forever must not eat all memory.
  message_pane_->setMaximumBlockCount(100000);
  edit_splitter->setSizes({400, 160});
  edit_splitter->setStretchFactor(0, 1);
  edit_splitter->setStretchFactor(1, 0);
  main_splitter->setSizes({690, 203});
  main_splitter->setStretchFactor(0, 1);
  main_splitter->setStretchFactor(1, 0);
  layout->addWidget(main_splitter, 1);

  indicator_panel_ = new IndicatorPanel(this);
  layout->addWidget(indicator_panel_);

  frame_clock_ = new FrameClock(this);
  connect(frame_clock_, &FrameClock::Tick, this, &MainWindow::Tick);
  connect(arena_view_, &TopView::Painted, frame_clock_,
          &FrameClock::CountFrame);
  connect(arena_view_, &TopView::Painted, this, &MainWindow::FrameDrawn);
  connect(indicator_panel_, &IndicatorPanel::ZoomItemChosen, this,
          &MainWindow::SelectZoom);

  // The document's actions carry the keyboard shortcuts for the window.
  for (const auto& [button, command] : file_buttons) {
    QAction* action = document_->action(command);
    addAction(action);
    button->setToolTip(action->toolTip());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
  }
  connect(document_->action(FileCommand::kExit), &QAction::triggered, this,
          &QWidget::close);

  StartUp();
  download_window_ = new DownloadWindow(this);
  WallEditorOptions wall_options;
  wall_options.dialogs = options.wall_editor_dialogs;
  wall_options.program_folder = program_folder_;
  wall_editor_ = new WallEditorWindow(this, wall_options);
  if (options.start_clock) frame_clock_->Start();
}

MainWindow::~MainWindow() { frame_clock_->Stop(); }

QWidget* MainWindow::BuildToolbar(
    std::vector<std::pair<QPushButton*, FileCommand>>& file_buttons) {
  auto* bar = new QWidget(this);
  bar->setObjectName("PanelTop");
  bar->setFixedHeight(50);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);

  // A button runs either a command of the window or one of the document.
  struct Item {
    const char* name;
    const char* caption;
    void (MainWindow::*command)();
    std::optional<FileCommand> file_command;
    const char* tip;
    QKeySequence key;
    QPushButton** member;
  };
  const std::vector<std::vector<Item>> groups = {
      {{"ButtonRUN",
        "Run",
        &MainWindow::Run,
        {},
        "Run the program",
        QKeySequence(Qt::Key_F5),
        &run_button_},
       {"ButtonPAUSE",
        "Pause",
        &MainWindow::Pause,
        {},
        "Pause the run",
        QKeySequence(Qt::Key_F6),
        &pause_button_},
       {"ButtonCONTINUE",
        "Resume",
        &MainWindow::Resume,
        {},
        "Resume the paused run",
        QKeySequence(Qt::Key_F7),
        &resume_button_},
       {"ButtonSTOP",
        "Stop",
        &MainWindow::Stop,
        {},
        "Stop the run",
        QKeySequence(Qt::SHIFT | Qt::Key_F5),
        &stop_button_}},
      {{"ButtonGND",
        "BG",
        &MainWindow::ChooseFloorPicture,
        {},
        "Load a floor picture",
        QKeySequence(),
        nullptr}},
      {{"ButtonReset",
        "Reset",
        &MainWindow::ResetCar,
        {},
        "Put the car back to the start",
        QKeySequence(),
        nullptr}},
      {{"ButtonNew", "New", nullptr, FileCommand::kNew, "", QKeySequence(),
        nullptr},
       {"ButtonOpen", "Open", nullptr, FileCommand::kOpen, "", QKeySequence(),
        nullptr},
       {"ButtonSave", "Save", nullptr, FileCommand::kSave, "", QKeySequence(),
        nullptr},
       {"ButtonSaveAs", "SavAs", nullptr, FileCommand::kSaveAs, "",
        QKeySequence(), nullptr}},
      {{"ButtonDownLoad",
        "DLoad",
        &MainWindow::ShowDownloadWindow,
        {},
        "Download the program to the robot",
        QKeySequence(),
        nullptr}},
      {{"ButtonExit", "Exit", nullptr, FileCommand::kExit, "", QKeySequence(),
        nullptr}},
      {{"ButtonWLS",
        "Wall",
        &MainWindow::ChooseWallFile,
        {},
        "Load a wall file into the arena",
        QKeySequence(),
        nullptr},
       {"ButtonWLSEdit",
        "WallEdit",
        &MainWindow::ShowWallEditor,
        {},
        "Open the wall editor",
        QKeySequence(),
        nullptr},
       {"ButtonCarBMP",
        "Car",
        &MainWindow::ChooseCarPicture,
        {},
        "Load a picture for the car",
        QKeySequence(),
        nullptr}}};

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
      if (item.command != nullptr) {
        connect(button, &QPushButton::clicked, this, item.command);
      }
      if (item.file_command) {
        file_buttons.emplace_back(button, *item.file_command);
      }
      if (item.member != nullptr) *item.member = button;
      row->addWidget(button);
    }
  }
  row->addStretch(1);
  return bar;
}

void MainWindow::StartUp() {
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
  message_pane_->clear();
  editor_->ClearAll();
  indicator_panel_->ShowHeading(0);
  SyncRunButtons();
  ShowWorld();
  for (const QString& warning : start_warnings_) {
    message_pane_->appendPlainText(warning);
  }
  arena_view_->setFocusPolicy(Qt::NoFocus);
  editor_->setFocus();
  // Last, so that the window works fully whatever the speech set-up does.
  if (speech_enabled_) SetUpSpeech();
}

void MainWindow::SetUpSpeech() {
  SpeechOptions options;
  options.microphone_id = SpeechBar::SavedMicrophone();
  speech_ = new SpeechCommands(std::move(options), this);
  layout()->addWidget(
      new SpeechBar(speech_, SpeechCommands::AudioInputs(), this));
  connect(
      speech_, &SpeechCommands::RecoCodeChanged, this,
      [this](int16_t code) { simulator_->interpreter().set_reco_code(code); });
  connect(speech_, &SpeechCommands::WarningChanged, this,
          [this](const QString& warning) {
            if (!warning.isEmpty()) message_pane_->appendPlainText(warning);
          });
  if (!speech_->warning().isEmpty()) {
    message_pane_->appendPlainText(speech_->warning());
  }
}

void MainWindow::Tick() {
  simulator_->Tick();
  ShowWorld();
  SyncRunButtons();
  MarkRunningLine();
}

void MainWindow::MarkRunningLine() {
  const Interpreter& interpreter = simulator_->interpreter();
  const int row = interpreter.running() ? interpreter.current_row() : -1;
  if (row == marked_row_) return;
  marked_row_ = row;
  if (row < 0) {
    editor_->ClearRunningLine();
  } else {
    editor_->MarkRunningLine(row);
  }
}

void MainWindow::ShowWorld() {
  const Simulator& sim = *simulator_;
  indicator_panel_->ShowSensors(sim.Sensors());
  indicator_panel_->ShowLeds(sim.leds());
  const uint64_t version = sim.floor().texture_version();
  if (version != shown_floor_version_) {
    // The view keeps its own copy: the texture changes under it.
    const FloorCanvas& texture = sim.floor().texture();
    arena_view_->SetFloor(
        QImage(texture.bytes().data(), kFloorPixels, kFloorPixels,
               kFloorPixels * 3, QImage::Format_RGB888)
            .copy(),
        version);
    shown_floor_version_ = version;
  }
  const Pose car = sim.world().BodyPose(CarPart::kCarBody);
  arena_view_->SetCar(CarPlacement{car.position.x, car.position.z,
                                   -car.direction.x, -car.direction.z});
}

void MainWindow::SyncRunButtons() {
  const RunButtons& b = simulator_->interpreter().buttons();
  run_button_->setEnabled(b.run);
  pause_button_->setEnabled(b.pause);
  resume_button_->setEnabled(b.resume);
  stop_button_->setEnabled(b.stop);
}

bool MainWindow::OpenProgramFile(const QString& path) {
  return document_->OpenFile(path);
}

void MainWindow::Run() {
  simulator_->interpreter().Run(document_->Lines());
  SyncRunButtons();
}

void MainWindow::Pause() {
  simulator_->interpreter().Pause();
  SyncRunButtons();
}

void MainWindow::Resume() {
  simulator_->interpreter().Resume();
  SyncRunButtons();
}

void MainWindow::Stop() {
  simulator_->interpreter().Stop();
  SyncRunButtons();
}

void MainWindow::ResetCar() {
  simulator_->ResetCar();
  ShowWorld();
}

void MainWindow::ChooseFloorPicture() {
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

void MainWindow::ChooseWallFile() {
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
  arena_view_->SetWalls(std::move(walls));
}

void MainWindow::ChooseCarPicture() {
  const QString path =
      dialogs_->OpenFileName(this, "Car picture", "Bitmap file (*.bmp)");
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  QImageReader reader(path);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    ShowError("cannot load the picture " + path + ": " + reader.errorString());
    return;
  }
  arena_view_->SetCarPicture(picture);
  wall_editor_->SetCarPicture(picture);
}

void MainWindow::ShowWallEditor() { wall_editor_->exec(); }

void MainWindow::ShowDownloadWindow() {
  download_window_->SetProgramText(document_->TextForDownload());
  download_window_->exec();
}

void MainWindow::SelectZoom(int item) {
  arena_view_->SetZoomFactor(ZoomFactorForItem(item));
}

void MainWindow::ShowError(const QString& message) {
  dialogs_->ShowError(this, message);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    simulator_->set_minimized(isMinimized());
  }
  QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (document_->MayClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::ClearMessages() { message_pane_->clear(); }

void MainWindow::AddMessage(std::string_view line) {
  message_pane_->appendPlainText(
      QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

}  // namespace varnock
