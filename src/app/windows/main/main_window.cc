#include "windows/main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "sound/speech/speech_commands.h"
#include "sound/switched_sound_port.h"
#include "windows/common/application_title.h"
#include "windows/arena/arena.h"
#include "windows/editor/breakpoints.h"
#include "windows/common/command_action.h"
#include "windows/editor/diagnostics_marker.h"
#include "windows/download/download_window.h"
#include "windows/common/fonts.h"
#include "windows/run/frame_clock.h"
#include "windows/arena/indicator_panel.h"
#include "windows/run/inspector_panel.h"
#include "windows/editor/problems_panel.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"
#include "windows/run/run_control.h"
#include "windows/run/run_tools.h"
#include "windows/common/settings.h"
#include "windows/speech/speech_bar.h"
#include "windows/task/task_panel.h"
#include "windows/task/task_session.h"
#include "windows/main/tool_bar.h"
#include "windows/arena/view_camera.h"
#include "windows/wall_editor/wall_editor_window.h"
#include "windows/run/window_sound.h"

namespace varnock {
namespace {

// Columns of program text the editor shows at the window's first size.
constexpr int kEditorColumns = 46;
// A docked panel's width, in pixels, when it is first shown.
constexpr int kPanelWidth = 240;

QString ProgramFolder(const QString& given) {
  return given.isEmpty() ? QCoreApplication::applicationDirPath() : given;
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : settings_(std::make_unique<Settings>(options.settings_file)),
      program_folder_(ProgramFolder(options.program_folder)),
      examples_folder_(options.examples_folder),
      speech_enabled_(options.speech),
      grader_(options.grader.isEmpty() ? QCoreApplication::applicationFilePath()
                                       : options.grader),
      sound_(std::make_unique<WindowSound>(options.sound, program_folder_)),
      dialogs_(options.dialogs) {
  if (dialogs_ == nullptr) {
    own_dialogs_ = std::make_unique<QtDialogs>(settings_.get());
    dialogs_ = own_dialogs_.get();
  }
  simulator_ = std::make_unique<Simulator>(static_cast<MessageSink&>(*this),
                                           sound_->port());
  setObjectName("FormQZCar3D");
  setFont(CourierFont(11));
  resize(898, 616);

  QSplitter* panes = BuildPanes();
  indicator_panel_ = new IndicatorPanel(this);
  BuildRunControl(std::move(options.run_clock));
  DockPanel(inspector_, run_tools_->inspect_action());
  BuildTasks();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* top_row = new QHBoxLayout;
  top_row->addWidget(BuildToolBar(), 1);
  top_row->addWidget(run_tools_);
  layout->addLayout(top_row);
  layout->addWidget(panes, 1);
  layout->addWidget(indicator_panel_);
  layout->setMenuBar(BuildMenuBar());
  ConnectParts();

  StartUp();
  // The wall editor answers to the dialogs of a test; on screen it has its
  // own, which keep no folder.
  BuildDialogs(own_dialogs_ ? nullptr : dialogs_);
  RestoreSettings();
  frame_clock_->WakeOnInput();
  if (options.start_clock) frame_clock_->Start();
}

MainWindow::~MainWindow() {
  frame_clock_->Stop();
  // The task's watch lets go of the simulator, which goes before the
  // window's children do.
  run_control_->set_run_watcher(nullptr);
  delete task_session_;
}

ViewCamera& MainWindow::view_camera() { return arena_->camera(); }

QSplitter* MainWindow::BuildPanes() {
  main_splitter_ = new QSplitter(Qt::Horizontal, this);
  main_splitter_->setObjectName("PanelMain");
  main_splitter_->setHandleWidth(5);
  main_splitter_->setChildrenCollapsible(false);
  arena_ = new Arena(*simulator_, *dialogs_, main_splitter_);
  inspector_ = new InspectorPanel(this);
  BuildEditColumn(main_splitter_);
  return main_splitter_;
}

QWidget* MainWindow::BuildEditColumn(QSplitter* parent) {
  edit_splitter_ = new QSplitter(Qt::Vertical, parent);
  edit_splitter_->setObjectName("PanelEdit");
  edit_splitter_->setHandleWidth(5);
  edit_splitter_->setMinimumWidth(128);
  edit_splitter_->setChildrenCollapsible(false);
  editor_ = new ProgramEditor(edit_splitter_);
  document_ = new ProgramDocument(editor_, dialogs_, this);
  new ProblemsPanel(new DiagnosticsMarker(editor_, document_, this), editor_,
                    edit_splitter_);
  message_pane_ = new QPlainTextEdit(edit_splitter_);
  message_pane_->setObjectName("MemoMessage");
  message_pane_->setReadOnly(true);
  // A message is read where it stands, whole, at any width of the pane.
  message_pane_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  message_pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  message_pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A program printing forever must not eat all memory.
  message_pane_->setMaximumBlockCount(100000);
  // The problems list shows about five rows at first.
  edit_splitter_->setSizes({280, 120, 160});
  edit_splitter_->setStretchFactor(0, 1);
  edit_splitter_->setStretchFactor(1, 0);
  edit_splitter_->setStretchFactor(2, 0);
  return edit_splitter_;
}

void MainWindow::BuildRunControl(RunPacer::Clock clock) {
  frame_clock_ = new FrameClock(this);
  auto* breakpoints = new Breakpoints(editor_, this);
  connect(breakpoints, &Breakpoints::Message, this, &MainWindow::Say);
  RunControlParts parts;
  parts.document = document_;
  parts.editor = editor_;
  parts.breakpoints = breakpoints;
  parts.sound = &sound_->port();
  parts.frame_clock = frame_clock_;
  parts.clock = std::move(clock);
  run_control_ = new RunControl(*simulator_, std::move(parts), this);
  run_tools_ = new RunTools(run_control_, breakpoints, editor_, this);
}

void MainWindow::DockPanel(QScrollArea* panel, QAction* shown_by) {
  // Between the arena view and the editor's column.
  main_splitter_->insertWidget(main_splitter_->count() - 1, panel);
  panel->hide();
  connect(shown_by, &QAction::toggled, panel, &QWidget::setVisible);
  connect(shown_by, &QAction::toggled, this,
          [this, panel](bool shown) { MakeRoomForPanel(panel, shown); });
  // The editor shows whole program lines; the arena view takes the rest and
  // gives each panel its width when it is shown.
  const int editor_width = editor_->WidthForColumns(kEditorColumns);
  QList<int> sizes(main_splitter_->count(), kPanelWidth);
  sizes.front() = width() - main_splitter_->handleWidth() - editor_width;
  sizes.back() = editor_width;
  main_splitter_->setSizes(sizes);
  for (int i = 0; i < main_splitter_->count(); ++i) {
    main_splitter_->setStretchFactor(i, i == 0 ? 1 : 0);
  }
}

QWidget* MainWindow::BuildToolBar() {
  const auto run = [this](RunCommand c) { return run_control_->action(c); };
  const auto arena = [this](ArenaCommand c) { return arena_->action(c); };
  const auto file = [this](FileCommand c) { return document_->action(c); };
  QAction* download =
      NewCommandAction("ActionDownload", "Download", nullptr,
                       "Download the program to the robot", this);
  QAction* wall_editor = NewCommandAction(
      "ActionWallEditor", "Wall editor", nullptr, "Open the wall editor", this);
  connect(download, &QAction::triggered, this, &MainWindow::ShowDownloadWindow);
  connect(wall_editor, &QAction::triggered, this, &MainWindow::ShowWallEditor);
  const ToolButton buttons[] = {
      {1, "ButtonRUN", "Run", run(RunCommand::kRun)},
      {1, "ButtonPAUSE", "Pause", run(RunCommand::kPause)},
      {1, "ButtonCONTINUE", "Resume", run(RunCommand::kResume)},
      {1, "ButtonSTOP", "Stop", run(RunCommand::kStop)},
      {2, "ButtonGND", "BG", arena(ArenaCommand::kFloorPicture)},
      {3, "ButtonReset", "Reset", arena(ArenaCommand::kResetCar)},
      {4, "ButtonNew", "New", file(FileCommand::kNew)},
      {4, "ButtonOpen", "Open", file(FileCommand::kOpen)},
      {4, "ButtonSave", "Save", file(FileCommand::kSave)},
      {4, "ButtonSaveAs", "SavAs", file(FileCommand::kSaveAs)},
      {5, "ButtonDownLoad", "DLoad", download},
      {6, "ButtonExit", "Exit", file(FileCommand::kExit)},
      {7, "ButtonWLS", "Wall", arena(ArenaCommand::kWallFile)},
      {7, "ButtonWLSEdit", "WallEdit", wall_editor, 70},
      {7, "ButtonCarBMP", "Car", arena(ArenaCommand::kCarPicture)},
  };
  return NewToolBar(buttons, this);
}

void MainWindow::BuildDialogs(Dialogs* wall_editor_dialogs) {
  download_window_ = new DownloadWindow(this, settings_.get());
  WallEditorOptions wall_options;
  wall_options.dialogs = wall_editor_dialogs;
  wall_options.program_folder = program_folder_;
  wall_editor_ = new WallEditorWindow(this, wall_options);
  connect(arena_, &Arena::CarPictureChosen, wall_editor_,
          &WallEditorWindow::SetCarPicture);
  connect(wall_editor_, &WallEditorWindow::WallFileSaved, this,
          &MainWindow::ReloadSavedWalls);
}

void MainWindow::ConnectParts() {
  // The desktop marks the title while the text has unsaved changes.
  connect(document_, &ProgramDocument::CaptionChanged, this,
          [this](const QString& caption) { setWindowTitle(caption + "[*]"); });
  connect(editor_, &QsciScintilla::modificationChanged, this,
          &QWidget::setWindowModified);
  connect(document_, &ProgramDocument::FileOpened, this,
          &MainWindow::LoadPairedWalls);
  connect(document_->action(FileCommand::kExit), &QAction::triggered, this,
          &QWidget::close);
  connect(run_control_, &RunControl::Message, message_pane_,
          &QPlainTextEdit::appendPlainText);
  connect(frame_clock_, &FrameClock::Tick, this, &MainWindow::Tick);
  TopView* view = arena_->view();
  connect(view, &TopView::Painted, frame_clock_, &FrameClock::CountFrame);
  connect(view, &TopView::Painted, this, &MainWindow::FrameDrawn);
  connect(arena_, &Arena::Shown, this, &MainWindow::ShowReadings);
  connect(arena_, &Arena::Shown, frame_clock_, &FrameClock::Wake);
  connect(indicator_panel_, &IndicatorPanel::ZoomItemChosen, view,
          [view](int item) { view->SetZoomFactor(ZoomFactorForItem(item)); });
}

void MainWindow::StartUp() {
  setWindowTitle(kApplicationTitle);
  const QString floor_warning = arena_->LoadStartFloor(program_folder_);
  document_->SetProgramFileName({});
  message_pane_->clear();
  editor_->ClearAll();
  indicator_panel_->ShowHeading(0);
  arena_->Show();
  Say(floor_warning);
  editor_->setFocus();
  // After the first frame: loading the synthesizer, its soundfont and the
  // recogniser keeps a processor busy for a while, which the window's start
  // need not share. Speech last, so that the window works fully whatever its
  // set-up does.
  connect(arena_->view(), &TopView::Painted, this,
          &MainWindow::LoadAfterFirstFrame,
          Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MainWindow::LoadAfterFirstFrame() {
  sound_->StartLoading();
  if (speech_enabled_) SetUpSpeech();
}

void MainWindow::SetUpSpeech() {
  SpeechOptions options;
  options.microphone_id = SpeechBar::SavedMicrophone();
  speech_ = new SpeechCommands(std::move(options), this);
  layout()->addWidget(
      new SpeechBar(speech_, SpeechCommands::AudioInputs(), this));
  connect(speech_, &SpeechCommands::RecoCodeChanged, this,
          [this](int16_t code) {
            if (task_session_->MayHear()) {
              simulator_->interpreter().set_reco_code(code);
            }
          });
  connect(speech_, &SpeechCommands::WarningChanged, this, &MainWindow::Say);
  Say(speech_->warning());
}

void MainWindow::Tick() {
  run_control_->Frame();
  arena_->Show();
  // Idle, the window does only what painting needs; a run, a command on
  // the arena or the user's input wakes the clock.
  if (run_control_->WorldAtRest()) frame_clock_->Rest();
}

void MainWindow::ShowReadings() {
  indicator_panel_->ShowSensors(simulator_->Sensors());
  indicator_panel_->ShowLeds(simulator_->leds());
  if (inspector_->isVisible()) inspector_->Show(*simulator_);
  if (task_panel_->isVisible()) task_panel_->Show(*task_session_);
}

void MainWindow::MakeRoomForPanel(QScrollArea* panel, bool shown) {
  QList<int> sizes = main_splitter_->sizes();
  const int index = main_splitter_->indexOf(panel);
  if (shown && index > 0 && sizes[index] < kPanelWidth) {
    // A split kept while the panel was hidden gives it no width: it takes
    // its width from the arena.
    sizes[0] = std::max(sizes[0] + sizes[index] - kPanelWidth,
                        arena_->view()->minimumWidth());
    sizes[index] = kPanelWidth;
    main_splitter_->setSizes(sizes);
  }
  QSize& grown = grown_for_panel_[panel];
  if (isMaximized() || isFullScreen()) {
    grown = {};
    return;
  }
  const QScreen* shown_on = screen();
  if (shown && shown_on != nullptr) {
    const QRect room = shown_on->availableGeometry();
    // Tall enough to show every row without scrolling, with room for a
    // long row (the running statement, the pen) to wrap onto a second line.
    const QWidget* rows = panel->widget();
    const int rows_width = kPanelWidth - 2 * panel->frameWidth();
    const int wanted =
        (rows->hasHeightForWidth() ? rows->heightForWidth(rows_width)
                                   : rows->sizeHint().height()) +
        2 * panel->frameWidth() + panel->fontMetrics().lineSpacing();
    grown = QSize(
        std::clamp(room.width() - frameGeometry().width(), 0, kPanelWidth),
        std::clamp(wanted - main_splitter_->height(), 0,
                   room.height() - frameGeometry().height()));
    resize(size() + grown);
    // Stay on the screen: a window near its right or bottom edge moves.
    const QPoint over(std::max(frameGeometry().right() - room.right(), 0),
                      std::max(frameGeometry().bottom() - room.bottom(), 0));
    if (!over.isNull()) move(pos() - over);
  } else if (!shown && !grown.isNull()) {
    resize(size() - grown);
    grown = {};
  }
}

bool MainWindow::OpenProgramFile(const QString& path) {
  QString reason;
  if (document_->OpenFile(path, &reason)) return true;
  Say(reason);
  return false;
}

void MainWindow::Run() { run_control_->Run(); }

void MainWindow::Pause() { run_control_->Pause(); }

void MainWindow::Resume() { run_control_->Resume(); }

void MainWindow::Stop() { run_control_->Stop(); }

void MainWindow::Step() { run_control_->Step(); }

void MainWindow::ChooseFloorPicture() { arena_->ChooseFloorPicture(); }

void MainWindow::ResetCar() { arena_->ResetCar(); }

void MainWindow::ChooseWallFile() { arena_->ChooseWallFile(); }

void MainWindow::ChooseCarPicture() { arena_->ChooseCarPicture(); }

void MainWindow::ShowWallEditor() {
  // The editor forgets its walls when it closes: each showing starts from
  // the arena's.
  if (!arena_->wall_file().isEmpty()) {
    wall_editor_->OpenWallFile(arena_->wall_file());
  }
  wall_editor_->exec();
}

void MainWindow::ShowDownloadWindow() {
  download_window_->SetProgramText(document_->TextForDownload());
  download_window_->exec();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    simulator_->set_minimized(isMinimized());
  }
  QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (document_->MayClose()) {
    SaveSettings();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::Say(const QString& line) {
  if (!line.isEmpty()) message_pane_->appendPlainText(line);
}

void MainWindow::ClearMessages() { message_pane_->clear(); }

void MainWindow::AddMessage(std::string_view line) {
  message_pane_->appendPlainText(
      QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

}  // namespace varnock
