#pragma once

#include <QWidget>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QPushButton;

namespace varnock {

class Breakpoints;
class ProgramEditor;
class RunControl;

/// The tools for watching a run, at the right end of the toolbar (object
/// name "RunTools"): the speed list ("SpeedList", ¼× to fastest), Step
/// ("ButtonStep") and the inspector's switch ("ButtonInspect"). Each
/// command is one action that the buttons and the window's menu share, with
/// its key: F3 slower, F4 faster, F9 a breakpoint at the caret's line,
/// Ctrl+Shift+F9 no breakpoints, F10 Step, F12 the inspector.
class RunTools : public QWidget {
  Q_OBJECT

 public:
  /// All must outlive the tools; inspector is shown and hidden by them.
  RunTools(RunControl* control, Breakpoints* breakpoints, ProgramEditor* editor,
           QWidget* inspector, QWidget* parent = nullptr);

  /// Enables Step when the run allows it.
  void Sync();

  /// "Step" (F10); enabled when the run allows a step.
  QAction* step_action() const { return step_action_; }
  /// "Inspector" (F12), checked while the inspector shows.
  QAction* inspect_action() const { return inspect_action_; }
  /// "Slower" (F3) and "Faster" (F4).
  QAction* slower_action() const { return slower_action_; }
  QAction* faster_action() const { return faster_action_; }
  /// One checkable action a speed, in the order of the speed list.
  const std::vector<QAction*>& speed_actions() const { return speed_actions_; }
  /// "Breakpoint at the caret" (F9) and "Remove all breakpoints"
  /// (Ctrl+Shift+F9).
  QAction* toggle_breakpoint_action() const { return toggle_breakpoint_; }
  QAction* clear_breakpoints_action() const { return clear_breakpoints_; }

 signals:
  /// Step was chosen (the window hands it the program's lines).
  void StepChosen();

 private:
  /// Moves the speed by delta places in the list, staying inside it.
  void ChangeSpeed(int delta);
  void ShowSpeed();
  void ToggleBreakpointAtCaret();

  RunControl* control_;
  Breakpoints* breakpoints_;
  ProgramEditor* editor_;
  QWidget* inspector_;
  QComboBox* speeds_ = nullptr;
  QPushButton* step_ = nullptr;
  QPushButton* inspect_ = nullptr;
  QAction* step_action_ = nullptr;
  QAction* inspect_action_ = nullptr;
  QAction* slower_action_ = nullptr;
  QAction* faster_action_ = nullptr;
  QAction* toggle_breakpoint_ = nullptr;
  QAction* clear_breakpoints_ = nullptr;
  QActionGroup* speed_group_ = nullptr;
  std::vector<QAction*> speed_actions_;
};

}  // namespace varnock
