#pragma once

#include <QWidget>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;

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
  /// "Run" (object name "MenuRun"), a child of parent: the run control's
  /// commands, Step, the speeds ("MenuSpeed") and the breakpoints, sharing
  /// their actions (and so their keys) with the tool bar and these tools.
  QMenu* NewRunMenu(QWidget* parent);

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
