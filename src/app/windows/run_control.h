#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "windows/run_pacer.h"

namespace varnock {

class Breakpoints;
class Interpreter;
class FrameClock;
class ProgramEditor;
class Simulator;
class SwitchedSoundPort;

/// The program table row a run stands at: the one being executed, or while
/// paused before a statement the one that runs next; -1 with no run.
int ShownRow(const Interpreter& interpreter);

/// What the window needs beside the simulator to pace and step a run.
struct RunControlParts {
  ProgramEditor* editor = nullptr;
  Breakpoints* breakpoints = nullptr;
  /// Switched to ticked sound at every speed but 1×; may be null.
  SwitchedSoundPort* sound = nullptr;
  /// Told to stop sleeping between frames at "fastest"; may be null.
  FrameClock* frame_clock = nullptr;
  /// The clock of the pacer; the steady clock when empty.
  RunPacer::Clock clock;
};

/// The run commands around the simulator: Run with a word when it does
/// nothing, the speeds, Step, pausing at breakpoints, the line to mark as
/// running, and what happens when the text changes under a run.
class RunControl : public QObject {
  Q_OBJECT

 public:
  /// simulator and the parts must outlive the control.
  RunControl(Simulator& simulator, RunControlParts parts,
             QObject* parent = nullptr);

  /// Run: starts the program in lines; when Run does nothing although it
  /// may, says why in a message. Returns whether a run started.
  bool Start(const std::vector<std::string>& lines);
  /// Pause and Resume as the toolbar's buttons; Resume ends a step.
  void Pause();
  void Resume();
  /// Step: while paused, runs until the next statement starts and pauses
  /// before it; with no program running, starts the one in lines and pauses
  /// before its first statement.
  void Step(const std::vector<std::string>& lines);
  /// Whether Step can be used now.
  bool CanStep() const;
  /// Ends a running or paused program at once, as Stop and the tick after
  /// it would (before Open and New replace the text).
  void StopNow();

  RunSpeed speed() const { return pacer_.speed(); }
  void SetSpeed(RunSpeed speed);
  RunPacer& pacer() { return pacer_; }

  /// One frame: the ticks of the chosen speed, pausing first when the next
  /// statement has a breakpoint or ends a step. Returns the ticks run.
  int Frame();

  /// The editor line to mark as running: the line being executed, or while
  /// paused before a statement the line that runs next; -1 when there is no
  /// run or the text was edited during it.
  int MarkedLine() const;

  /// Words for the message pane when Run finds no header: the finding's
  /// sentence with its line.
  static std::string WhyRunDoesNothing(const std::vector<std::string>& lines);

 signals:
  /// A line for the message pane.
  void Message(const QString& line);
  /// The speed changed.
  void SpeedChanged(RunSpeed speed);

 private:
  /// One tick, or a pause instead of it; false when no tick ran.
  bool TickOrPause();
  /// Frames follow each other without a sleep at "fastest" while ticks
  /// can run.
  void PaceFrameClock();
  void OnTextChanged();

  Simulator& simulator_;
  RunControlParts parts_;
  RunPacer pacer_;
  bool stepping_ = false;
  int ticks_in_step_ = 0;
  /// Set by Resume and Step: the statement the run stands before runs even
  /// when it has a breakpoint.
  bool pass_breakpoint_ = false;
  bool edited_during_run_ = false;
};

}  // namespace varnock
