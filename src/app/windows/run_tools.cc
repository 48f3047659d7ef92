#include "windows/run_tools.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "windows/breakpoints.h"
#include "windows/program_editor.h"
#include "windows/run_control.h"

namespace varnock {
namespace {

// Two small buttons side by side fit where the toolbar ends.
constexpr int kButtonWidth = 56;

QString WithKey(const QString& tip, const QKeySequence& keys) {
  return QString("%1 (%2)").arg(tip, keys.toString(QKeySequence::NativeText));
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
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(1);

  speeds_ = new QComboBox(this);
  speeds_->setObjectName("SpeedList");
  speeds_->setFocusPolicy(Qt::NoFocus);
  for (const RunSpeedInfo& info : kRunSpeeds) {
    speeds_->addItem(
        QString::fromUtf8(info.label.data(),
                          static_cast<qsizetype>(info.label.size())),
        static_cast<int>(info.speed));
  }
  speeds_->setCurrentIndex(static_cast<int>(RunSpeed::kNormal));
  speeds_->setToolTip(
      QString("Speed of the simulation: 1× is the usual pace, \"fastest\" as "
              "fast as the computer can. Sounds are heard at 1× only; at the "
              "other speeds they last as long in ticks (%1 slower, %2 faster)")
          .arg(QKeySequence(Qt::Key_F3).toString(QKeySequence::NativeText),
               QKeySequence(Qt::Key_F4).toString(QKeySequence::NativeText)));
  connect(speeds_, &QComboBox::activated, this, [this](int index) {
    control_->SetSpeed(static_cast<RunSpeed>(speeds_->itemData(index).toInt()));
  });
  connect(control_, &RunControl::SpeedChanged, this, [this](RunSpeed speed) {
    speeds_->setCurrentIndex(speeds_->findData(static_cast<int>(speed)));
  });
  speeds_->setFixedSize(2 * kButtonWidth + 1, 22);
  grid->addWidget(speeds_, 0, 0, 1, 2);

  const QKeySequence step_keys(Qt::Key_F10);
  step_ = new QPushButton("Step", this);
  step_->setObjectName("ButtonStep");
  step_->setFocusPolicy(Qt::NoFocus);
  step_->setFixedSize(kButtonWidth, 22);
  step_->setToolTip(WithKey(
      "Run until the next statement starts, then pause before it; without a "
      "run, start the program paused before its first statement",
      step_keys));
  connect(step_, &QPushButton::clicked, this, &RunTools::StepChosen);
  grid->addWidget(step_, 1, 0);

  const QKeySequence inspect_keys(Qt::Key_F12);
  inspect_ = new QPushButton("Inspect", this);
  inspect_->setObjectName("ButtonInspect");
  inspect_->setFocusPolicy(Qt::NoFocus);
  inspect_->setFixedSize(kButtonWidth, 22);
  inspect_->setCheckable(true);
  inspect_->setChecked(inspector_->isVisibleTo(inspector_->parentWidget()));
  inspect_->setToolTip(WithKey(
      "Show or hide the inspector: the variables and what the car senses",
      inspect_keys));
  connect(inspect_, &QPushButton::toggled, inspector_, &QWidget::setVisible);
  grid->addWidget(inspect_, 1, 1);

  AddShortcut(step_keys, &RunTools::ClickStep);
  AddShortcut(inspect_keys, &RunTools::ToggleInspector);
  AddShortcut(QKeySequence(Qt::Key_F3), &RunTools::Slower);
  AddShortcut(QKeySequence(Qt::Key_F4), &RunTools::Faster);
  AddShortcut(QKeySequence(Qt::Key_F9), &RunTools::ToggleBreakpointAtCaret);
  AddShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9),
              &RunTools::ClearBreakpoints);
  Sync();
}

void RunTools::AddShortcut(const QKeySequence& keys,
                           void (RunTools::*command)()) {
  auto* shortcut = new QShortcut(keys, this);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, command);
}

void RunTools::Sync() {
  const bool can_step = control_->CanStep();
  if (step_->isEnabled() != can_step) step_->setEnabled(can_step);
}

void RunTools::ClickStep() {
  if (step_->isEnabled()) step_->click();
}

void RunTools::ToggleInspector() { inspect_->toggle(); }

void RunTools::ChangeSpeed(int delta) {
  const int index =
      std::clamp(speeds_->currentIndex() + delta, 0, speeds_->count() - 1);
  control_->SetSpeed(static_cast<RunSpeed>(speeds_->itemData(index).toInt()));
}

void RunTools::ToggleBreakpointAtCaret() {
  int line = 0;
  int index = 0;
  editor_->getCursorPosition(&line, &index);
  breakpoints_->Toggle(line);
}

void RunTools::ClearBreakpoints() { breakpoints_->ClearAll(); }

}  // namespace varnock
