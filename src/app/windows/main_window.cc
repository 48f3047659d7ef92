/*
 * Builds the simulator's main window and keeps what it shows in step with the simulation. The
 * constructor makes the sound ports and the simulator first, then the widgets, then the run
 * control and its connections, and starts the frame clock at the very end. From then on each tick
 * lets the run control advance the program and copies the result into the arena view, indicators,
 * buttons and line mark. Commands act on the simulator or the run control and refresh the display
 * at once rather than waiting for the next tick. Problems are reported in the message pane or in
 * an error dialog, depending on the command.
 */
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
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "simulation/floor_picture.h"
#include "sound/car_sound_port.h"
#include "sound/speech/speech_commands.h"
#include "sound/switched_sound_port.h"
#include "walls/wall_error.h"
#include "walls/wall_geometry.h"
#include "walls/wall_records.h"
#include "windows/application_title.h"
#include "windows/background_sound_port.h"
#include "windows/breakpoints.h"
#include "windows/command_action.h"
#include "windows/diagnostics_marker.h"
#include "windows/download_window.h"
#include "windows/inspector_panel.h"
#include "windows/problems_panel.h"
#include "windows/program_document.h"
#include "windows/program_editor.h"
#include "windows/run_control.h"
#include "windows/run_tools.h"
#include "windows/settings.h"
#include "windows/view_camera.h"
#include "windows/speech_bar.h"
#include "windows/wall_editor_window.h"

namespace varnock {
namespace {

// The channels of a wall colour are fractions from 0 to 1, hence fromRgbF.
QColor ToQColor(const WallColor& c) {
  return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
}

// Columns of program text the editor shows at the window's first size.
constexpr int kEditorColumns = 46;
// The inspector's width, in pixels, when it is first shown.
constexpr int kInspectorWidth = 240;

}  // namespace

// The order of the steps follows the dependencies: ports before the simulator, splitters before
// the widgets in them, the editor before the document, and all of these before the run control.
MainWindow::MainWindow(MainWindowOptions options)
    : settings_(std::make_unique<Settings>(options.settings_file)),
      program_folder_(options.program_folder),
      examples_folder_(options.examples_folder),
      speech_enabled_(options.speech) {
  // Without a given folder, the start floor and the sounds are looked for beside the program
  // itself.
  if (program_folder_.isEmpty()) {
    program_folder_ = QCoreApplication::applicationDirPath();
  }
  // A port passed in by the caller is used as it is and stays the caller's; otherwise the window
  // makes and owns one. The dialogs below follow the same rule.
  if (options.sound == nullptr) {
    // The sound card opens while the window builds itself.
    own_sound_ = std::make_unique<BackgroundSoundPort>(
        [folder = program_folder_.toStdString()] {
          // The WAV folder of VOICEX 300..393 stands beside floor.bmp.
          CarSoundOptions sound_options;
          sound_options.program_folder = folder;
          return MakeCarSoundPort(std::move(sound_options));
        });
    options.sound = own_sound_.get();
  }
  if (options.dialogs == nullptr) {
    own_dialogs_ = std::make_unique<QtWindowDialogs>(settings_.get());
    options.dialogs = own_dialogs_.get();
  }
  sound_ = options.sound;
  dialogs_ = options.dialogs;
  // A second port that never opens the sound card. The switched port sits in front of both, so the
  // simulator keeps one port for its whole life while the sound behind it can change.
  CarSoundOptions ticked;
  ticked.sound_card = false;
  ticked.program_folder = program_folder_.toStdString();
  ticked_sound_ = MakeCarSoundPort(std::move(ticked));
  switched_sound_ =
      std::make_unique<SwitchedSoundPort>(*sound_, *ticked_sound_);
  // The window is the simulator's message sink, and AddMessage writes to message_pane_, which is
  // made further down. Nothing that may report a message can be asked of the simulator before
  // that.
  simulator_ = std::make_unique<Simulator>(static_cast<MessageSink&>(*this),
                                           *switched_sound_);

  setObjectName("FormQZCar3D");
  setFont(CourierFont(11));
  // Must come before the splitter sizes are worked out, since they are derived from width().
  resize(898, 616);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The file buttons are made before the document that owns their actions. The toolbar only notes
  // which button stands for which command, and the loop further down connects them.
  std::vector<std::pair<QPushButton*, FileCommand>> file_buttons;
  auto* top_row = new QHBoxLayout;
  top_row->addWidget(BuildToolbar(file_buttons), 1);
  layout->addLayout(top_row);

  auto* main_splitter = new QSplitter(Qt::Horizontal, this);
  main_splitter->setObjectName("PanelMain");
  main_splitter->setHandleWidth(5);
  main_splitter->setChildrenCollapsible(false);
  arena_view_ = new TopView(main_splitter);
  arena_view_->setObjectName("GLSceneViewer1");
  arena_view_->setMinimumWidth(128);
  view_camera_ = new ViewCamera(arena_view_, this);
  inspector_ = new InspectorPanel(main_splitter);
  inspector_->hide();
  auto* edit_splitter = new QSplitter(Qt::Vertical, main_splitter);
  edit_splitter->setObjectName("PanelEdit");
  edit_splitter->setHandleWidth(5);
  edit_splitter->setMinimumWidth(128);
  edit_splitter->setChildrenCollapsible(false);
  editor_ = new ProgramEditor(edit_splitter);
  if (!options.document_dialogs) {
    options.document_dialogs =
        std::make_unique<QtDocumentDialogs>(this, settings_.get());
  }
  document_ =
      new ProgramDocument(editor_, std::move(options.document_dialogs), this);
  // The desktop marks the title while the text has unsaved changes.
  connect(document_, &ProgramDocument::CaptionChanged, this,
          [this](const QString& caption) { setWindowTitle(caption + "[*]"); });
  // Works together with the "[*]" in the title: Qt shows the mark there only while the window
  // counts as modified.
  connect(editor_, &QsciScintilla::modificationChanged, this,
          &QWidget::setWindowModified);
  connect(document_, &ProgramDocument::FileOpened, this,
          &MainWindow::LoadPairedWalls);
  new ProblemsPanel(new DiagnosticsMarker(editor_, document_, this), editor_,
                    edit_splitter);
  message_pane_ = new QPlainTextEdit(edit_splitter);
  message_pane_->setObjectName("MemoMessage");
  message_pane_->setReadOnly(true);
  message_pane_->setLineWrapMode(QPlainTextEdit::NoWrap);
  message_pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  message_pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A program printing forever must not eat all memory.
  message_pane_->setMaximumBlockCount(100000);
  // Heights for the editor, the problems panel and the message pane, in the order they were added
  // to the splitter. Only the editor grows with the window.
  edit_splitter->setSizes({330, 70, 160});
  edit_splitter->setStretchFactor(0, 1);
  edit_splitter->setStretchFactor(1, 0);
  edit_splitter->setStretchFactor(2, 0);
  // The editor shows whole program lines; the arena view takes the rest and
  // gives the inspector its width when it is shown.
  const int editor_width = editor_->WidthForColumns(kEditorColumns);
  // The arena gets what the handle and the editor leave. At a width of 898 with a handle of 5, an
  // editor needing 400 pixels leaves 898 - 5 - 400 = 493.
  main_splitter->setSizes(
      {width() - main_splitter->handleWidth() - editor_width, kInspectorWidth,
       editor_width});
  main_splitter_ = main_splitter;
  edit_splitter_ = edit_splitter;
  // When the window is widened the arena takes all the gain, and the inspector and editor keep
  // their widths.
  main_splitter->setStretchFactor(0, 1);
  main_splitter->setStretchFactor(1, 0);
  main_splitter->setStretchFactor(2, 0);
  layout->addWidget(main_splitter, 1);

  indicator_panel_ = new IndicatorPanel(this);
  layout->addWidget(indicator_panel_);

  frame_clock_ = new FrameClock(this);
  auto* breakpoints = new Breakpoints(editor_, this);
  run_control_ = new RunControl(
      *simulator_,
      {editor_, breakpoints, switched_sound_.get(), frame_clock_, {}}, this);
  connect(run_control_, &RunControl::Message, message_pane_,
          &QPlainTextEdit::appendPlainText);
  // Runs before the new text is in place: the running program and its marked row belong to the old
  // text and would point at unrelated lines in the new one.
  connect(document_, &ProgramDocument::TextReplacing, this, [this] {
    run_control_->StopNow();
    SyncRunButtons();
    MarkRunningLine();
  });
  run_tools_ =
      new RunTools(run_control_, breakpoints, editor_, inspector_, this);
  connect(run_tools_, &RunTools::StepChosen, this, &MainWindow::Step);
  connect(run_tools_->inspect_action(), &QAction::toggled, this,
          &MainWindow::MakeRoomForInspector);
  top_row->addWidget(run_tools_);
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
  layout->setMenuBar(BuildMenuBar());

  StartUp();
  download_window_ = new DownloadWindow(this, settings_.get());
  WallEditorOptions wall_options;
  wall_options.dialogs = options.wall_editor_dialogs;
  wall_options.program_folder = program_folder_;
  wall_editor_ = new WallEditorWindow(this, wall_options);
  RestoreSettings();
  // Last, so that the first tick finds every widget it touches. Without the option no frames run
  // until the clock is started some other way.
  if (options.start_clock) frame_clock_->Start();
}

// The simulator goes with the window's members, whereas the clock, as a child object, is deleted
// only later by the QWidget base. Stopping it first keeps a tick from reaching a simulator that is
// gone.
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
    // In each row exactly one of command and file_command is set. Only the run commands have keys
    // and a member, which receives the button so that SyncRunButtons can enable it later.
    const char* name;
    const char* caption;
    void (MainWindow::*command)();
    std::optional<FileCommand> file_command;
    const char* tip;
    // The keyboard shortcut of the run commands, in portable text.
    const char* keys;
    QPushButton** member;
  };
  const std::vector<std::vector<Item>> groups = {
      {{"ButtonRUN",
        "Run",
        &MainWindow::Run,
        {},
        "Run the program",
        "F5",
        &run_button_},
       {"ButtonPAUSE",
        "Pause",
        &MainWindow::Pause,
        {},
        "Pause the run",
        "F6",
        &pause_button_},
       {"ButtonCONTINUE",
        "Resume",
        &MainWindow::Resume,
        {},
        "Resume the paused run",
        "F7",
        &resume_button_},
       {"ButtonSTOP",
        "Stop",
        &MainWindow::Stop,
        {},
        "Stop the run",
        "Shift+F5",
        &stop_button_}},
      {{"ButtonGND",
        "BG",
        &MainWindow::ChooseFloorPicture,
        {},
        "Load a floor picture",
        nullptr,
        nullptr}},
      {{"ButtonReset",
        "Reset",
        &MainWindow::ResetCar,
        {},
        "Put the car back to the start",
        nullptr,
        nullptr}},
      {{"ButtonNew", "New", nullptr, FileCommand::kNew, "", nullptr, nullptr},
       {"ButtonOpen", "Open", nullptr, FileCommand::kOpen, "", nullptr,
        nullptr},
       {"ButtonSave", "Save", nullptr, FileCommand::kSave, "", nullptr,
        nullptr},
       {"ButtonSaveAs", "SavAs", nullptr, FileCommand::kSaveAs, "", nullptr,
        nullptr}},
      {{"ButtonDownLoad",
        "DLoad",
        &MainWindow::ShowDownloadWindow,
        {},
        "Download the program to the robot",
        nullptr,
        nullptr}},
      {{"ButtonExit", "Exit", nullptr, FileCommand::kExit, "", nullptr,
        nullptr}},
      {{"ButtonWLS",
        "Wall",
        &MainWindow::ChooseWallFile,
        {},
        "Load a wall file into the arena",
        nullptr,
        nullptr},
       {"ButtonWLSEdit",
        "WallEdit",
        &MainWindow::ShowWallEditor,
        {},
        "Open the wall editor",
        nullptr,
        nullptr},
       {"ButtonCarBMP",
        "Car",
        &MainWindow::ChooseCarPicture,
        {},
        "Load a picture for the car",
        nullptr,
        nullptr}}};

  for (std::size_t g = 0; g < groups.size(); ++g) {
    // The gap between groups is 9 pixels in all: the layout already puts 1 between items, so 9 - 1
    // = 8 are added. The first group has nothing before it to be set apart from.
    if (g > 0) row->addSpacing(9 - row->spacing());
    for (const Item& item : groups[g]) {
      auto* button = new QPushButton(item.caption, bar);
      button->setObjectName(item.name);
      // The caption is a plain char pointer, so it is wrapped to compare the text and not the
      // address. This one word is too long for a square button.
      button->setFixedSize(std::string_view(item.caption) == "WallEdit"
                               ? QSize(70, 46)
                               : QSize(46, 46));
      // A click must not take the keyboard away from the program text.
      button->setFocusPolicy(Qt::NoFocus);
      button->setToolTip(item.tip);
      if (item.command != nullptr) {
        connect(button, &QPushButton::clicked, this, item.command);
      }
      if (item.keys != nullptr) {
        // The run commands' keys and menu entries act through the button,
        // which is enabled only when its command may run.
        const QByteArray name = QByteArray("Action") + item.caption;
        // The object name is built from the caption, as in "ActionRun". The window is the action's
        // parent, and triggering it clicks the button, which does nothing while the button is
        // disabled.
        QAction* action = NewCommandAction(name.constData(), item.caption,
                                           item.keys, item.tip, this);
        button->setToolTip(action->toolTip());
        connect(action, &QAction::triggered, button, &QPushButton::click);
        // SyncRunButtons pairs these with the run states by position, so the table must keep the
        // order Run, Pause, Resume, Stop.
        run_actions_.push_back(action);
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

// Puts the window into its starting state: start floor, empty document, empty messages. It needs
// the run buttons, the editor and the indicators, so it is called after they are all made.
void MainWindow::StartUp() {
  setWindowTitle(kApplicationTitle);
  const QString floor = QDir(program_folder_).filePath(kStartFloorFile);
  // A missing floor picture is no error; the simulator simply keeps the floor it has.
  if (QFileInfo(floor).isFile()) {
    try {
      simulator_->LoadFloorPicture(floor.toStdString());
    } catch (const PictureError& e) {
      // Kept for later because the message pane is cleared a few lines below, which would wipe the
      // warning out before it could be read.
      start_warnings_.push_back(QString::fromStdString(e.what()));
    }
  }
  document_->SetProgramFileName({});
  message_pane_->clear();
  editor_->ClearAll();
  indicator_panel_->ShowHeading(0);
  SyncRunButtons();
  ShowWorld();
  // Only now, after the clearing above, do the collected warnings reach the pane.
  for (const QString& warning : start_warnings_) {
    message_pane_->appendPlainText(warning);
  }
  arena_view_->setFocusPolicy(Qt::NoFocus);
  editor_->setFocus();
  // Last, so that the window works fully whatever the speech set-up does,
  // and after the first frame: loading the recogniser keeps a processor
  // busy for a while, which the window's start need not share.
  if (speech_enabled_) {
    // Painted comes with every frame, so the connection has to end after its first use; otherwise
    // each frame would create another recogniser and another bar. Queued, it runs after the
    // painting is over. The cast is needed because combining the two flags yields no
    // ConnectionType.
    connect(
        arena_view_, &TopView::Painted, this, &MainWindow::SetUpSpeech,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
  }
}

// Runs at most once per window, from the first painted frame, and adds its bar at the bottom of
// the finished layout.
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
  // A warning raised while the object was being constructed came before the connection above and
  // would be lost, so it is read directly.
  if (!speech_->warning().isEmpty()) {
    message_pane_->appendPlainText(speech_->warning());
  }
}

// The program advances first, so that the picture, the buttons and the line mark all show the
// state after this frame and not the one before.
void MainWindow::Tick() {
  run_control_->Frame();
  ShowWorld();
  SyncRunButtons();
  MarkRunningLine();
}

// Called on every tick, so it touches the editor only when the row has changed. A negative row
// means that no line is to be marked.
void MainWindow::MarkRunningLine() {
  const int row = run_control_->MarkedLine();
  // The editor forgets the mark itself when its text is replaced.
  if (row == editor_->RunningLine()) return;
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
  // Copying the whole floor on each tick would be costly, so the version number decides: the
  // texture is handed over only if it differs from the one shown last.
  const uint64_t version = sim.floor().texture_version();
  if (version != shown_floor_version_) {
    // The view keeps its own copy: the texture changes under it.
    const FloorCanvas& texture = sim.floor().texture();
    // This QImage only wraps the canvas's bytes; copy() gives the view pixels of its own. The row
    // length is passed explicitly, 3 bytes per RGB pixel with no padding, because QImage would
    // otherwise assume rows padded to 4 bytes.
    arena_view_->SetFloor(
        QImage(texture.bytes().data(), kFloorPixels, kFloorPixels,
               kFloorPixels * 3, QImage::Format_RGB888)
            .copy(),
        version);
    shown_floor_version_ = version;
  }
  const Pose car = sim.world().BodyPose(CarPart::kCarBody);
  // The view looks down on the x-z plane, so the height y is dropped. The heading is the body's
  // direction reversed: a direction of x 0.6 and z 0.8 is passed as -0.6 and -0.8.
  arena_view_->SetCar(CarPlacement{car.position.x, car.position.z,
                                   -car.direction.x, -car.direction.z});
  // A hidden inspector is not filled; it catches up on the first refresh after it is shown.
  if (inspector_->isVisible()) inspector_->Show(sim);
}

// Reacts to the inspector being switched on or off. It first divides the splitter so that the
// inspector has its width, then enlarges the window as far as the screen allows, so that the arena
// loses less.
void MainWindow::MakeRoomForInspector(bool shown) {
  QList<int> sizes = main_splitter_->sizes();
  // With sizes 500, 0 and 393 the arena drops to 500 + 0 - 240 = 260 and the inspector gets 240.
  // An arena of 300 would be left with 60, so it is held at its minimum width of 128 instead.
  if (shown && sizes.size() == 3 && sizes[1] < kInspectorWidth) {
    // A split kept while the inspector was hidden gives it no width: it
    // takes its width from the arena.
    sizes[0] = std::max(sizes[0] + sizes[1] - kInspectorWidth,
                        arena_view_->minimumWidth());
    sizes[1] = kInspectorWidth;
    main_splitter_->setSizes(sizes);
  }
  // A window that fills the screen cannot grow, so only the split changes.
  if (isMaximized() || isFullScreen()) {
    grown_for_inspector_ = {};
    return;
  }
  const QScreen* shown_on = screen();
  if (shown && shown_on != nullptr) {
    const QRect room = shown_on->availableGeometry();
    // Tall enough to show every row without scrolling, with room for the
    // running statement and the pen's row to wrap onto a second line.
    const QWidget* rows = inspector_->widget();
    const int rows_width = kInspectorWidth - 2 * inspector_->frameWidth();
    // The rows wrap, so their height depends on their width: it is asked for at the inspector's
    // width less its frame on both sides. The frame's own height and one spare text line are
    // added.
    const int wanted =
        (rows->hasHeightForWidth() ? rows->heightForWidth(rows_width)
                                   : rows->sizeHint().height()) +
        2 * inspector_->frameWidth() + inspector_->fontMetrics().lineSpacing();
    // The width grows by what is free on the screen, at most 240: a frame of 1800 on a screen 1920
    // wide gains 120, and one wider than the screen gains nothing. The height grows only by what
    // the splitter lacks.
    grown_for_inspector_ = QSize(
        std::clamp(room.width() - frameGeometry().width(), 0, kInspectorWidth),
        std::clamp(wanted - main_splitter_->height(), 0,
                   room.height() - frameGeometry().height()));
    resize(size() + grown_for_inspector_);
    // Stay on the screen: a window near its right or bottom edge moves.
    const QPoint over(std::max(frameGeometry().right() - room.right(), 0),
                      std::max(frameGeometry().bottom() - room.bottom(), 0));
    // If the right edge lies 30 pixels beyond the screen, the window moves 30 to the left. An edge
    // that is within the screen contributes 0, so it never causes a move.
    if (!over.isNull()) move(pos() - over);
  } else if (!shown && !grown_for_inspector_.isNull()) {
    resize(size() - grown_for_inspector_);
    grown_for_inspector_ = {};
  }
}

// The interpreter alone decides which commands are possible; buttons, menu actions and run tools
// merely copy its answer. It has to be called after anything that may change the run.
void MainWindow::SyncRunButtons() {
  const RunButtons& b = simulator_->interpreter().buttons();
  run_button_->setEnabled(b.run);
  pause_button_->setEnabled(b.pause);
  resume_button_->setEnabled(b.resume);
  stop_button_->setEnabled(b.stop);
  // Greyed in the menu as on the tool bar.
  const bool enabled[] = {b.run, b.pause, b.resume, b.stop};
  // The array and run_actions_ are matched by index, so a fifth run action would read past the end
  // of the array.
  for (std::size_t i = 0; i < run_actions_.size(); ++i) {
    if (run_actions_[i]->isEnabled() != enabled[i]) {
      run_actions_[i]->setEnabled(enabled[i]);
    }
  }
  // The check allows a call while the constructor has not yet made the run tools.
  if (run_tools_ != nullptr) run_tools_->Sync();
}

// The reason for a failure goes to the message pane, not into a dialog, and the caller learns of
// it through the result.
bool MainWindow::OpenProgramFile(const QString& path) {
  QString reason;
  if (document_->OpenFile(path, &reason)) return true;
  message_pane_->appendPlainText(reason);
  return false;
}

// The lines are handed over as they are now. The buttons and the mark are refreshed at once, so
// they are right even before the next tick.
void MainWindow::Run() {
  run_control_->Start(document_->Lines());
  SyncRunButtons();
  MarkRunningLine();
}

void MainWindow::Pause() {
  run_control_->Pause();
  SyncRunButtons();
  MarkRunningLine();
}

// The line mark is left alone here; the next tick brings it up to date.
void MainWindow::Resume() {
  run_control_->Resume();
  SyncRunButtons();
}

// Like Run it passes the current text, because a step may be what starts the program.
void MainWindow::Step() {
  run_control_->Step(document_->Lines());
  SyncRunButtons();
  MarkRunningLine();
}

void MainWindow::Stop() {
  simulator_->interpreter().Stop();
  SyncRunButtons();
}

// Redraws straight away, so the car is seen at its start even if no tick follows.
void MainWindow::ResetCar() {
  simulator_->ResetCar();
  ShowWorld();
}

void MainWindow::ChooseFloorPicture() {
  const QString path =
      dialogs_->OpenFileName(this, "Floor picture", "Bitmap file (*.bmp)");
  // A cancelled dialog gives an empty path, which is no existing file, so it ends here without a
  // message.
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  try {
    simulator_->LoadFloorPicture(path.toStdString());
  } catch (const PictureError& e) {
    ShowError(QString::fromStdString(e.what()));
  }
  // Called after a failure as well; the floor is copied again only if its version has changed.
  ShowWorld();
}

void MainWindow::ChooseWallFile() {
  const QString path =
      dialogs_->OpenFileName(this, "Wall file", "Wall file(*.wls)");
  if (!IsExistingFileWithExtension(path, ".wls")) return;
  OpenWallFile(path);
}

void MainWindow::OpenWallFile(const QString& path) {
  const QString reason = PutWallFileInArena(path);
  if (!reason.isEmpty()) ShowError(reason);
}

// Returns an empty string on success and otherwise the reason, leaving it to the caller how to
// report it. When reading throws, records is never assigned and stays empty, which is what clears
// the arena below.
QString MainWindow::PutWallFileInArena(const QString& path) {
  std::vector<WallRecord> records;
  QString reason;
  try {
    records = ReadWallRecords(path.toStdString());
  } catch (const WallFileError& e) {
    reason = QString::fromStdString(e.what());
  }
  // A file that does not parse leaves the arena without walls.
  simulator_->SetArenaWalls(records);
  ShowArenaWalls();
  return reason;
}

// The walls are read back from the world and not from the file's records, so the view shows
// exactly what the car can run into. The camera is told afterwards, once the view has the new
// walls.
void MainWindow::ShowArenaWalls() {
  std::vector<ViewWall> walls;
  for (const WallBox& box : simulator_->world().walls()) {
    walls.push_back({box, ToQColor(kWallColor)});
  }
  arena_view_->SetWalls(std::move(walls));
  view_camera_->ShowNewWalls();
}

void MainWindow::ChooseCarPicture() {
  const QString path =
      dialogs_->OpenFileName(this, "Car picture", "Bitmap file (*.bmp)");
  if (!IsExistingFileWithExtension(path, ".bmp")) return;
  // The reader is kept, instead of loading straight into a QImage, because it can say why a
  // picture failed. The old picture stays in use then.
  QImageReader reader(path);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    ShowError("cannot load the picture " + path + ": " + reader.errorString());
    return;
  }
  arena_view_->SetCarPicture(picture);
  // The wall editor has a view of its own and must be given the picture too, or the two would show
  // different cars.
  wall_editor_->SetCarPicture(picture);
}

void MainWindow::ShowWallEditor() { wall_editor_->exec(); }

// The text is set on every opening, so the window works with the program as it is now, not as it
// was at the last download. exec() returns only when the window is closed.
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

// Other changes of state, such as maximising, pass through here as well and simply report that the
// window is not minimised. The event still goes on to QWidget.
void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    simulator_->set_minimized(isMinimized());
  }
  QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The document has the say, since it may hold unsaved text. If it refuses, the event is ignored,
  // the window stays open and no settings are written.
  if (document_->MayClose()) {
    SaveSettings();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::ClearMessages() { message_pane_->clear(); }

// A string_view need not end in a null character, so its length is passed along. The bytes are
// read as UTF-8.
void MainWindow::AddMessage(std::string_view line) {
  message_pane_->appendPlainText(
      QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

}  // namespace varnock
