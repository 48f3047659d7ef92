#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace varnock {

class Breakpoints;
class ProgramEditor;
class RunControl;

/// The tools for watching a run, at the right end of the toolbar (object
/// name "RunTools"): the speed list ("SpeedList", ¼× to fastest), Step
/// ("ButtonStep") and the inspector's switch ("ButtonInspect"). Its keys:
/// F3 slower, F4 faster, F9 a breakpoint at the caret's line, Ctrl+Shift+F9
/// no breakpoints, F10 Step, F12 the inspector.
class RunTools : public QWidget {
  Q_OBJECT

 public:
  /// All must outlive the tools; inspector is shown and hidden by them.
  RunTools(RunControl* control, Breakpoints* breakpoints, ProgramEditor* editor,
           QWidget* inspector, QWidget* parent = nullptr);

  /// Enables Step when the run allows it.
  void Sync();

 signals:
  /// Step was chosen (the window hands it the program's lines).
  void StepChosen();

 private:
  /// Moves the speed by delta places in the list, staying inside it.
  void ChangeSpeed(int delta);
  void AddShortcut(const QKeySequence& keys, void (RunTools::*command)());
  void ToggleBreakpointAtCaret();
  void ClearBreakpoints();
  void Slower() { ChangeSpeed(-1); }
  void Faster() { ChangeSpeed(1); }
  void ClickStep();
  void ToggleInspector();

  RunControl* control_;
  Breakpoints* breakpoints_;
  ProgramEditor* editor_;
  QWidget* inspector_;
  QComboBox* speeds_ = nullptr;
  QPushButton* step_ = nullptr;
  QPushButton* inspect_ = nullptr;
};

}  // namespace varnock
