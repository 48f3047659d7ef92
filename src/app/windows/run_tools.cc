/*
 * Builds the speed list, the two buttons and the actions behind them, and keeps what they show in
 * step with the run. The actions hold the state: a button click triggers its action, and the
 * action's changed signal carries the enabled and checked state back to the button. A choice of
 * speed goes to RunControl::SetSpeed and returns through SpeedChanged to ShowSpeed, which updates
 * the list and the actions together. Whether Step is allowed is not signalled here, so Sync has to
 * be called when that may have changed.
 */
#include "windows/run_tools.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <algorithm>

#include "windows/breakpoints.h"
#include "windows/command_action.h"
#include "windows/program_editor.h"
#include "windows/run_control.h"

namespace varnock {
namespace {

// Two small buttons side by side fit where the toolbar ends.
constexpr int kButtonWidth = 56;

QString SpeedLabel(const RunSpeedInfo& info) {
  // Pointer and length are both passed, so the label needs no terminating zero.
  return QString::fromUtf8(info.label.data(),
                           static_cast<qsizetype>(info.label.size()));
}

// A small tool bar button that runs action and shows its state.
QPushButton* NewActionButton(const char* name, QAction* action,
                             QWidget* parent) {
  auto* button = new QPushButton(action->text(), parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(kButtonWidth, 22);
  button->setToolTip(action->toolTip());
  button->setCheckable(action->isCheckable());
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  // Runs only on a change after this point; a state the action already has must be copied by the
  // caller, as the constructor does for the checked inspector button.
  QObject::connect(action, &QAction::changed, button, [button, action] {
    button->setEnabled(action->isEnabled());
    button->setChecked(action->isChecked());
  });
  return button;
}

}  // namespace

RunTools::RunTools(RunControl* control, Breakpoints* breakpoints,
                   ProgramEditor* editor, QWidget* inspector, QWidget* parent)
    : QWidget(parent),
      control_(control),
      breakpoints_(breakpoints),
      editor_(editor),
      inspector_(inspector) {
  setObjectName("RunTools");
  setFixedHeight(50);

  step_action_ = NewCommandAction(
      "ActionStep", "Step", "F10",
      "Run until the next statement starts, then pause before it; without a "
      "run, start the program paused before its first statement",
      this);
  connect(step_action_, &QAction::triggered, this, &RunTools::StepChosen);
  inspect_action_ = NewCommandAction(
      "ActionInspect", "Inspector", "F12",
      "Show or hide the inspector: the variables and what the car senses",
      this);
  // Checked before toggled is connected, so building the tools does not itself show or hide the
  // inspector. isVisibleTo asks about the inspector's own setting, which holds even while the
  // window is not on screen yet.
  inspect_action_->setCheckable(true);
  inspect_action_->setChecked(
      inspector_->isVisibleTo(inspector_->parentWidget()));
  connect(inspect_action_, &QAction::toggled, inspector_, &QWidget::setVisible);
  slower_action_ = NewCommandAction("ActionSlower", "Slower", "F3",
                                    "Run the simulation slower", this);
  faster_action_ = NewCommandAction("ActionFaster", "Faster", "F4",
                                    "Run the simulation faster", this);
  connect(slower_action_, &QAction::triggered, this,
          [this] { ChangeSpeed(-1); });
  connect(faster_action_, &QAction::triggered, this,
          [this] { ChangeSpeed(1); });
  toggle_breakpoint_ = NewCommandAction(
      "ActionToggleBreakpoint", "Breakpoint at the caret", "F9",
      "Set or remove a breakpoint at the caret's line: the run pauses "
      "before it",
      this);
  clear_breakpoints_ =
      NewCommandAction("ActionClearBreakpoints", "Remove all breakpoints",
                       "Ctrl+Shift+F9", "Remove every breakpoint", this);
  connect(toggle_breakpoint_, &QAction::triggered, this,
          &RunTools::ToggleBreakpointAtCaret);
  connect(clear_breakpoints_, &QAction::triggered, breakpoints_,
          &Breakpoints::ClearAll);

  speeds_ = new QComboBox(this);
  speeds_->setObjectName("SpeedList");
  speeds_->setFocusPolicy(Qt::NoFocus);
  speed_group_ = new QActionGroup(this);
  // The list's items and the actions carry the same enum value as data, so ShowSpeed can find both
  // by value rather than by position.
  for (const RunSpeedInfo& info : kRunSpeeds) {
    speeds_->addItem(SpeedLabel(info), static_cast<int>(info.speed));
    QAction* action = speed_group_->addAction(SpeedLabel(info));
    action->setCheckable(true);
    action->setData(static_cast<int>(info.speed));
    connect(action, &QAction::triggered, this,
            [this, speed = info.speed] { control_->SetSpeed(speed); });
    speed_actions_.push_back(action);
  }
  speeds_->setToolTip(
      QString("Speed of the simulation: 1× is the usual pace, \"fastest\" as "
              "fast as the computer can. Sounds are heard at 1× only; at the "
              "other speeds they last as long in ticks (%1 slower, %2 faster)")
          .arg(slower_action_->shortcut().toString(QKeySequence::NativeText),
               faster_action_->shortcut().toString(QKeySequence::NativeText)));
  for (QAction* action : speed_actions_) action->setToolTip(speeds_->toolTip());
  // activated comes only from the user's choice, not from setCurrentIndex, so ShowSpeed can move
  // the list without setting the speed again.
  connect(speeds_, &QComboBox::activated, this, [this](int index) {
    control_->SetSpeed(static_cast<RunSpeed>(speeds_->itemData(index).toInt()));
  });
  connect(control_, &RunControl::SpeedChanged, this, &RunTools::ShowSpeed);
  // As wide as the row below it: two buttons of 56 and the grid's spacing of 1 make 113. In
  // height, margins of 2 and 2, two rows of 22 and the spacing make 49, within the fixed 50.
  speeds_->setFixedSize(2 * kButtonWidth + 1, 22);

  step_ = NewActionButton("ButtonStep", step_action_, this);
  inspect_ = NewActionButton("ButtonInspect", inspect_action_, this);
  inspect_->setText("Inspect");
  inspect_->setChecked(inspect_action_->isChecked());

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(1);
  grid->addWidget(speeds_, 0, 0, 1, 2);
  grid->addWidget(step_, 1, 0);
  grid->addWidget(inspect_, 1, 1);
  // SpeedChanged tells only of later changes, so the first state is fetched here, once the list is
  // filled and both buttons follow their actions.
  ShowSpeed();
  Sync();
}

void RunTools::Sync() {
  const bool can_step = control_->CanStep();
  if (step_action_->isEnabled() != can_step) step_action_->setEnabled(can_step);
}

void RunTools::ShowSpeed() {
  // This is the enum's value, not a row of the list; findData turns it into the row.
  const int index = static_cast<int>(control_->speed());
  speeds_->setCurrentIndex(speeds_->findData(index));
  for (QAction* action : speed_actions_) {
    action->setChecked(action->data().toInt() == index);
  }
  // Read after the list has moved: the first row turns Slower off and the last row turns Faster
  // off.
  slower_action_->setEnabled(speeds_->currentIndex() > 0);
  faster_action_->setEnabled(speeds_->currentIndex() < speeds_->count() - 1);
}

void RunTools::ChangeSpeed(int delta) {
  // At row 0 a delta of -1 gives -1, which is clamped back to 0. The list itself is not moved
  // here; that is left to ShowSpeed once the control reports the new speed.
  const int index =
      std::clamp(speeds_->currentIndex() + delta, 0, speeds_->count() - 1);
  control_->SetSpeed(static_cast<RunSpeed>(speeds_->itemData(index).toInt()));
}

void RunTools::ToggleBreakpointAtCaret() {
  int line = 0;
  int index = 0;
  // QScintilla counts lines from 0, and the number goes to Breakpoints as it is; the column is not
  // used.
  editor_->getCursorPosition(&line, &index);
  breakpoints_->Toggle(line);
}

}  // namespace varnock
