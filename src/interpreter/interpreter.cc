/*
 * Runs a program step by step: Run loads the lines and checks the header, and while the run lasts
 * a StepProgram call ends it, advances a wait or executes one statement. program_counter_ carries
 * control: it holds the lowest line number to look for next, and StepProgram adds one after a
 * statement, so handlers that jump leave it one short of their target. buffer_ holds the current
 * statement, which DispatchRule matches to a rule whose function reads its arguments from there.
 * Times, seeds, sound checks and reco codes pass through the tape functions, so a run can be
 * recorded and played back.
 */
#include "interpreter/interpreter.h"

#include <limits>
#include <string>

#include "interpreter/dispatch_pattern.h"
#include "interpreter/int16.h"

namespace varnock {
namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// Needs a character that IsLetter accepts: 'A' gives 0 and 'Z' 25, while anything below 'A' would
// wrap to a huge index.
std::size_t LetterIndex(char c) { return static_cast<std::size_t>(c - 'A'); }

}  // namespace

// The evaluator gets the address of the device's sensor state once, here, so the device must
// outlive the interpreter and keep returning the same object from Sensors().
Interpreter::Interpreter(RobotDevice& device, MessageSink& messages,
                         Environment environment)
    : device_(device),
      messages_(messages),
      environment_(std::move(environment)),
      reading_{[this] { return ReadLocalTime(); },
               [this] { return ReadRandomSeed(); }},
      evaluator_(buffer_, EvaluatorInputs{&variables_, &device.Sensors(),
                                          &reco_code_, &reading_}) {}

void Interpreter::RecordInputs(RunTape* tape) {
  recording_ = tape;
  if (tape != nullptr) tape->steps = 0;
}

void Interpreter::PlayInputs(const RunTape* tape) {
  playing_ = tape;
  cursor_ = {};
}

// Takes the next time from the played tape and falls back to the environment when the tape runs
// out. The result is recorded either way, so a replay can itself be taped.
std::tm Interpreter::ReadLocalTime() {
  std::tm time =
      playing_ != nullptr && cursor_.time < playing_->local_times.size()
          ? playing_->local_times[cursor_.time++]
          : environment_.local_time();
  if (recording_ != nullptr) recording_->local_times.push_back(time);
  return time;
}

uint32_t Interpreter::ReadRandomSeed() {
  const uint32_t seed =
      playing_ != nullptr && cursor_.seed < playing_->random_seeds.size()
          ? playing_->random_seeds[cursor_.seed++]
          : environment_.random_seed();
  if (recording_ != nullptr) recording_->random_seeds.push_back(seed);
  return seed;
}

// The device is asked only when the played tape has no answer left, so a replayed wait lasts as
// many steps as the recorded one.
bool Interpreter::StillSounding(bool (RobotDevice::*ask)()) {
  const bool sounding =
      playing_ != nullptr && cursor_.sound < playing_->still_sounding.size()
          ? playing_->still_sounding[cursor_.sound++]
          : (device_.*ask)();
  if (recording_ != nullptr) recording_->still_sounding.push_back(sounding);
  return sounding;
}

// Reco codes are taped as changes, not once per step: on a fresh tape, codes 0, 0, 5 in steps 1 to
// 3 leave the entries {1, 0} and {3, 5}. Playing comes before recording, so that a tape made
// during a replay holds the replayed code.
void Interpreter::TapeStep() {
  if (playing_ != nullptr) {
    ++cursor_.step;
    const std::vector<RecoFrom>& reco = playing_->reco;
    while (cursor_.reco < reco.size() &&
           reco[cursor_.reco].step <= cursor_.step) {
      reco_code_ = reco[cursor_.reco++].code;
    }
  }
  if (recording_ != nullptr) {
    const int64_t step = ++recording_->steps;
    std::vector<RecoFrom>& reco = recording_->reco;
    if (reco.empty() || reco.back().code != reco_code_) {
      reco.push_back({step, reco_code_});
    }
  }
}

bool Interpreter::Run(const std::vector<std::string>& lines) {
  if (phase_ != RunPhase::kIdle) return false;
  table_ = LoadProgramTable(lines);
  // FindLine has to come first, since it fills buffer_ with the first statement, which must be the
  // header. When this check fails the phase stays idle, though table_ has already been replaced.
  if (FindLine(table_, 0, buffer_) == -1 ||
      buffer_.Text() != kHeaderStatement) {
    return false;
  }
  messages_.ClearMessages();
  messages_.AddMessage("START");
  gosub_.depth = 0;
  program_counter_ = 1;
  current_row_ = -1;
  open_loops_ = 0;
  melody_key_ = 0;
  variables_.fill(0);
  run_state_.Paused = false;
  run_state_.StopRequested = false;
  run_state_.Running = true;
  run_state_.Waiting = false;
  device_.PenResetForRun();
  phase_ = RunPhase::kRunning;
  return true;
}

void Interpreter::ForgetRuns() {
  // The members' initial values, as declared.
  table_ = ProgramTable();
  buffer_ = StatementBuffer();
  variables_ = {};
  reco_code_ = 0;
  run_state_ = RunState();
  phase_ = RunPhase::kIdle;
  program_counter_ = 0;
  current_row_ = -1;
  gosub_ = GosubStack();
  loops_ = {};
  open_loops_ = 0;
  melody_key_ = 0;
}

// Changes only the state; StepProgram does not test Paused, so the caller must stop stepping while
// the phase is kPaused.
void Interpreter::Pause() {
  if (phase_ != RunPhase::kRunning) return;
  run_state_.Paused = true;
  phase_ = RunPhase::kPaused;
}

void Interpreter::Resume() {
  if (phase_ != RunPhase::kPaused) return;
  run_state_.Paused = false;
  phase_ = RunPhase::kRunning;
}

// Only leaves a request, which the next StepProgram carries out before any wait or statement. A
// paused run ignores it and has to be resumed first.
void Interpreter::Stop() {
  if (phase_ != RunPhase::kRunning) return;
  run_state_.StopRequested = true;
  phase_ = RunPhase::kStopping;
}

// Lifts the pen but leaves the motors as they are; the branch for a stop request in StepProgram
// brakes them itself.
void Interpreter::StopProgram() {
  run_state_.Running = false;
  run_state_.Waiting = false;
  device_.PenUp();
  phase_ = RunPhase::kIdle;
}

void Interpreter::EndRun() {
  StopProgram();
  messages_.AddMessage("END");
}

void Interpreter::StepProgram() {
  TapeStep();
  stepped_statement_.reset();
  if (!run_state_.Running) return;
  if (run_state_.StopRequested) {
    run_state_.StopRequested = false;
    EndRun();
    device_.MotorsBrake();
    return;
  }
  if (run_state_.Waiting) {
    switch (run_state_.Kind) {
      case WaitKind::WaitTicks:
      case WaitKind::WaitForward:
      case WaitKind::WaitBack:
      case WaitKind::WaitLeft:
      case WaitKind::WaitRight:
        // FD 3 starts with a counter of 3; the next three steps make it 2, 1 and 0, and the third
        // one brakes. The following statement runs in the step after that.
        run_state_.WaitCounter = Wrap16(run_state_.WaitCounter - 1);
        if (run_state_.WaitCounter <= 0) {
          // A plain WAIT must not brake: FDX followed by WAIT 50 keeps the car driving during the
          // wait.
          if (run_state_.Kind != WaitKind::WaitTicks) device_.MotorsBrake();
          run_state_.Waiting = false;
        }
        break;
      case WaitKind::WaitMelody:
        if (!StillSounding(&RobotDevice::IsMelodyPlaying)) {
          run_state_.Waiting = false;
        }
        break;
      case WaitKind::WaitClock:
        if (!StillSounding(&RobotDevice::IsClockRunning)) {
          run_state_.Waiting = false;
        }
        break;
    }
    return;
  }
  // Zero means that no line is left to run. END reaches it by setting -1, which the increment
  // after the statement turns into 0.
  if (program_counter_ == 0) {
    EndRun();
    return;
  }
  const int32_t line =
      FindLine(table_, program_counter_, buffer_, &current_row_);
  if (line == -1) {
    EndRun();
    return;
  }
  program_counter_ = Wrap16(line);
  // Executing may cut the buffer's text at the arguments' separators.
  stepped_statement_ =
      ExecutedStatement{program_counter_, std::string(buffer_.Text())};
  ++statements_executed_;
  ExecuteStatement();
  // A statement may have ended the run (a GOSUB with a full stack). After
  // the highest line number there is no further line: the counter would wrap
  // to -32768 and find the program's first line again, so the run ends.
  program_counter_ = program_counter_ == std::numeric_limits<int16_t>::max()
                         ? int16_t{0}
                         : Wrap16(program_counter_ + 1);
}

int Interpreter::NextStatementRow() const {
  if (!run_state_.Running || run_state_.StopRequested || run_state_.Waiting ||
      program_counter_ == 0) {
    return -1;
  }
  return table_.FirstRowAtOrAbove(program_counter_);
}

int16_t Interpreter::EvaluateAt(std::size_t pos) {
  evaluator_.set_cursor(pos);
  return evaluator_.Evaluate();
}

// Stops one short because StepProgram adds one afterwards: GOTO 20 sets 19, which becomes 20. GOTO
// 0 sets -1, which becomes 0 and ends the run at the next step.
void Interpreter::Jump(int16_t line) { program_counter_ = Wrap16(line - 1); }

void Interpreter::StartWait(WaitKind kind, int16_t ticks) {
  run_state_.Waiting = true;
  run_state_.Kind = kind;
  run_state_.WaitCounter = ticks;
}

int16_t Interpreter::EvaluateArgument(const StatementRule& rule,
                                      std::size_t i) {
  return EvaluateAt(rule.arguments[i].position);
}

void Interpreter::TimedDrive(const StatementRule& rule, WaitKind kind,
                             void (RobotDevice::*drive)()) {
  const int16_t n = EvaluateArgument(rule, 0);
  if (!rule.arguments[0].Acts(n)) return;
  (device_.*drive)();
  StartWait(kind, n);
}

// Text that matches no rule has no effect, and neither does an "=" at position 1 without a letter
// before it; the run goes on with the next line.
void Interpreter::ExecuteStatement() {
  const StatementBuffer& s = buffer_;
  // An assignment is recognised before any keyword.
  if (s.At(1) == '=') {
    if (IsLetter(s.At(0)))
      variables_[LetterIndex(s.At(0))] = EvaluateAt(kAssignedValuePosition);
    return;
  }
  if (const StatementRule* rule = DispatchRule(s)) rule->execute(*this, *rule);
}

const StatementRule* Interpreter::DispatchRule(const StatementBuffer& buffer) {
  const auto at = [&buffer](std::size_t pos) { return buffer.At(pos); };
  for (const StatementRule& rule : kStatements) {
    if (MatchesDispatchPattern(rule.pattern, at)) return &rule;
  }
  return nullptr;
}

// For MOTOR100,100 the comma is found at 8, so the text is cut there and starts becomes 5 and 9.
// The cut ends the first expression; the second is still read from behind it. Callers must
// evaluate nothing when this returns false.
bool Interpreter::SplitArguments(const StatementRule& rule,
                                 StatementBuffer& buffer,
                                 std::array<std::size_t, 3>& starts) {
  for (std::size_t i = 0; i < rule.arguments.count; ++i) {
    const ArgumentRule& argument = rule.arguments[i];
    if (argument.separator.empty()) {
      starts[i] = argument.position;
      continue;
    }
    const std::size_t found =
        buffer.TextFrom(argument.search_from).find(argument.separator);
    if (found == std::string_view::npos) return false;
    const std::size_t at = argument.search_from + found;
    buffer.Terminate(at);
    starts[i] = at + argument.separator.size();
  }
  return true;
}

void Interpreter::ExecuteTwoArguments(const StatementRule& rule, bool motor) {
  std::array<std::size_t, 3> starts{};
  if (!SplitArguments(rule, buffer_, starts)) return;
  const int16_t first = EvaluateAt(starts[0]);
  const int16_t second = EvaluateAt(starts[1]);
  if (motor) {
    // The device limits the motor speeds itself.
    device_.MotorsSet(first, second);
  } else {
    device_.SetCarXY(rule.arguments[0].Apply(first),
                     rule.arguments[1].Apply(second));
  }
}

void Interpreter::ExecuteFor(const StatementRule& rule) {
  std::array<std::size_t, 3> starts{};
  if (!SplitArguments(rule, buffer_, starts)) return;
  const char letter = buffer_.At(starts[0]);
  if (!IsLetter(letter)) return;
  const std::size_t v = LetterIndex(letter);
  variables_[v] = EvaluateAt(starts[1]);
  // Evaluated after the variable is set, so FOR I = 1 TO I + 2 gets the limit 3. The limit is not
  // tested here but in NEXT, so the body runs at least once.
  loops_[v].limit = EvaluateAt(starts[2]);
  loops_[v].line = program_counter_;
  open_loops_ |= 1u << v;
}

void Interpreter::ExecuteNext(const StatementRule& rule) {
  const char letter = buffer_.At(rule.arguments[0].position);
  if (!IsLetter(letter)) return;
  const std::size_t v = LetterIndex(letter);
  variables_[v] = Wrap16(variables_[v] + 1);
  if (variables_[v] <= loops_[v].limit) {
    program_counter_ = loops_[v].line;
  } else {
    open_loops_ &= ~(1u << v);
  }
}

void Interpreter::ExecuteIf(const StatementRule& rule) {
  std::array<std::size_t, 3> starts{};
  if (!SplitArguments(rule, buffer_, starts)) return;
  if (EvaluateAt(starts[0]) != 0) Jump(EvaluateAt(starts[1]));
}

void Interpreter::ExecuteGosub(const StatementRule& rule) {
  if (gosub_.depth >= kGosubDepth) {
    // The return stack is full: end the run instead of losing a return.
    messages_.AddMessage("GOSUB at line " + std::to_string(program_counter_) +
                         ": more than " + std::to_string(kGosubDepth) +
                         " subroutines pending");
    EndRun();
    return;
  }
  // Stores the line of the GOSUB itself; RETURN restores it and the increment in StepProgram leads
  // to the line after. The depth check above keeps the index inside the array.
  gosub_.lines[static_cast<std::size_t>(gosub_.depth)] = program_counter_;
  ++gosub_.depth;
  Jump(EvaluateArgument(rule, 0));
}

void Interpreter::ExecuteReturn() {
  // A RETURN with no GOSUB pending does nothing, and the program continues with the next line.
  if (gosub_.depth <= 0) return;
  --gosub_.depth;
  program_counter_ = gosub_.lines[static_cast<std::size_t>(gosub_.depth)];
}

void Interpreter::ExecutePlay(const StatementRule& rule) {
  const std::string_view argument =
      buffer_.TextFrom(rule.arguments[0].position);
  // Digits count in pairs and an odd last one is dropped: 1333538A gives 4 pairs, 1333538 gives 3.
  // With fewer than two digits nothing is played and no wait starts.
  const int pairs = static_cast<int>(argument.size() / 2);
  if (pairs == 0) return;
  device_.PlayDigits(argument.substr(0, static_cast<std::size_t>(pairs) * 2),
                     pairs, melody_key_);
  StartWait(WaitKind::WaitMelody, 0);
}

}  // namespace varnock
