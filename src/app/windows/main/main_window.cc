#include "windows/main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "sound/switched_sound_port.h"
#include "windows/arena/indicator_panel.h"
#include "windows/common/application_title.h"
#include "windows/common/fonts.h"
#include "windows/common/panel_dock.h"
#include "windows/common/settings.h"
#include "windows/access/status_line.h"
#include "windows/access/tab_order.h"
#include "windows/access/text_size.h"
#include "windows/download/download_command.h"
#include "windows/editor/breakpoints.h"
#include "windows/editor/edit_column.h"
#include "windows/editor/examples_menu.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"
#include "windows/main/window_commands.h"
#include "windows/playback/playback.h"
#include "windows/run/frame_clock.h"
#include "windows/run/inspector_panel.h"
#include "windows/run/run_control.h"
#include "windows/run/run_tools.h"
#include "windows/run/window_sound.h"
#include "windows/speech/speech_bar.h"
#include "windows/speech/window_speech.h"
#include "windows/task/task_control.h"
#include "windows/task/task_menu.h"
#include "windows/task/task_panel.h"
#include "windows/task/task_session.h"
#include "windows/task_editor/task_editor_command.h"
#include "windows/wall_editor/wall_editor_command.h"

namespace varnock {
namespace {

QString ProgramFolder(const QString& given) {
  return given.isEmpty() ? QCoreApplication::applicationDirPath() : given;
}

// The part of the screen a window takes at its first start, each way.
constexpr double kFirstStartShare = 0.8;

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : settings_(std::make_unique<Settings>(options.settings_file)),
      program_folder_(ProgramFolder(options.program_folder)),
      examples_folder_(options.examples_folder.isEmpty()
                           ? FindExamplesFolder()
                           : options.examples_folder),
      speech_enabled_(options.speech),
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

  BuildPanes();
  indicator_panel_ = new IndicatorPanel(this);
  BuildRunControl(options.clock);
  BuildPlayback(std::move(options.clock));
  dock_->Dock(inspector_, run_tools_->inspect_action());
  // The wall editor answers to the dialogs of a test; on screen it has its
  // own, which keep no folder.
  BuildFeatures(own_dialogs_ ? nullptr : dialogs_,
                options.grader.isEmpty()
                    ? QCoreApplication::applicationFilePath()
                    : options.grader);
  dock_->Dock(tasks_->panel(), tasks_->panel_action());
  text_size_ = new TextSize(settings_.get(), this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const WindowCommandParts commands{
      edit_,        settings_.get(), examples_folder_, arena_,
      run_control_, run_tools_,      playback_,        tasks_,
      task_editor_, text_size_,      download_,        wall_editor_};
  auto* top_row = new QHBoxLayout;
  QWidget* tool_bar = NewWindowToolBar(commands, this);
  top_row->addWidget(tool_bar, 1);
  top_row->addWidget(run_tools_);
  layout->addLayout(top_row);
  layout->addWidget(dock_, 1);
  layout->addWidget(indicator_panel_);
  layout->setMenuBar(NewWindowMenuBar(commands, this));
  // Tab follows the window's layout: along the tool bar, then the arena
  // and its timeline, the panels and the edit column left to right, then
  // the strip below.
  last_tab_stop_ =
      ChainTabOrder({tool_bar, run_tools_, arena_column_, inspector_,
                     tasks_->panel(), edit_, indicator_panel_});
  ConnectParts();

  StartUp();
  RestoreSettings();
  frame_clock_->WakeOnInput();
  if (options.start_clock) frame_clock_->Start();
}

MainWindow::~MainWindow() {
  frame_clock_->Stop();
  // The task's watch lets go of the simulator, which goes before the
  // window's children do; the arena stops showing the playback's replays.
  delete tasks_;
  delete playback_;
}

TaskSession& MainWindow::task_session() { return tasks_->session(); }

void MainWindow::BuildPanes() {
  dock_ = new PanelDock(this);
  arena_column_ = new QWidget(dock_);
  arena_column_->setObjectName("ArenaColumn");
  auto* column = new QVBoxLayout(arena_column_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  arena_ = new Arena(*simulator_, *dialogs_, arena_column_);
  column->addWidget(arena_->view(), 1);
  arena_column_->setMinimumWidth(arena_->view()->minimumWidth());
  inspector_ = new InspectorPanel(this);
  edit_ = new EditColumn(dialogs_, dock_);
  dock_->set_column_width(edit_->ProgramWidth());
}

void MainWindow::BuildRunControl(RunPacer::Clock clock) {
  frame_clock_ = new FrameClock(this);
  ProgramEditor* editor = edit_->editor();
  auto* breakpoints = new Breakpoints(editor, this);
  connect(breakpoints, &Breakpoints::Message, edit_, &EditColumn::Say);
  run_control_ =
      new RunControl(*simulator_,
                     {edit_->document(), editor, breakpoints, &sound_->port(),
                      frame_clock_, std::move(clock)},
                     this);
  run_tools_ = new RunTools(run_control_, breakpoints, editor, this);
}

void MainWindow::BuildPlayback(RunPacer::Clock clock) {
  playback_ = new Playback({arena_, run_control_, edit_->document(),
                            edit_->editor(), frame_clock_, std::move(clock)},
                           arena_column_);
  arena_column_->layout()->addWidget(playback_->bar());
}

void MainWindow::BuildFeatures(Dialogs* wall_editor_dialogs,
                               const QString& grader) {
  TaskControlParts parts;
  parts.simulator = simulator_.get();
  parts.arena = arena_;
  parts.sound = sound_.get();
  parts.run_control = run_control_;
  parts.document = edit_->document();
  parts.editor = edit_->editor();
  parts.dialogs = dialogs_;
  parts.frame_clock = frame_clock_;
  parts.playback = playback_;
  parts.lessons_folder = QDir(examples_folder_).filePath("tasks");
  parts.grader = grader;
  tasks_ = new TaskControl(std::move(parts), this);
  ProgramDocument* document = edit_->document();
  task_editor_ = new TaskEditorCommand(
      {wall_editor_dialogs, grader, arena_, &tasks_->session(), document},
      this);
  download_ =
      new DownloadCommand([document] { return document->TextForDownload(); },
                          settings_.get(), this);
  wall_editor_ = new WallEditorCommand(
      *arena_, {wall_editor_dialogs, program_folder_}, this);
  // A course's walls, and the examples', are saved under a new name as the
  // example programs are, unless the user chooses the file's own.
  wall_editor_->set_kept_files([this, document](const QString& path) {
    return document->IsInProtectedFolder(path) ||
           tasks_->session().UsesWallFile(path);
  });
}

void MainWindow::ConnectParts() {
  ProgramDocument* document = edit_->document();
  // The desktop marks the title while the text has unsaved changes.
  connect(document, &ProgramDocument::CaptionChanged, this,
          [this](const QString& caption) { setWindowTitle(caption + "[*]"); });
  connect(edit_->editor(), &QsciScintilla::modificationChanged, this,
          &QWidget::setWindowModified);
  connect(document, &ProgramDocument::FileOpened, this,
          &MainWindow::StartOpenedProgram);
  connect(document->action(FileCommand::kExit), &QAction::triggered, this,
          &QWidget::close);
  connect(run_control_, &RunControl::Message, edit_->message_pane(),
          &QPlainTextEdit::appendPlainText);
  connect(arena_, &Arena::Message, edit_, &EditColumn::Say);
  connect(run_control_, &RunControl::RunRecorded, playback_,
          &Playback::OfferRecorded);
  connect(run_control_, &RunControl::RunStarting, playback_, &Playback::End);
  // A change of the arena ends the playback shown, then offers the run it
  // cut, up to the tick before.
  connect(arena_, &Arena::ChangedByCommand, playback_, &Playback::End);
  connect(arena_, &Arena::ChangedByCommand, run_control_,
          &RunControl::ArenaChanged);
  connect(playback_, &Playback::Message, edit_, &EditColumn::Say);
  connect(tasks_, &TaskControl::Message, edit_, &EditColumn::Say);
  connect(tasks_, &TaskControl::RowChosen, edit_, &EditColumn::ShowRow);
  connect(frame_clock_, &FrameClock::Tick, this, &MainWindow::Tick);
  TopView* view = arena_->view();
  connect(view, &TopView::Painted, frame_clock_, &FrameClock::CountFrame);
  connect(view, &TopView::Painted, this, &MainWindow::FrameDrawn);
  connect(arena_, &Arena::Shown, this, &MainWindow::ShowReadings);
  // The panels show the world after every frame, and when they are shown.
  connect(dock_, &PanelDock::PanelShown, arena_, &Arena::Show);
  connect(arena_, &Arena::Shown, frame_clock_, &FrameClock::Wake);
  connect(indicator_panel_, &IndicatorPanel::ZoomItemChosen, view,
          [view](int item) { view->SetZoomFactor(ZoomFactorForItem(item)); });
  StatusLine* status = indicator_panel_->status_line();
  connect(run_control_, &RunControl::RunEnded, status,
          [status] { status->Announce(tr("The run has ended.")); });
  connect(tasks_, &TaskControl::Announcement, status, &StatusLine::Announce);
  connect(text_size_, &TextSize::Changed, this, &MainWindow::ShowTextScale);
  connect(text_size_, &TextSize::Message, edit_, &EditColumn::Say);
}

void MainWindow::ShowTextScale(double scale) {
  edit_->SetTextScale(scale);
  tasks_->panel()->SetTextScale(scale);
  dock_->SetTextScale(scale);
}

void MainWindow::StartUp() {
  setWindowTitle(kApplicationTitle);
  const QString floor_warning = arena_->LoadStartFloor(program_folder_);
  edit_->document()->SetProgramFileName({});
  edit_->message_pane()->clear();
  edit_->editor()->ClearAll();
  indicator_panel_->ShowHeading(0);
  arena_->Show();
  edit_->Say(floor_warning);
  edit_->editor()->setFocus();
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
  if (!speech_enabled_) return;
  auto* speech = new WindowSpeech(
      simulator_->interpreter(), [this] { return tasks_->session().MayHear(); },
      this, WindowSpeech::SavedOptions());
  layout()->addWidget(speech->bar());
  ChainTabOrder({last_tab_stop_, speech->bar()});
  connect(speech, &WindowSpeech::Message, edit_, &EditColumn::Say);
  edit_->Say(speech->commands().warning());
}

void MainWindow::Tick() {
  run_control_->Frame();
  playback_->Frame();
  arena_->Show();
  // Idle, the window does only what painting needs; a run, a command on
  // the arena or the user's input wakes the clock.
  if (run_control_->WorldAtRest() && !playback_->playing()) {
    frame_clock_->Rest();
  }
}

void MainWindow::ShowReadings() {
  // What the arena shows: the world, or a tick played back.
  const Simulator& shown = arena_->shown();
  indicator_panel_->ShowSensors(shown.Sensors());
  indicator_panel_->ShowLeds(shown.leds());
  if (inspector_->isVisible()) inspector_->Show(shown);
}

void MainWindow::StartOpenedProgram(const QString& program) {
  // A task sets up its own arena.
  if (tasks_->session().is_open()) return;
  arena_->StartProgram(program, PairedWallFile(program));
}

void MainWindow::RestoreSettings() {
  if (!restoreGeometry(settings_->window_geometry())) {
    if (const QScreen* shown_on = screen()) {
      // Most of the screen, centred on it: room for the arena and for the
      // program's lines.
      const QRect room = shown_on->availableGeometry();
      resize(QSize(static_cast<int>(room.width() * kFirstStartShare),
                   static_cast<int>(room.height() * kFirstStartShare))
                 .expandedTo(minimumSizeHint())
                 .boundedTo(room.size()));
      move(room.center() - rect().center());
    }
    edit_->Say(ExamplesWelcome(examples_folder_));
  }
  ShowTextScale(text_size_->scale());
  RestoreSplitterState(dock_, settings_->splitter_state("main"));
  RestoreSplitterState(edit_, settings_->splitter_state("edit"));
  TopView* view = arena_->view();
  const double zoom = settings_->zoom_factor();
  if (zoom > 0) {
    view->SetZoomFactor(std::clamp(zoom, kMinZoomFactor, kMaxZoomFactor));
  }
  indicator_panel_->ShowZoomFactor(view->zoom_factor());
  connect(view, &TopView::ZoomChanged, this, [this](double factor) {
    indicator_panel_->ShowZoomFactor(factor);
    settings_->SetZoomFactor(factor);
  });
}

void MainWindow::SaveSettings() {
  // Each start leaves the docked panels hidden, so the window is kept as it
  // is without them (and without the width it grew by for them).
  run_tools_->inspect_action()->setChecked(false);
  tasks_->panel_action()->setChecked(false);
  settings_->SetWindowGeometry(saveGeometry());
  settings_->SetSplitterState("main", dock_->saveState());
  settings_->SetSplitterState("edit", edit_->saveState());
}

bool MainWindow::OpenProgramFile(const QString& path) {
  QString reason;
  if (edit_->document()->OpenFile(path, &reason)) return true;
  edit_->Say(reason);
  return false;
}

bool MainWindow::OpenTask(const QString& task_file, const QString& task_id,
                          QString* reason) {
  return tasks_->Open(task_file, task_id, reason);
}

void MainWindow::Run() { run_control_->Run(); }

void MainWindow::Pause() { run_control_->Pause(); }

void MainWindow::Resume() { run_control_->Resume(); }

void MainWindow::Stop() { run_control_->Stop(); }

void MainWindow::Step() { run_control_->Step(); }

void MainWindow::ShowWallEditor() { wall_editor_->Show(); }

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    simulator_->set_minimized(isMinimized());
  }
  QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (task_editor_->MayClose() && edit_->document()->MayClose()) {
    SaveSettings();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::ClearMessages() { edit_->message_pane()->clear(); }

void MainWindow::AddMessage(std::string_view line) {
  edit_->message_pane()->appendPlainText(
      QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

}  // namespace varnock
