#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/message_sink.h"
#include "interpreter/sound_port.h"
#include "simulation/simulator.h"
#include "windows/document_dialogs.h"
#include "windows/fonts.h"
#include "windows/frame_clock.h"
#include "windows/indicator_panel.h"
#include "windows/top_view.h"
#include "windows/window_dialogs.h"

class QAction;
class QCloseEvent;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace varnock {

class CarSoundPort;
class DownloadWindow;
class HelpWindow;
class InspectorPanel;
class ProgramDocument;
class ProgramEditor;
class RunControl;
class RunTools;
class Settings;
class SpeechCommands;
class SwitchedSoundPort;
class ViewCamera;
class WallEditorWindow;
class WallEditorDialogs;
enum class FileCommand : std::size_t;

/// What the main window is made with.
struct MainWindowOptions {
  /// The car's sound; the sound card (through a LiveSoundPort the window
  /// owns) when null.
  SoundPort* sound = nullptr;
  /// Dialogs; the real ones when null.
  WindowDialogs* dialogs = nullptr;
  /// The program document's dialogs; the real ones when null.
  std::unique_ptr<DocumentDialogs> document_dialogs;
  /// The wall editor's dialogs; the real ones when null.
  WallEditorDialogs* wall_editor_dialogs = nullptr;
  /// Folder searched for "floor.bmp"; the executable's folder when empty.
  QString program_folder;
  /// File of the remembered settings; the user's own when empty.
  QString settings_file;
  /// Folder of the Examples menu; searched for when empty.
  QString examples_folder;
  /// Whether to start the frame clock (tests drive ticks themselves).
  bool start_clock = true;
  /// Whether to listen for spoken commands.
  bool speech = true;
};

/// The simulator window: toolbar, arena view, program editor, message pane
/// and the indicator strip. It owns the simulator and calls its tick once per
/// frame. Tests find its widgets by object name.
class MainWindow : public QWidget, private MessageSink {
  Q_OBJECT

 public:
  explicit MainWindow(MainWindowOptions options = {});
  ~MainWindow() override;

  Simulator& simulator() { return *simulator_; }
  /// Speed, Step and breakpoints of the run.
  RunControl& run_control() { return *run_control_; }

  /// One frame: the simulator's ticks at the chosen speed (one at 1×), then
  /// the window shows their result.
  void Tick();

  // The toolbar's commands, each run by its button.
  /// "Run": starts the program in the editor.
  void Run();
  /// "Pause": pauses the run.
  void Pause();
  /// "Resume": resumes a paused run.
  void Resume();
  /// "Stop": stops the run at the next tick.
  void Stop();
  /// "Step": runs to the start of the next statement and pauses there.
  void Step();
  /// "BG": loads a floor picture chosen in a dialog.
  void ChooseFloorPicture();
  /// "Reset": puts the car back to its start position.
  void ResetCar();
  /// "DLoad": hands the editor's text to the download window and shows it.
  void ShowDownloadWindow();
  /// "Wall": loads the walls of a wall file chosen in a dialog.
  void ChooseWallFile();
  /// "WallEdit": shows the wall editor.
  void ShowWallEditor();
  /// "Car": loads a car picture chosen in a dialog.
  void ChooseCarPicture();

  // Commands of the menu bar.
  /// "Clear floor": wipes the pen's tracks off the floor.
  void ClearFloor();
  /// "Remove walls": takes every wall out of the arena.
  void RemoveWalls();
  /// "VIDIZAV language" (F1): the language reference at the keyword under
  /// the editor's cursor.
  void ShowHelp();
  /// A program from the recent files or the examples: the save question,
  /// then the file; the message pane says why when it cannot be opened.
  void OpenChosenProgram(const QString& path);
  /// Loads the walls of a wall file into the arena; the error box says why
  /// when it cannot.
  void OpenWallFile(const QString& path);

  /// The arena view's camera commands.
  ViewCamera& view_camera() { return *view_camera_; }

  /// Opens a program file at start, as Open would after its dialog; false
  /// when it is not an existing ".txt" file or cannot be read, and the
  /// message pane says why.
  bool OpenProgramFile(const QString& path);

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

  /// The toolbar; the buttons of the document's commands are listed in
  /// file_buttons for the document to take over.
  QWidget* BuildToolbar(
      std::vector<std::pair<QPushButton*, FileCommand>>& file_buttons);
  /// Puts the window in its state at start: title, floor picture, empty
  /// document and messages, indicators, focus, then speech.
  void StartUp();
  /// The menu bar above the tool bar, with the commands the tool bar has
  /// no room for.
  QMenuBar* BuildMenuBar();
  /// Restores what the settings keep of the window (or centres it), and
  /// keeps the zoom from now on.
  void RestoreSettings();
  void SaveSettings();
  /// Reads a wall file into the arena and shows it; a file that cannot be
  /// read leaves the arena without walls. The reason, or empty.
  QString PutWallFileInArena(const QString& path);
  /// The walls of the arena, into the view; the view fits them when they
  /// lie outside it.
  void ShowArenaWalls();
  /// Loads the wall file beside an opened program, if there is one, and
  /// says so in the message pane.
  void LoadPairedWalls(const QString& program);
  /// Zooms the arena view to an item of the zoom list, 0 ("50 %") to 8.
  void SelectZoom(int item);
  /// The window grows by the inspector's width when it is shown, and taller
  /// when the inspector's rows need it (as far as the screen allows), so
  /// that the arena keeps its size; it shrinks back when it is hidden.
  void MakeRoomForInspector(bool shown);
  void SyncRunButtons();
  void MarkRunningLine();
  void SetUpSpeech();
  void ShowWorld();
  void ShowError(const QString& message);

  std::unique_ptr<Settings> settings_;
  std::unique_ptr<SoundPort> own_sound_;
  std::unique_ptr<QtWindowDialogs> own_dialogs_;
  SoundPort* sound_;
  // Sounds counted in ticks at speeds other than 1×.
  std::unique_ptr<CarSoundPort> ticked_sound_;
  std::unique_ptr<SwitchedSoundPort> switched_sound_;
  WindowDialogs* dialogs_;
  QString program_folder_;
  QString examples_folder_;
  std::unique_ptr<Simulator> simulator_;

  QPushButton* run_button_ = nullptr;
  QPushButton* pause_button_ = nullptr;
  QPushButton* resume_button_ = nullptr;
  QPushButton* stop_button_ = nullptr;
  TopView* arena_view_ = nullptr;
  ViewCamera* view_camera_ = nullptr;
  QSplitter* main_splitter_ = nullptr;
  QSplitter* edit_splitter_ = nullptr;
  HelpWindow* help_window_ = nullptr;
  ProgramEditor* editor_ = nullptr;
  QPlainTextEdit* message_pane_ = nullptr;
  IndicatorPanel* indicator_panel_ = nullptr;
  FrameClock* frame_clock_ = nullptr;
  DownloadWindow* download_window_ = nullptr;
  WallEditorWindow* wall_editor_ = nullptr;
  ProgramDocument* document_ = nullptr;
  SpeechCommands* speech_ = nullptr;
  InspectorPanel* inspector_ = nullptr;
  RunControl* run_control_ = nullptr;
  RunTools* run_tools_ = nullptr;
  // Run, Pause, Resume and Stop for the menu and their keys, in that order.
  std::vector<QAction*> run_actions_;

  // What the window grew by when the inspector was shown.
  QSize grown_for_inspector_;
  bool speech_enabled_ = true;
  uint64_t shown_floor_version_ = ~uint64_t{0};
  std::vector<QString> start_warnings_;
};

}  // namespace varnock
