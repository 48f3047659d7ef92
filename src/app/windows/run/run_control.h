#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/run_state.h"
#include "simulation/run_replay.h"
#include "windows/run/run_pacer.h"
#include "windows/run/run_recorder.h"

class QAction;

namespace varnock {

class Breakpoints;
class Interpreter;
class FrameClock;
class ProgramDocument;
class ProgramEditor;
class Simulator;
class SwitchedSoundPort;

/// The commands that start, pause and end a run.
enum class RunCommand : std::size_t { kRun, kPause, kResume, kStop, kStep };

/// Whether a command may be given while the run is in a phase, which is
/// whether its button and menu entry are enabled. Step starts a run paused
/// before its first statement, or takes a paused run one statement on.
/// stepped: the pause came from Step or a breakpoint, not from Pause; such a
/// run may also be stopped where it stands.
bool MayGive(RunCommand command, RunPhase phase, bool stepped = false);

/// The program table row a run stands at: the one being executed, or while
/// paused before a statement the one that runs next; -1 with no run.
int ShownRow(const Interpreter& interpreter);

/// Follows a run tick by tick, as a task's checklist does.
class RunWatcher {
 public:
  virtual ~RunWatcher() = default;
  /// Run or Step is about to start the program.
  virtual void Starting() = 0;
  /// Whether it started after Starting.
  virtual void Started(bool started) = 0;
  /// Stop, or a new text, ends the run before the program ended itself.
  virtual void Stopped() = 0;
  /// Around each tick a frame runs; AfterTick returns false to end the
  /// frame's ticks.
  virtual void BeforeTick() = 0;
  virtual bool AfterTick() = 0;
  /// How the run Starting began can be made again, when the watcher put the
  /// simulator at its start itself (a task's start), with program as Run
  /// got it; null to have the run start from where the car stands. The
  /// run control adds the tape and the ticks.
  virtual std::shared_ptr<RunRecipe> RecipeOfRun(
      const std::vector<std::string>& program) = 0;
};

/// What the window needs beside the simulator to run, pace and step a
/// program.
struct RunControlParts {
  /// The program that Run and Step start; New and Open stop a run before
  /// they replace it.
  ProgramDocument* document = nullptr;
  /// The document's editor, which marks the line that runs.
  ProgramEditor* editor = nullptr;
  Breakpoints* breakpoints = nullptr;
  /// Switched to ticked sound at every speed but 1×; may be null.
  SwitchedSoundPort* sound = nullptr;
  /// Told to stop sleeping between frames at "fastest", and woken by a run;
  /// may be null.
  FrameClock* frame_clock = nullptr;
  /// The clock of the pacer; the steady clock when empty.
  RunPacer::Clock clock;
};

/// The run commands around the simulator: Run with a word when it does
/// nothing, Pause, Resume, Stop, Step, the speeds, pausing at breakpoints,
/// the line the editor marks as running, and what happens when the text
/// changes under a run. Each command has one action, which the tool bar,
/// the Run menu and its key share; the control enables the actions as the
/// run's phase allows after every command and frame.
class RunControl : public QObject {
  Q_OBJECT

 public:
  /// simulator and the parts must outlive the control.
  RunControl(Simulator& simulator, RunControlParts parts,
             QObject* parent = nullptr);

  /// The action of a command ("ActionRun" F5, "ActionPause" F6,
  /// "ActionResume" F7, "ActionStop" Shift+F5, "ActionStep" F10).
  QAction* action(RunCommand command) const {
    return actions_[static_cast<std::size_t>(command)];
  }

  /// Run: starts the document's program; when Run does nothing although it
  /// may, says why in a message.
  void Run();
  void Pause();
  /// Resume; it also ends a step.
  void Resume();
  /// Stop: the next tick ends the run; a run paused by Step or a
  /// breakpoint ends at once, where it stands (see StopNow).
  void Stop();
  /// Step: while paused, runs until the next statement starts and pauses
  /// before it; with no program running, starts the document's program and
  /// pauses before its first statement.
  void Step();
  /// Ends a running or paused program at once, as Stop and the tick after
  /// it would (before Open and New replace the text).
  void StopNow();

  /// Where the run stands.
  RunPhase phase() const;

  RunSpeed speed() const { return pacer_.speed(); }
  void SetSpeed(RunSpeed speed);
  RunPacer& pacer() { return pacer_; }

  /// One frame: the ticks the chosen speed owes since the last frame,
  /// pausing first when the next statement has a breakpoint or ends a step;
  /// none while no program runs and the world is at rest, which so stays
  /// exactly as it is. Returns the ticks run.
  int Frame();

  /// Whether nothing in the world can change by itself: no program runs,
  /// the motors are off and the car stands still.
  bool WorldAtRest() const;

  /// The editor line to mark as running: the line being executed, or while
  /// paused before a statement the line that runs next; -1 when there is no
  /// run or the text was edited during it.
  int MarkedLine() const;

  /// Follows every run from now on; null for none. It must outlive the
  /// control or be replaced first.
  void set_run_watcher(RunWatcher* watcher) { watcher_ = watcher; }

  /// The arena was changed by hand: a run being recorded is recorded up to
  /// the tick before.
  void ArenaChanged();
  /// Marks row as the line a played back tick ran, while no program runs;
  /// -1 for none.
  void ShowPlayedBackRow(int row);

  /// Words for the message pane when Run finds no header: the finding's
  /// sentence with its line.
  static std::string WhyRunDoesNothing(const std::vector<std::string>& lines);

 signals:
  /// A line for the message pane.
  void Message(const QString& line);
  /// The speed changed.
  void SpeedChanged(RunSpeed speed);
  /// A run ended: the program ended itself, or was stopped.
  void RunEnded();
  /// A run is starting; whatever showed the last one goes.
  void RunStarting();
  /// A run ended, or the arena changed under it: how to make it again.
  void RunRecorded(const RecordedRun& run);

 private:
  void CreateActions();
  /// Starts the document's program; whether a run started.
  bool Start();
  /// After a command or frame: the actions follow the phase and the editor
  /// marks the line that runs.
  void ShowState();
  /// One tick, or a pause instead of it; false when no tick ran.
  bool TickOrPause();
  /// Frames follow each other without a sleep at "fastest" while a
  /// program's ticks fill them.
  void PaceFrameClock();
  void OnTextChanged();
  /// Emits a run whose recording ended.
  void Recorded(std::optional<RecordedRun> run);

  Simulator& simulator_;
  RunControlParts parts_;
  RunPacer pacer_;
  std::array<QAction*, 5> actions_{};
  bool stepping_ = false;
  /// The run stands paused by Step or a breakpoint, not by Pause.
  bool stepped_ = false;
  int ticks_in_step_ = 0;
  /// Set by Resume and Step: the statement the run stands before runs even
  /// when it has a breakpoint.
  bool pass_breakpoint_ = false;
  bool edited_during_run_ = false;
  /// The phase the actions were last shown for.
  RunPhase shown_phase_ = RunPhase::kIdle;
  RunWatcher* watcher_ = nullptr;
  RunRecorder recorder_;
  int played_back_row_ = -1;
};

}  // namespace varnock
