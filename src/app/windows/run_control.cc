/*
 * Runs the simulator frame by frame and decides before each tick whether to run it or to pause
 * instead. Start, Resume and Step only set the interpreter's state and a few flags; TickOrPause
 * reads these in the frames that follow, so a step ends in a later Frame, not inside Step. StopNow
 * is the exception and runs a tick itself. After a frame or a change of speed the frame clock is
 * told whether to sleep between frames.
 */
#include "windows/run_control.h"

#include "interpreter/diagnostic_messages.h"
#include "interpreter/diagnostics.h"
#include "simulation/simulator.h"
#include "sound/switched_sound_port.h"
#include "windows/breakpoints.h"
#include "windows/frame_clock.h"
#include "windows/program_editor.h"

namespace varnock {
namespace {

constexpr const char* kEditedDuringRun =
    "You changed the program while it runs: the run goes on with the program "
    "as it was when you pressed Run.";

}  // namespace

// parts has been moved from when pacer_ is made, so the clock is read from parts_; this relies on
// parts_ being declared before pacer_. The editor must be given, while the other pointers are
// tested before use.
RunControl::RunControl(Simulator& simulator, RunControlParts parts,
                       QObject* parent)
    : QObject(parent),
      simulator_(simulator),
      parts_(std::move(parts)),
      pacer_(parts_.clock) {
  connect(parts_.editor, &QsciScintilla::textChanged, this,
          &RunControl::OnTextChanged);
}

// Reports the first finding about the header and passes over all other kinds.
std::string RunControl::WhyRunDoesNothing(
    const std::vector<std::string>& lines) {
  for (const Finding& f : DiagnoseProgram(lines)) {
    if (f.kind == FindingKind::kNoHeader ||
        f.kind == FindingKind::kHeaderNotFirst) {
      return "Run does nothing. Line " + std::to_string(f.line) + ": " +
             f.message;
    }
  }
  // A text of blank lines has no findings at all.
  return "Run does nothing. Line 1: " +
         FindingMessage(FindingKind::kNoHeader, {});
}

bool RunControl::Start(const std::vector<std::string>& lines) {
  Interpreter& interpreter = simulator_.interpreter();
  // Read before Run, which can change the buttons. When Run was not available anyway, a refusal
  // stays silent, as the header would be the wrong reason to give.
  const bool may_run = interpreter.buttons().run;
  if (!interpreter.Run(lines)) {
    if (may_run) emit Message(QString::fromStdString(WhyRunDoesNothing(lines)));
    return false;
  }
  // Reset only once a run has started, so a refused Run leaves the step and the edited mark of a
  // run in progress alone.
  stepping_ = false;
  pass_breakpoint_ = false;
  edited_during_run_ = false;
  if (parts_.breakpoints != nullptr) parts_.breakpoints->StartRun();
  return true;
}

void RunControl::Pause() {
  simulator_.interpreter().Pause();
  stepping_ = false;
}

void RunControl::Resume() {
  Interpreter& interpreter = simulator_.interpreter();
  if (!interpreter.paused()) return;
  interpreter.Resume();
  stepping_ = false;
  // Without this, a run paused at a breakpoint would meet the same breakpoint in the next
  // TickOrPause and pause again before any tick.
  pass_breakpoint_ = true;
}

bool RunControl::CanStep() const {
  const RunButtons& b = simulator_.interpreter().buttons();
  return b.run || b.resume;
}

void RunControl::Step(const std::vector<std::string>& lines) {
  Interpreter& interpreter = simulator_.interpreter();
  if (interpreter.buttons().run) {
    // Paused before the first statement, with nothing run yet.
    if (Start(lines)) interpreter.Pause();
    return;
  }
  if (!interpreter.paused()) return;
  interpreter.Resume();
  stepping_ = true;
  // At 0 the statement the run stands before cannot end the step; only one that is reached after a
  // tick can.
  ticks_in_step_ = 0;
  pass_breakpoint_ = true;
}

// Ticks the simulator directly rather than through TickOrPause, so neither a breakpoint nor a
// minimised window holds up the stop. A paused program is resumed first so that this tick is not a
// paused one.
void RunControl::StopNow() {
  Interpreter& interpreter = simulator_.interpreter();
  if (!interpreter.running()) return;
  interpreter.Resume();
  interpreter.Stop();
  stepping_ = false;
  // The tick serves the stop request: "END", and the drive stops.
  simulator_.Tick();
}

// The pacer comes first, since PaceFrameClock reads the speed from it; the signal comes last, so
// that a listener asking speed() gets the new one.
void RunControl::SetSpeed(RunSpeed speed) {
  pacer_.set_speed(speed);
  if (parts_.sound != nullptr) {
    parts_.sound->set_ticked(speed != RunSpeed::kNormal);
  }
  PaceFrameClock();
  emit SpeedChanged(speed);
}

void RunControl::PaceFrameClock() {
  if (parts_.frame_clock == nullptr) return;
  // No frame follows straight on another while nothing can tick: a paused
  // or minimised window would only spin.
  const bool busy = pacer_.speed() == RunSpeed::kFastest &&
                    !simulator_.minimized() &&
                    !simulator_.interpreter().paused();
  // This is checked after every frame, so the clock is told only of a change.
  if (parts_.frame_clock->busy() != busy) parts_.frame_clock->set_busy(busy);
}

int RunControl::Frame() {
  pacer_.BeginFrame();
  // Counted here because NextTick has already counted a tick that TickOrPause then refuses. If
  // four ticks are owed and a breakpoint stops the third, this returns 2 while the pacer's count
  // is 3.
  int ticks = 0;
  while (pacer_.NextTick() && TickOrPause()) ++ticks;
  PaceFrameClock();
  return ticks;
}

// In a step the first tick runs regardless, as pass_breakpoint_ is set. While NextStatementRow is
// negative, further ticks run; the first row of 0 or more then finds ticks_in_step_ above 0 and
// pauses before that statement.
bool RunControl::TickOrPause() {
  Interpreter& interpreter = simulator_.interpreter();
  if (simulator_.minimized() || interpreter.paused()) return false;
  const int next = interpreter.NextStatementRow();
  if (next >= 0 && !pass_breakpoint_) {
    const bool step_done = stepping_ && ticks_in_step_ > 0;
    const bool breakpoint =
        parts_.breakpoints != nullptr && parts_.breakpoints->PausesBefore(next);
    if (step_done || breakpoint) {
      interpreter.Pause();
      stepping_ = false;
      return false;
    }
  }
  simulator_.Tick();
  // The pass covers one tick only, so a loop that comes back to the same breakpoint pauses there
  // again.
  pass_breakpoint_ = false;
  ++ticks_in_step_;
  return true;
}

// A run paused in the middle of a statement has no next row, so the row being executed is shown
// instead.
int ShownRow(const Interpreter& interpreter) {
  if (!interpreter.running()) return -1;
  if (interpreter.paused()) {
    const int next = interpreter.NextStatementRow();
    if (next >= 0) return next;
  }
  return interpreter.current_row();
}

int RunControl::MarkedLine() const {
  return edited_during_run_ ? -1 : ShownRow(simulator_.interpreter());
}

// Acts on the first edit of a run only; the flag stays set until the next successful Start, so the
// message appears once per run. With the program ended by StopNow beforehand, replacing the text
// does nothing here.
void RunControl::OnTextChanged() {
  if (!simulator_.interpreter().running() || edited_during_run_) return;
  edited_during_run_ = true;
  if (parts_.breakpoints != nullptr) parts_.breakpoints->KeepRunRows();
  parts_.editor->ClearRunningLine();
  emit Message(kEditedDuringRun);
}

}  // namespace varnock
