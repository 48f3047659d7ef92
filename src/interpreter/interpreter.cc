#include "interpreter.h"

#include <string>

#include "int16.h"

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
  if (FindLine(table_, 0, buffer_) == -1 || buffer_.Text() != "VIDIZAV") {
    return false;
  }
  messages_.ClearMessages();
  messages_.AddMessage("START");
  gosub_.depth = 0;
  program_counter_ = 1;
  current_row_ = -1;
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
  // A statement may have ended the run (a GOSUB with a full stack).
  program_counter_ = Wrap16(program_counter_ + 1);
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

void Interpreter::ExecuteStatement() {
  const StatementBuffer& s = buffer_;
  if (s.At(1) == '=') {
    if (IsLetter(s.At(0))) variables_[LetterIndex(s.At(0))] = EvaluateAt(2);
    return;
  }
  switch (s.At(0)) {
    case 'B':
      if (s.At(2) == 'X') {
        device_.MotorsBackward();
      } else {
        TimedDrive(WaitKind::WaitBack, &RobotDevice::MotorsBackward);
      }
      break;
    case 'C':
      if (s.At(2) == 'O') {
        device_.StartClock();
        StartWait(WaitKind::WaitClock, 0);
      }
      break;
    case 'E':
      program_counter_ = -1;
      break;
    case 'F':
      if (s.At(1) == 'D' && s.At(2) == 'X') {
        device_.MotorsForward();
      } else if (s.At(1) == 'D') {
        TimedDrive(WaitKind::WaitForward, &RobotDevice::MotorsForward);
      } else {
        ExecuteFor();
      }
      break;
    case 'G':
      if (s.At(2) == 'S') {
        ExecuteGosub();
      } else {
        Jump(EvaluateAt(4));
      }
      break;
    case 'I':
      ExecuteIf();
      break;
    case 'K':
      melody_key_ = Limit16(EvaluateAt(3), 0, 7);
      break;
    case 'L':
      if (s.At(2) == 'D') {
        device_.SetLeds(static_cast<int16_t>(EvaluateAt(3) & 7));
      } else if (s.At(2) == 'X') {
        device_.MotorsTurnLeft();
      } else {
        TimedDrive(WaitKind::WaitLeft, &RobotDevice::MotorsTurnLeft);
      }
      break;
    case 'M':
      ExecuteTwoArguments(/*motor=*/true);
      break;
    case 'N':
      ExecuteNext();
      break;
    case 'P':
      switch (s.At(1)) {
        case 'L':
          ExecutePlay();
          break;
        case 'R':
          messages_.AddMessage("> " + std::to_string(EvaluateAt(5)) + " <");
          break;
        case 'U':
          device_.PenUp();
          break;
        case 'D':
          device_.PenDown();
          break;
        default:
          break;
      }
      break;
    case 'R':
      if (s.At(1) == 'T' && s.At(2) == 'X') {
        device_.MotorsTurnRight();
      } else if (s.At(1) == 'T') {
        TimedDrive(WaitKind::WaitRight, &RobotDevice::MotorsTurnRight);
      } else if (s.At(2) != 'M') {
        ExecuteReturn();
      }
      break;
    case 'S':
      if (s.At(1) == 'T' && s.At(2) == 'X') {
        device_.MotorsBrake();
      } else if (s.At(1) == 'E') {
        ExecuteSetStatement();
      }
      break;
    case 'V':
      if (s.At(1) == 'O' && s.At(5) == 'X') {
        const int16_t n = EvaluateAt(6);
        if (n >= 0) device_.PlayVoiceClip(n);
      }
      break;
    case 'W': {
      const int16_t n = EvaluateAt(4);
      if (n > 0) StartWait(WaitKind::WaitTicks, n);
      break;
    }
    default:
      break;
  }
}

void Interpreter::ExecuteSetStatement() {
  const StatementBuffer& s = buffer_;
  if (s.At(3) == 'W') {
    const int16_t n = EvaluateAt(4);
    if (n >= 0) device_.SetPenWidth(n);
  } else if (s.At(3) == 'P' && s.At(4) == 'C') {
    device_.SetPenColor(Limit16(EvaluateAt(5), 0, 47));
  } else if (s.At(3) == 'B' && s.At(4) == 'G') {
    device_.FillFloor(Limit16(EvaluateAt(5), 0, 47));
  } else if (s.At(3) == 'X' && s.At(4) == 'Y') {
    ExecuteTwoArguments(/*motor=*/false);
  }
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
}

void Interpreter::ExecuteNext() {
  const char letter = buffer_.At(4);
  if (!IsLetter(letter)) return;
  const std::size_t v = LetterIndex(letter);
  variables_[v] = Wrap16(variables_[v] + 1);
  if (variables_[v] <= loops_[v].limit) program_counter_ = loops_[v].line;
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
