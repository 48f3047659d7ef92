#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>

#include "interpreter/message_sink.h"
#include "interpreter/sound_port.h"
#include "simulation/simulator.h"
#include "windows/arena/arena.h"
#include "windows/common/dialogs.h"
#include "windows/run/run_pacer.h"

class QCloseEvent;

namespace varnock {

class DownloadCommand;
class EditColumn;
class FrameClock;
class IndicatorPanel;
class InspectorPanel;
class PanelDock;
class Playback;
class RunControl;
class RunTools;
class Settings;
class TaskControl;
class TaskEditorCommand;
class TaskSession;
class TextSize;
class ViewCamera;
class WallEditorCommand;
class WindowSound;

/// What the main window is made with.
struct MainWindowOptions {
  /// The car's sound; the sound card (through a LiveSoundPort the window
  /// owns) when null.
  SoundPort* sound = nullptr;
  /// The dialogs of the window, its document and its wall editor; the real
  /// ones when null.
  Dialogs* dialogs = nullptr;
  /// Folder searched for "floor.bmp"; the executable's folder when empty.
  QString program_folder;
  /// File of the remembered settings; the user's own when empty.
  QString settings_file;
  /// Folder of the Examples menu; searched for when empty.
  QString examples_folder;
  /// Whether to start the frame clock (tests drive ticks themselves).
  bool start_clock = true;
  /// The clock that paces the runs; the steady clock when empty.
  RunPacer::Clock clock;
  /// Whether to listen for spoken commands.
  bool speech = true;
  /// The varnock-sim that checks every variant of a task; this executable
  /// when empty.
  QString grader;
};

/// The simulator window ("FormQZCar3D"). It owns the simulator and calls
/// its tick once per frame, and assembles the features around it: the tool
/// bar, the arena view with the inspector and the task docked beside it,
/// the edit column, the indicator strip, the speech bar and the menu bar.
/// The features carry out the commands; tests find their widgets by object
/// name.
class MainWindow : public QWidget, private MessageSink {
  Q_OBJECT

 public:
  explicit MainWindow(MainWindowOptions options = {});
  ~MainWindow() override;

  Simulator& simulator() { return *simulator_; }
  /// The run commands, speeds, Step and breakpoints.
  RunControl& run_control() { return *run_control_; }
  /// The floor, walls and car in the arena view, and their commands.
  Arena& arena() { return *arena_; }
  /// The arena view's camera commands.
  ViewCamera& view_camera() { return arena_->camera(); }
  /// The task open, its start and its runs.
  TaskSession& task_session();
  /// The last run played back.
  Playback& playback() { return *playback_; }

  /// One frame: the simulator's ticks at the chosen speed (at 1× as many as
  /// keep to real time), then the window shows their result.
  void Tick();

  // The tool bar's commands, as its buttons give them.
  void Run();
  void Pause();
  void Resume();
  void Stop();
  void Step();
  void ChooseFloorPicture() { arena_->ChooseFloorPicture(); }
  void ResetCar() { arena_->ResetCar(); }
  void ChooseWallFile() { arena_->ChooseWallFile(); }
  void ChooseCarPicture() { arena_->ChooseCarPicture(); }
  /// "WallEdit": shows the wall editor with the arena's wall file.
  void ShowWallEditor();

  /// Opens a program file at start, as Open would after its dialog; false
  /// when it is not an existing ".txt" file or cannot be read, and the
  /// message pane says why.
  bool OpenProgramFile(const QString& path);
  /// Opens task task_id (the first when empty) of a task file, with its
  /// arena, start and panel; the editor keeps its program. False when it
  /// cannot, and the message pane and reason, when given, say why.
  bool OpenTask(const QString& task_file, const QString& task_id = {},
                QString* reason = nullptr);
  /// The task editor's command, which makes its window on first use.
  TaskEditorCommand& task_editor() { return *task_editor_; }

 signals:
  /// The arena view drew a frame on screen.
  void FrameDrawn();

 protected:
  void changeEvent(QEvent* event) override;
  /// The save question decides whether the window closes.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The message pane as the interpreter writes to it.
  void ClearMessages() override;
  void AddMessage(std::string_view line) override;

  /// The arena view with the panels docked beside it, and the edit column.
  void BuildPanes();
  /// The frame clock, the run control paced by clock and the run tools
  /// beside the tool bar.
  void BuildRunControl(RunPacer::Clock clock);
  /// The playback of the last run, its bar under the arena view.
  void BuildPlayback(RunPacer::Clock clock);
  /// The tasks, and the download and wall editor windows the tool bar
  /// opens.
  void BuildFeatures(Dialogs* wall_editor_dialogs, const QString& grader);
  void ConnectParts();
  /// The panes the pupil reads show their text scale times its usual size.
  void ShowTextScale(double scale);
  /// Puts the window in its state at start: title, floor picture, empty
  /// document and messages, indicators, focus, then speech.
  void StartUp();
  /// What the first frame does not need: the sound card's synthesizer and
  /// soundfont, then the speech recogniser and its bar.
  void LoadAfterFirstFrame();
  /// The readings beside the arena, after it was shown.
  void ShowReadings();
  /// An opened program starts afresh in the arena, with the wall file
  /// beside it if there is one; not while a task sets up the arena.
  void StartOpenedProgram(const QString& program);

  /// Restores what the settings keep of the window (or centres it and
  /// offers the examples), and keeps the zoom from now on.
  void RestoreSettings();
  void SaveSettings();

  std::unique_ptr<Settings> settings_;
  QString program_folder_;
  QString examples_folder_;
  bool speech_enabled_;
  std::unique_ptr<WindowSound> sound_;
  std::unique_ptr<QtDialogs> own_dialogs_;
  Dialogs* dialogs_;
  std::unique_ptr<Simulator> simulator_;

  PanelDock* dock_ = nullptr;
  /// The arena view with the playback's bar under it.
  QWidget* arena_column_ = nullptr;
  Arena* arena_ = nullptr;
  EditColumn* edit_ = nullptr;
  IndicatorPanel* indicator_panel_ = nullptr;
  InspectorPanel* inspector_ = nullptr;
  FrameClock* frame_clock_ = nullptr;
  RunControl* run_control_ = nullptr;
  RunTools* run_tools_ = nullptr;
  Playback* playback_ = nullptr;
  TaskControl* tasks_ = nullptr;
  TaskEditorCommand* task_editor_ = nullptr;
  TextSize* text_size_ = nullptr;
  DownloadCommand* download_ = nullptr;
  WallEditorCommand* wall_editor_ = nullptr;
  /// Where Tab goes last before the rows added later (the speech bar).
  QWidget* last_tab_stop_ = nullptr;
};

}  // namespace varnock
