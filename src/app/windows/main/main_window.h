#pragma once

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>

#include "interpreter/message_sink.h"
#include "interpreter/sound_port.h"
#include "simulation/simulator.h"
#include "windows/arena/arena.h"
#include "windows/common/dialogs.h"
#include "windows/common/fonts.h"
#include "windows/run/frame_clock.h"
#include "windows/run/run_pacer.h"
#include "windows/arena/indicator_panel.h"

class QAction;
class QCloseEvent;
class QMenuBar;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;

namespace varnock {

class DownloadWindow;
class HelpWindow;
class InspectorPanel;
class ProgramDocument;
class ProgramEditor;
class RunControl;
class RunTools;
class Settings;
class SpeechCommands;
class TaskPanel;
class VariantCheck;
class VariantResultsList;
class TaskSession;
class ViewCamera;
class WallEditorWindow;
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
  /// The clock that measures the frame's time at "fastest"; the steady
  /// clock when empty.
  RunPacer::Clock run_clock;
  /// Whether to listen for spoken commands.
  bool speech = true;
  /// The varnock-sim that checks every variant of a task; this executable
  /// when empty.
  QString grader;
};

/// The simulator window: the layout of the tool bar, the arena view with
/// the panels docked beside it, the program editor, the message pane, the
/// indicator strip and the menu bar. It owns the simulator and calls its
/// tick once per frame; the run control, the arena and the document carry
/// out the commands. Tests find its widgets by object name.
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
  ViewCamera& view_camera();
  /// The task open, its start and its runs.
  TaskSession& task_session() { return *task_session_; }

  /// One frame: the simulator's ticks at the chosen speed (one at 1×), then
  /// the window shows their result.
  void Tick();

  // The tool bar's commands, as its buttons give them.
  void Run();
  void Pause();
  void Resume();
  void Stop();
  void Step();
  void ChooseFloorPicture();
  void ResetCar();
  void ChooseWallFile();
  void ChooseCarPicture();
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
  /// A line in the message pane; none for empty text.
  void Say(const QString& line);

  /// The arena view with the panels docked beside it, and the editor's
  /// column: editor, problems and message pane.
  QSplitter* BuildPanes();
  QWidget* BuildEditColumn(QSplitter* parent);
  /// The run control and the run tools beside the tool bar.
  void BuildRunControl(RunPacer::Clock clock);
  /// The tool bar, from one table of buttons.
  QWidget* BuildToolBar();
  /// The menu bar above the tool bar, with the commands the tool bar has
  /// no room for; every key of its commands acts in the whole window.
  QMenuBar* BuildMenuBar();
  void BuildFileMenu(QMenuBar* bar);
  void BuildRunMenu(QMenuBar* bar);
  /// The task session, its panel docked beside the arena and its overlay.
  void BuildTasks();
  void BuildTaskMenu(QMenuBar* bar);
  /// "Check all variants", its checker and the rows it gives.
  void BuildVariantCheck();
  /// "Open task file…": a task file chosen in a dialog.
  void ChooseTaskFile();
  /// A run of the task was judged: the program stops if it still runs,
  /// and a solved task is remembered.
  void OnTaskJudged();
  /// "Check all variants": the editor's program from every start of the
  /// task, in a grading process of its own; the rows show in the panel.
  void CheckAllVariants();
  /// Fits the task's zones, starts and walls into the arena view.
  void FitTaskInView();
  /// Shows program line number in the editor, with the cursor on it.
  void GoToProgramLine(int number);
  /// The windows the tool bar opens: download and wall editor.
  void BuildDialogs(Dialogs* wall_editor_dialogs);
  void ConnectParts();
  /// Puts the window in its state at start: title, floor picture, empty
  /// document and messages, indicators, focus, then speech.
  void StartUp();
  /// What the first frame does not need: the sound card's synthesizer and
  /// soundfont, then the speech recogniser.
  void LoadAfterFirstFrame();
  void SetUpSpeech();

  /// Docks panel beside the arena view, hidden until the checkable action
  /// shows it; the window makes room for it.
  void DockPanel(QScrollArea* panel, QAction* shown_by);
  /// The window grows by a docked panel's width when it is shown, and
  /// taller when the panel's rows need it (as far as the screen allows), so
  /// that the arena keeps its size; it shrinks back when it is hidden.
  void MakeRoomForPanel(QScrollArea* panel, bool shown);
  /// The readings beside the arena, after it was shown.
  void ShowReadings();

  /// Restores what the settings keep of the window (or centres it), and
  /// keeps the zoom from now on.
  void RestoreSettings();
  /// Restores a splitter's state unless it would leave a shown pane with no
  /// room.
  void RestoreSplit(QSplitter* splitter, const QByteArray& state);
  /// A first start: the message pane names the example programs to begin
  /// with.
  void OfferExamples();
  void SaveSettings();
  /// A program from the recent files or the examples: the save question,
  /// then the file; the message pane says why when it cannot be opened.
  void OpenChosenProgram(const QString& path);
  /// Loads the wall file beside an opened program, if there is one, as
  /// PutArena does.
  void LoadPairedWalls(const QString& program);
  /// The walls of a wall file in the arena, the car at its start and the
  /// floor wiped of tracks; the message pane says so, or why the file could
  /// not be loaded (see LoadWalls).
  void PutArena(const QString& walls);
  /// A wall file saved in the wall editor: when the arena shows it, the
  /// arena shows it again as saved, and the message pane says so.
  void ReloadSavedWalls(const QString& path);
  /// The walls of a wall file in the arena; false when it could not be read
  /// (the arena is then left without walls), and the message pane says why.
  bool LoadWalls(const QString& path);
  /// "VIDIZAV language" (F1): the language reference at the keyword under
  /// the editor's cursor.
  void ShowHelp();
  /// "DLoad": hands the editor's text to the download window and shows it.
  void ShowDownloadWindow();

  std::unique_ptr<Settings> settings_;
  QString program_folder_;
  QString examples_folder_;
  bool speech_enabled_;
  QString grader_;
  std::unique_ptr<WindowSound> sound_;
  std::unique_ptr<QtDialogs> own_dialogs_;
  Dialogs* dialogs_;
  std::unique_ptr<Simulator> simulator_;

  Arena* arena_ = nullptr;
  ProgramEditor* editor_ = nullptr;
  ProgramDocument* document_ = nullptr;
  QPlainTextEdit* message_pane_ = nullptr;
  IndicatorPanel* indicator_panel_ = nullptr;
  InspectorPanel* inspector_ = nullptr;
  TaskSession* task_session_ = nullptr;
  TaskPanel* task_panel_ = nullptr;
  QAction* task_panel_action_ = nullptr;
  QAction* check_variants_action_ = nullptr;
  VariantCheck* variant_check_ = nullptr;
  VariantResultsList* variant_results_ = nullptr;
  QSplitter* main_splitter_ = nullptr;
  QSplitter* edit_splitter_ = nullptr;
  FrameClock* frame_clock_ = nullptr;
  RunControl* run_control_ = nullptr;
  RunTools* run_tools_ = nullptr;
  DownloadWindow* download_window_ = nullptr;
  WallEditorWindow* wall_editor_ = nullptr;
  HelpWindow* help_window_ = nullptr;
  SpeechCommands* speech_ = nullptr;
  // What the window grew by for each docked panel shown.
  QHash<QWidget*, QSize> grown_for_panel_;
};

}  // namespace varnock
