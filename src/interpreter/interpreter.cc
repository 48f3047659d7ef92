#include "interpreter/interpreter.h"

#include <limits>
#include <string>

#include "interpreter/dispatch_pattern.h"
#include "interpreter/int16.h"

namespace varnock {
namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

std::size_t LetterIndex(char c) { return static_cast<std::size_t>(c - 'A'); }

}  // namespace

Interpreter::Interpreter(RobotDevice& device, MessageSink& messages,
                         Environment environment)
    : device_(device),
      messages_(messages),
      environment_(std::move(environment)),
      evaluator_(buffer_, EvaluatorInputs{&variables_, &device.Sensors(),
                                          &reco_code_, &environment_}) {}

bool Interpreter::Run(const std::vector<std::string>& lines) {
  if (!buttons_.run) return false;
  table_ = LoadProgramTable(lines);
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
  buttons_ = {.run = false, .pause = true, .resume = false, .stop = true};
  return true;
}

void Interpreter::Pause() {
  if (!buttons_.pause) return;
  run_state_.Paused = true;
  buttons_ = {.run = false, .pause = false, .resume = true, .stop = false};
}

void Interpreter::Resume() {
  if (!buttons_.resume) return;
  run_state_.Paused = false;
  buttons_ = {.run = false, .pause = true, .resume = false, .stop = true};
}

void Interpreter::Stop() {
  if (!buttons_.stop) return;
  run_state_.StopRequested = true;
  buttons_ = {.run = false, .pause = false, .resume = false, .stop = false};
}

void Interpreter::StopProgram() {
  run_state_.Running = false;
  run_state_.Waiting = false;
  device_.PenUp();
  buttons_ = {.run = true, .pause = false, .resume = false, .stop = false};
}

void Interpreter::EndRun() {
  StopProgram();
  messages_.AddMessage("END");
}

void Interpreter::StepProgram() {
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
        run_state_.WaitCounter = Wrap16(run_state_.WaitCounter - 1);
        if (run_state_.WaitCounter <= 0) {
          if (run_state_.Kind != WaitKind::WaitTicks) device_.MotorsBrake();
          run_state_.Waiting = false;
        }
        break;
      case WaitKind::WaitMelody:
        if (!device_.IsMelodyPlaying()) run_state_.Waiting = false;
        break;
      case WaitKind::WaitClock:
        if (!device_.IsClockRunning()) run_state_.Waiting = false;
        break;
    }
    return;
  }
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
  if (statement_observer_)
    statement_observer_(program_counter_, buffer_.Text());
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

void Interpreter::Jump(int16_t line) { program_counter_ = Wrap16(line - 1); }

void Interpreter::StartWait(WaitKind kind, int16_t ticks) {
  run_state_.Waiting = true;
  run_state_.Kind = kind;
  run_state_.WaitCounter = ticks;
}

void Interpreter::TimedDrive(WaitKind kind, void (RobotDevice::*drive)()) {
  const int16_t n = EvaluateAt(2);
  if (n <= 0) return;
  (device_.*drive)();
  StartWait(kind, n);
}

// Ordered so that a rule with a longer pattern comes before the shorter rule
// of the same first letter that would also match it.
const std::array<StatementRule, 31> Interpreter::kStatements =
    {
        {
            {"BKX", "B.X", "", StatementShape::kNothing, "BKX",
             [](Interpreter& i) { i.device_.MotorsBackward(); }},
            {"BK", "B", "", StatementShape::kNumber, "BK 50",
             [](Interpreter& i) {
               i.TimedDrive(WaitKind::WaitBack, &RobotDevice::MotorsBackward);
             }},
            {"CLOCK", "C.O", "", StatementShape::kNothing, "CLOCK",
             [](Interpreter& i) {
               i.device_.StartClock();
               i.StartWait(WaitKind::WaitClock, 0);
             }},
            {"END", "E", "", StatementShape::kNothing, "END",
             [](Interpreter& i) { i.program_counter_ = -1; }},
            {"FDX", "FDX", "", StatementShape::kNothing, "FDX",
             [](Interpreter& i) { i.device_.MotorsForward(); }},
            {"FD", "FD", "", StatementShape::kNumber, "FD 50",
             [](Interpreter& i) {
               i.TimedDrive(WaitKind::WaitForward, &RobotDevice::MotorsForward);
             }},
            {"FOR", "F", "TO", StatementShape::kFor, "FOR I = 1 TO 10",
             [](Interpreter& i) { i.ExecuteFor(); }},
            {"GOSUB", "G.S", "", StatementShape::kJump, "GOSUB 100",
             [](Interpreter& i) { i.ExecuteGosub(); }},
            {"GOTO", "G", "", StatementShape::kJump, "GOTO 20",
             [](Interpreter& i) { i.Jump(i.EvaluateAt(4)); }},
            {"IF", "I", "THEN", StatementShape::kIf, "IF X > 3 THEN 60",
             [](Interpreter& i) { i.ExecuteIf(); }},
            {"KEY", "K", "", StatementShape::kNumber, "KEY 2",
             [](Interpreter& i) {
               i.melody_key_ = Limit16(i.EvaluateAt(3), 0, 7);
             }},
            {"LED", "L.D", "", StatementShape::kNumber, "LED 5",
             [](Interpreter& i) {
               i.device_.SetLeds(static_cast<int16_t>(i.EvaluateAt(3) & 7));
             }},
            {"LTX", "L.X", "", StatementShape::kNothing, "LTX",
             [](Interpreter& i) { i.device_.MotorsTurnLeft(); }},
            {"LT", "L", "", StatementShape::kNumber, "LT 31",
             [](Interpreter& i) {
               i.TimedDrive(WaitKind::WaitLeft, &RobotDevice::MotorsTurnLeft);
             }},
            {"MOTOR", "M", "", StatementShape::kTwoNumbers, "MOTOR 100, 100",
             [](Interpreter& i) { i.ExecuteTwoArguments(/*motor=*/true); }},
            {"NEXT", "N", "", StatementShape::kNext, "NEXT I",
             [](Interpreter& i) { i.ExecuteNext(); }},
            {"PLAY", "PL", "", StatementShape::kDigits, "PLAY 1333538A",
             [](Interpreter& i) { i.ExecutePlay(); }},
            {"PRINT", "PR", "", StatementShape::kNumber, "PRINT X",
             [](Interpreter& i) {
               i.messages_.AddMessage("> " + std::to_string(i.EvaluateAt(5)) +
                                      " <");
             }},
            {"PU", "PU", "", StatementShape::kNothing, "PU",
             [](Interpreter& i) { i.device_.PenUp(); }},
            {"PD", "PD", "", StatementShape::kNothing, "PD",
             [](Interpreter& i) { i.device_.PenDown(); }},
            {"RTX", "RTX", "", StatementShape::kNothing, "RTX",
             [](Interpreter& i) { i.device_.MotorsTurnRight(); }},
            {"RT", "RT", "", StatementShape::kNumber, "RT 31",
             [](Interpreter& i) {
               i.TimedDrive(WaitKind::WaitRight, &RobotDevice::MotorsTurnRight);
             }},
            {"REM", "R.M", "", StatementShape::kNothing, "REM",
             [](Interpreter&) {}},
            {"RETURN", "R", "", StatementShape::kNothing, "RETURN",
             [](Interpreter& i) { i.ExecuteReturn(); }},
            {"STX", "STX", "", StatementShape::kNothing, "STX",
             [](Interpreter& i) { i.device_.MotorsBrake(); }},
            {"SETW", "SE.W", "", StatementShape::kNumber, "SETW 3",
             [](Interpreter& i) {
               const int16_t n = i.EvaluateAt(4);
               if (n >= 0) i.device_.SetPenWidth(n);
             }},
            {"SETPC", "SE.PC", "", StatementShape::kNumber, "SETPC 12",
             [](Interpreter& i) {
               i.device_.SetPenColor(Limit16(i.EvaluateAt(5), 0, 47));
             }},
            {"SETBG", "SE.BG", "", StatementShape::kNumber, "SETBG 1",
             [](Interpreter& i) {
               i.device_.FillFloor(Limit16(i.EvaluateAt(5), 0, 47));
             }},
            {"SETXY", "SE.XY", "", StatementShape::kTwoNumbers, "SETXY 0, 0",
             [](Interpreter& i) { i.ExecuteTwoArguments(/*motor=*/false); }},
            {"VOICEX", "VO...X", "", StatementShape::kNumber, "VOICEX 5",
             [](Interpreter& i) {
               const int16_t n = i.EvaluateAt(6);
               if (n >= 0) i.device_.PlayVoiceClip(n);
             }},
            {"WAIT", "W", "", StatementShape::kNumber, "WAIT 100",
             [](Interpreter& i) {
               const int16_t n = i.EvaluateAt(4);
               if (n > 0) i.StartWait(WaitKind::WaitTicks, n);
             }},
        }};

void Interpreter::ExecuteStatement() {
  const StatementBuffer& s = buffer_;
  // An assignment is recognised before any keyword.
  if (s.At(1) == '=') {
    if (IsLetter(s.At(0))) variables_[LetterIndex(s.At(0))] = EvaluateAt(2);
    return;
  }
  if (const StatementRule* rule = DispatchRule(s)) rule->execute(*this);
}

const StatementRule* Interpreter::DispatchRule(const StatementBuffer& buffer) {
  const auto at = [&buffer](std::size_t pos) { return buffer.At(pos); };
  for (const StatementRule& rule : kStatements) {
    if (MatchesDispatchPattern(rule.pattern, at)) return &rule;
  }
  return nullptr;
}

void Interpreter::ExecuteTwoArguments(bool motor) {
  const std::size_t comma = buffer_.TextFrom(5).find(',');
  if (comma == std::string_view::npos) return;
  const std::size_t comma_pos = 5 + comma;
  buffer_.Terminate(comma_pos);
  const int16_t first = EvaluateAt(5);
  const int16_t second = EvaluateAt(comma_pos + 1);
  if (motor) {
    device_.MotorsSet(first, second);
  } else {
    device_.SetCarXY(Limit16(first, -256, 256), Limit16(second, -256, 256));
  }
}

void Interpreter::ExecuteFor() {
  const std::size_t to = buffer_.Text().find("TO");
  if (to == std::string_view::npos) return;
  buffer_.Terminate(to);
  const char letter = buffer_.At(3);
  if (!IsLetter(letter)) return;
  const std::size_t v = LetterIndex(letter);
  variables_[v] = EvaluateAt(5);
  loops_[v].limit = EvaluateAt(to + 2);
  loops_[v].line = program_counter_;
  open_loops_ |= 1u << v;
}

void Interpreter::ExecuteNext() {
  const char letter = buffer_.At(4);
  if (!IsLetter(letter)) return;
  const std::size_t v = LetterIndex(letter);
  variables_[v] = Wrap16(variables_[v] + 1);
  if (variables_[v] <= loops_[v].limit) {
    program_counter_ = loops_[v].line;
  } else {
    open_loops_ &= ~(1u << v);
  }
}

void Interpreter::ExecuteIf() {
  const std::size_t then = buffer_.Text().find("THEN");
  if (then == std::string_view::npos) return;
  buffer_.Terminate(then);
  if (EvaluateAt(2) != 0) Jump(EvaluateAt(then + 4));
}

void Interpreter::ExecuteGosub() {
  if (gosub_.depth >= kGosubDepth) {
    // The return stack is full: end the run instead of losing a return.
    messages_.AddMessage("GOSUB at line " + std::to_string(program_counter_) +
                         ": more than " + std::to_string(kGosubDepth) +
                         " subroutines pending");
    EndRun();
    return;
  }
  gosub_.lines[static_cast<std::size_t>(gosub_.depth)] = program_counter_;
  ++gosub_.depth;
  Jump(EvaluateAt(5));
}

void Interpreter::ExecuteReturn() {
  if (gosub_.depth <= 0) return;
  --gosub_.depth;
  program_counter_ = gosub_.lines[static_cast<std::size_t>(gosub_.depth)];
}

void Interpreter::ExecutePlay() {
  const std::string_view argument = buffer_.TextFrom(4);
  const int pairs = static_cast<int>(argument.size() / 2);
  if (pairs == 0) return;
  device_.PlayDigits(argument.substr(0, static_cast<std::size_t>(pairs) * 2),
                     pairs, melody_key_);
  StartWait(WaitKind::WaitMelody, 0);
}

}  // namespace varnock
