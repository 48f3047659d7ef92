#pragma once

#include <QWidget>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;

namespace varnock {

class Breakpoints;
class ProgramEditor;
class RunControl;

/// The tools for watching a run, at the right end of the toolbar (object
/// name "RunTools"): the speed list ("SpeedList", ¼× to fastest), Step
/// ("ButtonStep", the run control's action) and the inspector's switch
/// ("ButtonInspect"). Each command is one action that the buttons and the
/// window's menu share, with its key: F3 slower, F4 faster, F9 a breakpoint
/// at the caret's line, Ctrl+Shift+F9 no breakpoints, F12 the inspector.
class RunTools : public QWidget {
  Q_OBJECT

 public:
  /// All must outlive the tools.
  RunTools(RunControl* control, Breakpoints* breakpoints, ProgramEditor* editor,
           QWidget* parent = nullptr);

  /// "Inspector" (F12), checkable: whether the inspector shows.
  QAction* inspect_action() const { return inspect_action_; }
  /// "Slower" (F3) and "Faster" (F4).
  QAction* slower_action() const { return slower_action_; }
  QAction* faster_action() const { return faster_action_; }
  /// One checkable action a speed, in the order of the speed list.
  const std::vector<QAction*>& speed_actions() const { return speed_actions_; }
  /// "Toggle breakpoint" (F9) at the caret's line, and "Remove all
  /// breakpoints" (Ctrl+Shift+F9).
  QAction* toggle_breakpoint_action() const { return toggle_breakpoint_; }
  QAction* clear_breakpoints_action() const { return clear_breakpoints_; }

 private:
  void CreateActions();
  QComboBox* NewSpeedList();
  /// Moves the speed by delta places in the list, staying inside it.
  void ChangeSpeed(int delta);
  void ShowSpeed();
  void ToggleBreakpointAtCaret();

  RunControl* control_;
  Breakpoints* breakpoints_;
  ProgramEditor* editor_;
  QComboBox* speeds_ = nullptr;
  QAction* inspect_action_ = nullptr;
  QAction* slower_action_ = nullptr;
  QAction* faster_action_ = nullptr;
  QAction* toggle_breakpoint_ = nullptr;
  QAction* clear_breakpoints_ = nullptr;
  QActionGroup* speed_group_ = nullptr;
  std::vector<QAction*> speed_actions_;
};

}  // namespace varnock
