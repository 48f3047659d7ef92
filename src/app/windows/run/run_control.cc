/*
 * Turns the run commands into calls on the simulator's interpreter and drives its ticks frame by
 * frame. Commands change the phase and a few flags; Frame then asks the pacer how many ticks are
 * due and passes each through TickOrPause, which either ticks or pauses before a statement. The
 * watcher and the recorder are told of starts, ticks and stops along the way. Commands and frames
 * finish in ShowState, which compares the phase with the one last shown to enable actions,
 * announce the end of a run and move the editor's mark.
 */
#include "windows/run/run_control.h"

#include <QAction>

#include "check/diagnostic_messages.h"
#include "check/diagnostics.h"
#include "simulation/run_replay.h"
#include "simulation/simulator.h"
#include "sound/switched_sound_port.h"
#include "windows/common/command_action.h"
#include "windows/editor/breakpoints.h"
#include "windows/editor/program_document.h"
#include "windows/editor/program_editor.h"
#include "windows/run/frame_clock.h"

namespace varnock {
namespace {

// QT_TRANSLATE_NOOP marks the text for extraction without translating it; tr in OnTextChanged
// looks it up when the message is shown, so the context here must stay the class's full name.
constexpr const char* kEditedDuringRun = QT_TRANSLATE_NOOP(
    "varnock::RunControl",
    "You changed the program while it runs: the run goes on with the program "
    "as it was when you pressed Run.");

}  // namespace

// With stepped false a paused run offers Resume and Step but not Stop; with stepped true it offers
// all three. While stopping, no command is allowed until the phase changes again.
bool MayGive(RunCommand command, RunPhase phase, bool stepped) {
  switch (phase) {
    case RunPhase::kIdle:
      return command == RunCommand::kRun || command == RunCommand::kStep;
    case RunPhase::kRunning:
      return command == RunCommand::kPause || command == RunCommand::kStop;
    case RunPhase::kPaused:
      return command == RunCommand::kResume || command == RunCommand::kStep ||
             (stepped && command == RunCommand::kStop);
    case RunPhase::kStopping:
      return false;
  }
  return false;
}

// The clock is read from parts_, since the parameter has been moved from by then; this relies on
// parts_ being declared before pacer_. The actions must exist before the closing ShowState, which
// dereferences each of them. Because TextReplacing ends the run first, the textChanged that
// follows a replacement finds no run and gives no message about editing.
RunControl::RunControl(Simulator& simulator, RunControlParts parts,
                       QObject* parent)
    : QObject(parent),
      simulator_(simulator),
      parts_(std::move(parts)),
      pacer_(parts_.clock),
      recorder_(simulator) {
  CreateActions();
  connect(parts_.editor, &QsciScintilla::textChanged, this,
          &RunControl::OnTextChanged);
  connect(parts_.document, &ProgramDocument::TextReplacing, this,
          &RunControl::StopNow);
  ShowState();
}

void RunControl::CreateActions() {
  using Row = CommandRow<RunControl, RunCommand>;
  // Rows stand in the order of RunCommand: action() and ShowState convert between a command and
  // its index in actions_, so a row out of place would enable the wrong button.
  const Row commands[] = {
      {RunCommand::kRun, "ActionRun",
       QT_TRANSLATE_NOOP("varnock::Commands", "Run"), "F5",
       QT_TRANSLATE_NOOP("varnock::Commands", "Run the program"),
       &RunControl::Run},
      {RunCommand::kPause, "ActionPause",
       QT_TRANSLATE_NOOP("varnock::Commands", "Pause"), "F6",
       QT_TRANSLATE_NOOP("varnock::Commands", "Pause the run"),
       &RunControl::Pause},
      {RunCommand::kResume, "ActionResume",
       QT_TRANSLATE_NOOP("varnock::Commands", "Resume"), "F7",
       QT_TRANSLATE_NOOP("varnock::Commands", "Resume the paused run"),
       &RunControl::Resume},
      {RunCommand::kStop, "ActionStop",
       QT_TRANSLATE_NOOP("varnock::Commands", "Stop"), "Shift+F5",
       QT_TRANSLATE_NOOP("varnock::Commands", "Stop the run"),
       &RunControl::Stop},
      {RunCommand::kStep, "ActionStep",
       QT_TRANSLATE_NOOP("varnock::Commands", "Step"), "F10",
       QT_TRANSLATE_NOOP(
           "varnock::Commands",
           "Run until the next statement starts, then pause before it; without "
           "a "
           "run, start the program paused before its first statement"),
       &RunControl::Step},
  };
  NewCommandActions(this, commands, actions_);
}

std::string RunControl::WhyRunDoesNothing(
    const std::vector<std::string>& lines) {
  // Takes the first finding about the header and passes over other kinds, which are not what is
  // being explained here.
  for (const Finding& f : DiagnoseProgram(lines)) {
    if (f.kind == FindingKind::kNoHeader ||
        f.kind == FindingKind::kHeaderNotFirst) {
      // The message is put in last, so a percent sign with a digit inside it is not taken for a
      // placeholder.
      return tr("Run does nothing. Line %1: %2")
          .arg(f.line)
          .arg(QString::fromStdString(f.message))
          .toStdString();
    }
  }
  // A text of blank lines has no findings at all.
  return tr("Run does nothing. Line %1: %2")
      .arg(1)
      .arg(QString::fromStdString(FindingMessage(FindingKind::kNoHeader, {})))
      .toStdString();
}

RunPhase RunControl::phase() const { return simulator_.interpreter().phase(); }

void RunControl::Run() {
  Start();
  ShowState();
}

// Leaves ShowState to its callers, so that Step can pause the new run before anything is shown.
bool RunControl::Start() {
  Interpreter& interpreter = simulator_.interpreter();
  // Read before interpreter.Run, which changes the phase. When a run is already under way, the
  // watcher and the recorder are left alone and no message is given.
  const bool may_run = interpreter.phase() == RunPhase::kIdle;
  const std::vector<std::string> lines = parts_.document->Lines();
  if (may_run) {
    // The previous recording is closed and announced before RunStarting and before the watcher may
    // move the car for the new run.
    Recorded(recorder_.Finish());
    emit RunStarting();
    if (watcher_ != nullptr) watcher_->Starting();
    // The recipe is asked for after Starting, because it describes the start the watcher has just
    // set up, and recording begins before the interpreter does.
    recorder_.Begin(
        watcher_ != nullptr ? watcher_->RecipeOfRun(lines) : nullptr, lines);
  }
  const bool started = interpreter.Run(lines);
  if (may_run && watcher_ != nullptr) watcher_->Started(started);
  if (may_run && !started) recorder_.Abandon();
  if (!started) {
    if (may_run) emit Message(QString::fromStdString(WhyRunDoesNothing(lines)));
    return false;
  }
  // Flags left from the previous run would otherwise pause this one early, pass its first
  // breakpoint or hide its running line.
  stepping_ = false;
  stepped_ = false;
  pass_breakpoint_ = false;
  edited_during_run_ = false;
  // The run's first tick comes with the next frame, however long ago the
  // last one was.
  pacer_.Restart();
  if (parts_.breakpoints != nullptr) parts_.breakpoints->StartRun();
  return true;
}

void RunControl::Recorded(std::optional<RecordedRun> run) {
  if (run) emit RunRecorded(*run);
}

void RunControl::ArenaChanged() { Recorded(recorder_.ArenaChanged()); }

void RunControl::ShowPlayedBackRow(int row) {
  played_back_row_ = row;
  ShowState();
}

// Clearing stepped_ makes this a plain pause, for which MayGive keeps Stop disabled.
void RunControl::Pause() {
  simulator_.interpreter().Pause();
  stepping_ = false;
  stepped_ = false;
  ShowState();
}

void RunControl::Resume() {
  Interpreter& interpreter = simulator_.interpreter();
  if (interpreter.phase() == RunPhase::kPaused) {
    interpreter.Resume();
    stepping_ = false;
    stepped_ = false;
    // Without this, TickOrPause would find the same breakpoint again and pause before a single
    // tick had run.
    pass_breakpoint_ = true;
  }
  ShowState();
}

void RunControl::Stop() {
  if (watcher_ != nullptr && simulator_.interpreter().running()) {
    watcher_->Stopped();
  }
  if (phase() == RunPhase::kPaused && stepped_) {
    // Pause keeps Stop disabled; a pupil stepping through the program may
    // end it where it stands, without one more statement.
    StopNow();
    return;
  }
  simulator_.interpreter().Stop();
  ShowState();
}

void RunControl::Step() {
  Interpreter& interpreter = simulator_.interpreter();
  if (interpreter.phase() == RunPhase::kIdle) {
    // Paused before the first statement, with nothing run yet.
    if (Start()) {
      interpreter.Pause();
      stepped_ = true;
    }
  } else if (interpreter.phase() == RunPhase::kPaused) {
    interpreter.Resume();
    stepping_ = true;
    stepped_ = false;
    // A step ends only after at least one tick. Say the run stands before row 4: the first tick
    // passes the check through pass_breakpoint_ and makes the count 1; later ticks run while
    // NextStatementRow is negative, and once it names a row, the run pauses there.
    ticks_in_step_ = 0;
    pass_breakpoint_ = true;
  }
  ShowState();
}

void RunControl::StopNow() {
  Interpreter& interpreter = simulator_.interpreter();
  if (interpreter.running()) {
    if (watcher_ != nullptr) watcher_->Stopped();
    // A paused run is resumed first so that the tick below can serve the stop. That tick goes
    // straight to the simulator, past the breakpoint check in TickOrPause and outside the pacer's
    // count.
    interpreter.Resume();
    interpreter.Stop();
    stepping_ = false;
    stepped_ = false;
    // The tick serves the stop request: "END", and the drive stops.
    simulator_.Tick();
    Recorded(recorder_.AfterTick(false));
  }
  ShowState();
}

bool RunControl::WorldAtRest() const {
  return !simulator_.interpreter().running() && CarStandsStill(simulator_);
}

void RunControl::ShowState() {
  const RunPhase now = phase();
  const bool ended = now == RunPhase::kIdle && shown_phase_ != RunPhase::kIdle;
  // Updated before the signal, so a slot that leads back into ShowState does not announce the same
  // end twice.
  shown_phase_ = now;
  if (ended) emit RunEnded();
  if (now != RunPhase::kIdle && parts_.frame_clock != nullptr) {
    parts_.frame_clock->Wake();
  }
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    const bool enabled = MayGive(static_cast<RunCommand>(i), now, stepped_);
    if (actions_[i]->isEnabled() != enabled) actions_[i]->setEnabled(enabled);
  }
  const int row = MarkedLine();
  // The editor forgets the mark itself when its text is replaced.
  if (row == parts_.editor->RunningLine()) return;
  if (row < 0) {
    parts_.editor->ClearRunningLine();
  } else {
    parts_.editor->MarkRunningLine(row);
  }
}

void RunControl::SetSpeed(RunSpeed speed) {
  pacer_.set_speed(speed);
  if (parts_.sound != nullptr) {
    parts_.sound->set_ticked(speed != RunSpeed::kNormal);
  }
  PaceFrameClock();
  emit SpeedChanged(speed);
}

// Must follow the frame's ticks, as NextTick is what finds the budget used up and sets hurried.
void RunControl::PaceFrameClock() {
  if (parts_.frame_clock == nullptr) return;
  // No frame follows straight on another while nothing can tick, or while
  // frames do not need their whole budget: a paused or minimised window, or
  // one whose program has ended, would only spin.
  const bool busy = pacer_.hurried() && !simulator_.minimized() &&
                    !simulator_.interpreter().paused();
  if (parts_.frame_clock->busy() != busy) parts_.frame_clock->set_busy(busy);
}

int RunControl::Frame() {
  pacer_.BeginFrame();
  int ticks = 0;
  // At speeds other than fastest, 2.5 ticks owed give two ticks here, and the half is carried into
  // the next frame.
  while (pacer_.NextTick(simulator_.interpreter().running())) {
    if (!TickOrPause()) {
      // Paused, minimised or at rest: the time until a tick can run again
      // is not made up.
      pacer_.Restart();
      break;
    }
    ++ticks;
    const bool watcher_done = watcher_ != nullptr && !watcher_->AfterTick();
    Recorded(recorder_.AfterTick(watcher_done));
    // Whole ticks still owed are dropped: with 2.4 left, the next BeginFrame keeps 0.4.
    if (watcher_done) break;
  }
  PaceFrameClock();
  ShowState();
  return ticks;
}

bool RunControl::TickOrPause() {
  Interpreter& interpreter = simulator_.interpreter();
  if (simulator_.minimized() || interpreter.paused()) return false;
  // A world at rest stays exactly as it is until a run starts, so that a
  // run after Reset starts where a run in a new simulator does, however
  // long the window idled.
  if (!interpreter.running() && WorldAtRest()) return false;
  const int next = interpreter.NextStatementRow();
  if (next >= 0 && !pass_breakpoint_) {
    const bool step_done = stepping_ && ticks_in_step_ > 0;
    const bool breakpoint =
        parts_.breakpoints != nullptr && parts_.breakpoints->PausesBefore(next);
    if (step_done || breakpoint) {
      interpreter.Pause();
      stepping_ = false;
      // Marks the pause as one from a step or breakpoint, which enables Stop and lets it end the
      // run on the spot.
      stepped_ = true;
      return false;
    }
  }
  if (watcher_ != nullptr) watcher_->BeforeTick();
  simulator_.Tick();
  // The pass holds for one tick, so a loop that comes back to the same breakpoint pauses there
  // again.
  pass_breakpoint_ = false;
  ++ticks_in_step_;
  return true;
}

// A run paused in the middle of a statement has no next row, and the row being executed is shown
// instead.
int ShownRow(const Interpreter& interpreter) {
  if (!interpreter.running()) return -1;
  if (interpreter.paused()) {
    const int next = interpreter.NextStatementRow();
    if (next >= 0) return next;
  }
  return interpreter.current_row();
}

// A played back row counts only while no program runs. After an edit, the run's rows may no longer
// match the text, so nothing is marked.
int RunControl::MarkedLine() const {
  if (!simulator_.interpreter().running()) return played_back_row_;
  return edited_during_run_ ? -1 : ShownRow(simulator_.interpreter());
}

// Acts on the first edit of a run only; edited_during_run_ silences the later ones until Start
// clears it.
void RunControl::OnTextChanged() {
  if (!simulator_.interpreter().running() || edited_during_run_) return;
  edited_during_run_ = true;
  if (parts_.breakpoints != nullptr) parts_.breakpoints->KeepRunRows();
  parts_.editor->ClearRunningLine();
  emit Message(tr(kEditedDuringRun));
}

}  // namespace varnock
