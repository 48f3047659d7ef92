#pragma once

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QWidget>
#include <memory>
#include <string>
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

namespace varnock {

class TFormDownload;
class ProgramDocument;
class ProgramEditor;
class SpeechCommands;
class WallEditorWindow;
class WallEditorDialogs;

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
  /// Whether to start the frame clock (tests drive ticks themselves).
  bool start_clock = true;
  /// Whether to listen for spoken commands.
  bool speech = true;
};

/// The simulator window: toolbar, arena view, program editor, message pane
/// and the indicator strip. It owns the simulator and calls its tick once per
/// frame.
class TFormQZCar3D : public QWidget, private MessageSink {
  Q_OBJECT

 public:
  explicit TFormQZCar3D(MainWindowOptions options = {});
  ~TFormQZCar3D() override;

  Simulator& simulator() { return *simulator_; }
  FrameClock& frame_clock() { return *GLCadencer1; }

  /// The frame tick.
  void GLCadencer1Progress();

  // Toolbar handlers.
  void ButtonRUNClick();
  void ButtonPAUSEClick();
  void ButtonCONTINUEClick();
  void ButtonSTOPClick();
  void ButtonGNDClick();
  void ButtonResetClick();
  void ButtonDownLoadClick();
  void ButtonWLSClick();
  void ButtonWLSEditClick();
  void ButtonCarBMPClick();
  void CB_ZoomSelect(int index);

  /// Opens a program file at start, as Open would after its dialog; false
  /// when it is not an existing ".txt" file or cannot be read.
  bool OpenProgramFile(const QString& path);

  ProgramDocument& document() { return *document_; }
  WallEditorWindow& wall_editor() { return *wall_editor_; }

  // Components, named as in the window's design.
  QWidget* PanelTop;
  QPushButton* ButtonRUN;
  QPushButton* ButtonPAUSE;
  QPushButton* ButtonCONTINUE;
  QPushButton* ButtonSTOP;
  QPushButton* ButtonGND;
  QPushButton* ButtonReset;
  QPushButton* ButtonNew;
  QPushButton* ButtonOpen;
  QPushButton* ButtonSave;
  QPushButton* ButtonSaveAs;
  QPushButton* ButtonDownLoad;
  QPushButton* ButtonExit;
  QPushButton* ButtonWLS;
  QPushButton* ButtonWLSEdit;
  QPushButton* ButtonCarBMP;
  QSplitter* PanelMain;
  TopView* GLSceneViewer1;
  QSplitter* PanelEdit;
  ProgramEditor* Editor;
  QPlainTextEdit* MemoMessage;
  IndicatorPanel* PanelBottom;
  FrameClock* GLCadencer1;

 protected:
  void changeEvent(QEvent* event) override;
  /// FormCloseQuery: the save question decides whether the window closes.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The message pane as the interpreter writes to it.
  void ClearMessages() override;
  void AddMessage(std::string_view line) override;

  void FormCreate();
  QWidget* BuildToolbar();
  void SyncRunButtons();
  void MarkRunningLine();
  void SetUpSpeech();
  void ShowWorld();
  void ShowError(const QString& message);

  std::unique_ptr<SoundPort> own_sound_;
  std::unique_ptr<QtWindowDialogs> own_dialogs_;
  SoundPort* sound_;
  WindowDialogs* dialogs_;
  QString program_folder_;
  std::unique_ptr<Simulator> simulator_;
  TFormDownload* download_form_ = nullptr;
  WallEditorWindow* wall_editor_ = nullptr;
  ProgramDocument* document_ = nullptr;
  SpeechCommands* speech_ = nullptr;
  bool speech_enabled_ = true;
  int marked_row_ = -1;
  uint64_t shown_floor_version_ = ~uint64_t{0};
  std::vector<QString> start_warnings_;
};

}  // namespace varnock
