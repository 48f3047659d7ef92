/*
 * Builds the speed list, the two buttons and the Run menu on one shared set of actions, so a
 * command's key, text and state agree wherever it shows. A speed picked from the list, the menu or
 * by a key goes only to RunControl::SetSpeed. The control's SpeedChanged signal then comes back to
 * ShowSpeed, which moves the list, the check marks and the two step-by-one actions. The list's
 * current index is thus the position ChangeSpeed counts from, and no speed is stored here.
 */
#include "windows/run/run_tools.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "windows/common/command_action.h"
#include "windows/common/tool_bar.h"
#include "windows/editor/breakpoints.h"
#include "windows/editor/program_editor.h"
#include "windows/run/run_control.h"

namespace varnock {
namespace {

// Two small buttons side by side fit where the toolbar ends.
constexpr int kButtonWidth = 56;

// The copy into a std::string gives tr the closing zero that a string_view does not promise.
// "fastest" is marked in kRunSpeeds under this class's context, so tr finds it here; a label
// without a translation comes back unchanged.
QString SpeedLabel(const RunSpeedInfo& info) {
  // The speeds in words are translated; "1×" and the like are not.
  return RunTools::tr(std::string(info.label).c_str());
}

}  // namespace

RunTools::RunTools(RunControl* control, Breakpoints* breakpoints,
                   ProgramEditor* editor, QWidget* parent)
    : QWidget(parent),
      control_(control),
      breakpoints_(breakpoints),
      editor_(editor) {
  setObjectName("RunTools");
  // Two rows of 22, the spacing of 1 and the margins of 2 above and below take 49 of these pixels.
  setFixedHeight(50);
  // Must come before NewSpeedList, whose tooltip reads the shortcuts of slower_action_ and
  // faster_action_; both are null until this call.
  CreateActions();
  speeds_ = NewSpeedList();
  const QSize button_size(kButtonWidth, 22);
  QAction* step = control_->action(RunCommand::kStep);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(1);
  grid->addWidget(speeds_, 0, 0, 1, 2);
  grid->addWidget(
      NewActionButton("ButtonStep", step->text(), step, button_size, this), 1,
      0);
  grid->addWidget(NewActionButton("ButtonInspect", tr("Inspect"),
                                  inspect_action_, button_size, this),
                  1, 1);
  connect(control_, &RunControl::SpeedChanged, this, &RunTools::ShowSpeed);
  // The signal tells only of later changes. Without this first call the list would stand at its
  // first entry, ¼×, whatever speed the control has.
  ShowSpeed();
}

void RunTools::CreateActions() {
  inspect_action_ = NewCommandAction(
      "ActionInspect", tr("Inspector"), "F12",
      tr("Show or hide the inspector: the variables and what the car senses"),
      this);
  // Nothing in this class reacts to the switch; its checked state is there for whoever takes
  // inspect_action().
  inspect_action_->setCheckable(true);
  slower_action_ = NewCommandAction("ActionSlower", tr("Slower"), "F3",
                                    tr("Run the simulation slower"), this);
  faster_action_ = NewCommandAction("ActionFaster", tr("Faster"), "F4",
                                    tr("Run the simulation faster"), this);
  connect(slower_action_, &QAction::triggered, this,
          [this] { ChangeSpeed(-1); });
  connect(faster_action_, &QAction::triggered, this,
          [this] { ChangeSpeed(1); });
  toggle_breakpoint_ = NewCommandAction(
      "ActionToggleBreakpoint", tr("Toggle breakpoint"), "F9",
      tr("Set or remove a breakpoint at the caret's line: the run pauses "
         "before it"),
      this);
  clear_breakpoints_ =
      NewCommandAction("ActionClearBreakpoints", tr("Remove all breakpoints"),
                       "Ctrl+Shift+F9", tr("Remove every breakpoint"), this);
  connect(toggle_breakpoint_, &QAction::triggered, this,
          &RunTools::ToggleBreakpointAtCaret);
  connect(clear_breakpoints_, &QAction::triggered, breakpoints_,
          &Breakpoints::ClearAll);
}

// Adding an action to a menu does not hand over its ownership: the menu belongs to parent, the
// actions stay with these tools. The speed menu is a child of the Run menu and goes with it.
QMenu* RunTools::NewRunMenu(QWidget* parent) {
  const auto command = [this](RunCommand c) { return control_->action(c); };
  QMenu* run =
      NewCommandMenu("MenuRun", tr("&Run"),
                     {command(RunCommand::kRun), command(RunCommand::kPause),
                      command(RunCommand::kResume), command(RunCommand::kStop)},
                     parent);
  run->addSeparator();
  run->addAction(command(RunCommand::kStep));
  run->addSeparator();
  run->addAction(slower_action_);
  run->addAction(faster_action_);
  QMenu* speed = NewCommandMenu("MenuSpeed", tr("Speed"), {}, run);
  for (QAction* action : speed_actions_) speed->addAction(action);
  run->addMenu(speed);
  run->addSeparator();
  run->addAction(toggle_breakpoint_);
  run->addAction(clear_breakpoints_);
  return run;
}

// Fills speed_group_ and speed_actions_ along with the list, so it is to be called once: a second
// call would append the six speeds to speed_actions_ again. Each entry and each action carries its
// RunSpeed as a number, which is what the handlers read or ShowSpeed compares.
QComboBox* RunTools::NewSpeedList() {
  auto* speeds = new QComboBox(this);
  speeds->setObjectName("SpeedList");
  // Tab reaches the list, but a click on it does not take the keyboard focus.
  speeds->setFocusPolicy(Qt::TabFocus);
  speeds->setToolTip(
      tr("Speed of the simulation: 1× is the usual pace, \"fastest\" as "
         "fast as the computer can. Sounds are heard at 1× only; at the "
         "other speeds they last as long in ticks (%1 slower, %2 faster)")
          .arg(slower_action_->shortcut().toString(QKeySequence::NativeText),
               faster_action_->shortcut().toString(QKeySequence::NativeText)));
  // A group is exclusive by default: one speed is checked at a time, and choosing the checked one
  // again leaves it checked.
  speed_group_ = new QActionGroup(this);
  for (const RunSpeedInfo& info : kRunSpeeds) {
    speeds->addItem(SpeedLabel(info), static_cast<int>(info.speed));
    QAction* action = speed_group_->addAction(SpeedLabel(info));
    action->setCheckable(true);
    action->setData(static_cast<int>(info.speed));
    action->setToolTip(speeds->toolTip());
    connect(action, &QAction::triggered, this,
            [this, speed = info.speed] { control_->SetSpeed(speed); });
    speed_actions_.push_back(action);
  }
  // activated comes only from the user's choice, not from setCurrentIndex, so ShowSpeed can move
  // the list without setting the speed again. The menu's triggered signal and setChecked stand in
  // the same relation.
  connect(speeds, &QComboBox::activated, this, [this, speeds](int index) {
    control_->SetSpeed(static_cast<RunSpeed>(speeds->itemData(index).toInt()));
  });
  // Two buttons of 56 and the grid's spacing of 1 make 113, the width of the button row below.
  speeds->setFixedSize(2 * kButtonWidth + 1, 22);
  speeds->setAccessibleName(tr("Speed"));
  speeds->setAccessibleDescription(speeds->toolTip());
  return speeds;
}

// Here index is the speed's number, not its place in the list; findData turns one into the other.
// At ¼× the place is 0 and Slower is disabled; at "fastest" it is 5 of 6 entries, 5 < 5 fails, and
// Faster is disabled.
void RunTools::ShowSpeed() {
  const int index = static_cast<int>(control_->speed());
  speeds_->setCurrentIndex(speeds_->findData(index));
  for (QAction* action : speed_actions_) {
    action->setChecked(action->data().toInt() == index);
  }
  slower_action_->setEnabled(speeds_->currentIndex() > 0);
  faster_action_->setEnabled(speeds_->currentIndex() < speeds_->count() - 1);
}

// From 1× at place 2, a delta of 1 gives place 3, 4×. From "fastest", 5 + 1 is clamped back to 5,
// so itemData is always asked for an entry that exists. The list itself moves only when ShowSpeed
// answers the control's signal.
void RunTools::ChangeSpeed(int delta) {
  const int index =
      std::clamp(speeds_->currentIndex() + delta, 0, speeds_->count() - 1);
  control_->SetSpeed(static_cast<RunSpeed>(speeds_->itemData(index).toInt()));
}

// The editor counts lines from 0, and that number is passed on as it is. The column is fetched
// only because the call returns both.
void RunTools::ToggleBreakpointAtCaret() {
  int line = 0;
  int index = 0;
  editor_->getCursorPosition(&line, &index);
  breakpoints_->Toggle(line);
}

}  // namespace varnock
