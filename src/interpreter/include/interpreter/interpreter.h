#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/environment.h"
#include "interpreter/evaluator.h"
#include "interpreter/message_sink.h"
#include "interpreter/program_table.h"
#include "interpreter/robot_device.h"
#include "interpreter/run_state.h"
#include "interpreter/run_tape.h"
#include "interpreter/statement_buffer.h"
#include "interpreter/statement_rule.h"

namespace varnock {

class Interpreter;

/// The statement a program's header holds.
inline constexpr std::string_view kHeaderStatement = "VIDIZAV";

/// A statement as a step of the interpreter executed it.
struct ExecutedStatement {
  int16_t line = 0;
  /// The statement's text as the statement buffer held it before it ran
  /// ("FD100").
  std::string text;
};

/// Runs a VIDIZAV program one statement per tick, with the run commands Run,
/// Pause, Resume and Stop. Talks to the car only through a RobotDevice and
/// writes only to a MessageSink.
class Interpreter {
 public:
  /// Every statement, tried in this order after the assignment test; the
  /// first rule whose pattern matches executes. Text no rule matches does
  /// nothing.
  static const std::array<StatementRule, 31> kStatements;

  /// The rule the executor carries out for the statement in buffer when it
  /// is not an assignment; nullptr when no rule matches (it does nothing).
  static const StatementRule* DispatchRule(const StatementBuffer& buffer);

  /// Finds the separators of rule's arguments in buffer as the executor
  /// does, ending the statement at each, and gives where each argument
  /// starts; false, with starts of the arguments before it only, when a
  /// separator is missing (the statement then does nothing).
  static bool SplitArguments(const StatementRule& rule, StatementBuffer& buffer,
                             std::array<std::size_t, 3>& starts);

  Interpreter(RobotDevice& device, MessageSink& messages,
              Environment environment = SystemEnvironment());
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  /// Run: loads the lines and starts the program when its header is valid.
  /// Returns whether a run started.
  bool Run(const std::vector<std::string>& lines);
  /// Forgets what earlier runs left behind, as a new interpreter has it: no
  /// program and no run, the variables, the loop table, the return stack,
  /// the melody key and RECO at 0. The device, the message sink, the
  /// environment and the observers stay. (Run alone keeps the loop table.)
  void ForgetRuns();
  void Pause();
  void Resume();
  /// Asks the next tick to end the run.
  void Stop();

  /// One interpreter step: serves a stop request, or the current wait, or
  /// executes one statement. Does nothing when no program runs.
  void StepProgram();
  /// Executes the statement in the statement buffer.
  void ExecuteStatement();
  /// Ends the run.
  void StopProgram();

  /// Where the run stands: Run starts one only when idle, Pause and Stop
  /// act while running, Resume while paused.
  RunPhase phase() const { return phase_; }
  const RunState& run_state() const { return run_state_; }
  bool running() const { return run_state_.Running; }
  bool paused() const { return run_state_.Paused; }

  const ProgramTable& program_table() const { return table_; }
  const StatementBuffer& statement_buffer() const { return buffer_; }
  const Variables& variables() const { return variables_; }
  /// The statement the last StepProgram executed; empty when that step
  /// executed none (it served a wait or a stop, or found the end, or no
  /// program ran). Valid until the next StepProgram.
  const std::optional<ExecutedStatement>& stepped_statement() const {
    return stepped_statement_;
  }
  /// Statements StepProgram executed since the interpreter was made.
  int64_t statements_executed() const { return statements_executed_; }
  /// The line number the next step looks for (0 once END has run).
  int16_t program_counter() const { return program_counter_; }
  /// Row of the program table (the editor line) of the statement executed
  /// last; -1 before the first.
  int current_row() const { return current_row_; }
  const GosubStack& gosub_stack() const { return gosub_; }
  const LoopTable& loop_table() const { return loops_; }
  /// Letters whose FOR ran in this run and whose NEXT has not yet gone on
  /// past the loop: bit 0 for A to bit 25 for Z.
  uint32_t open_loops() const { return open_loops_; }
  /// Row of the program table whose statement the next step executes; -1
  /// when the next step executes none (no run, a stop request, a wait to
  /// serve, or the end of the program).
  int NextStatementRow() const;
  int16_t melody_key() const { return melody_key_; }

  /// Code of the spoken command heard within the last second, else 0.
  int16_t reco_code() const { return reco_code_; }
  void set_reco_code(int16_t code) { reco_code_ = code; }

  /// Where later draws of RANDOM and readings of the clock come from.
  void set_environment(Environment environment) {
    environment_ = std::move(environment);
  }
  /// The FOR loops' limits and lines, which a run leaves for the next (a
  /// NEXT without its FOR reads them).
  void set_loop_table(const LoopTable& loops) { loops_ = loops; }

  /// From the next step on, adds to tape everything the run reads from
  /// outside: RANDOM's seeds, the clock, whether a sound it waits for still
  /// sounds, and RECO's code at every step. Null records nothing; tape must
  /// outlive its recording.
  void RecordInputs(RunTape* tape);
  /// From the next step on, reads all of that from tape, in its order,
  /// instead of from the environment, the device and set_reco_code; where
  /// the tape has run out, from them again. Null reads from outside; tape
  /// must outlive its playing.
  void PlayInputs(const RunTape* tape);

  /// Where the evaluator records what each statement's expressions read, as
  /// Evaluator::set_steps; nullptr (the default) records nothing.
  void set_read_steps(std::vector<ReadStep>* steps) {
    evaluator_.set_steps(steps);
  }

 private:
  int16_t EvaluateAt(std::size_t pos);
  void EndRun();
  void Jump(int16_t line);
  void StartWait(WaitKind kind, int16_t ticks);
  int16_t EvaluateArgument(const StatementRule& rule, std::size_t i);
  void TimedDrive(const StatementRule& rule, WaitKind kind,
                  void (RobotDevice::*drive)());
  void ExecuteFor(const StatementRule& rule);
  void ExecuteNext(const StatementRule& rule);
  void ExecuteIf(const StatementRule& rule);
  void ExecuteGosub(const StatementRule& rule);
  void ExecuteReturn();
  void ExecuteTwoArguments(const StatementRule& rule, bool motor);
  void ExecutePlay(const StatementRule& rule);
  /// What the evaluator reads as the clock and RANDOM's seeds: the tape's,
  /// or the environment's.
  std::tm ReadLocalTime();
  uint32_t ReadRandomSeed();
  /// Whether the sound a statement waits for still sounds, as ask tells.
  bool StillSounding(bool (RobotDevice::*ask)());
  /// A step begins: RECO from the tape, or into it.
  void TapeStep();

  /// Where a tape being played has got to.
  struct TapeCursor {
    std::size_t seed = 0;
    std::size_t time = 0;
    std::size_t sound = 0;
    std::size_t reco = 0;
    int64_t step = 0;
  };

  RobotDevice& device_;
  MessageSink& messages_;
  Environment environment_;
  /// What the evaluator reads through: the tape or environment_.
  Environment reading_;
  RunTape* recording_ = nullptr;
  const RunTape* playing_ = nullptr;
  TapeCursor cursor_;

  ProgramTable table_;
  StatementBuffer buffer_;
  Variables variables_{};
  int16_t reco_code_ = 0;
  Evaluator evaluator_;

  RunState run_state_;
  RunPhase phase_ = RunPhase::kIdle;
  int16_t program_counter_ = 0;
  int current_row_ = -1;
  GosubStack gosub_;
  LoopTable loops_{};
  uint32_t open_loops_ = 0;
  int16_t melody_key_ = 0;
  std::optional<ExecutedStatement> stepped_statement_;
  int64_t statements_executed_ = 0;
};

}  // namespace varnock
