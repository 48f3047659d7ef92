#pragma once

// Whether a statement runs as the keyword it starts with and uses all of its
// text, worked out from the executor's own reading in the plainest way. The
// checker gives a statement an error exactly when this says no; written
// apart from the checker, each checks the other.

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "check/diagnostics.h"
#include "interpreter/evaluator.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_table.h"
#include "interpreter/statement_buffer.h"
#include "interpreter/statement_reading.h"
#include "test_devices.h"

namespace varnock {

inline bool RunsAsWritten(std::string_view statement) {
  const std::string executable = RewriteStatement(statement);
  if (executable.size() > kStatementCapacity) return false;
  if (executable == kHeaderStatement) return true;  // does nothing, as meant
  const StatementReading reading = ReadStatement(executable);
  const std::string& text = reading.text;
  std::vector<bool> used(text.size(), false);
  const auto use = [&used](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end && i < used.size(); ++i) used[i] = true;
  };
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  // A ")" too many is passed over and changes nothing.
  const auto use_brackets = [&text, &use](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] == ')') ++end;
    use(from, end);
  };
  if (reading.assignment) {
    if (!upper(text[0])) return false;
    use(0, 2);
  } else {
    if (reading.rule == nullptr) return false;
    std::string_view keyword;
    for (const StatementRule& rule : Interpreter::kStatements) {
      if (text.starts_with(rule.keyword) &&
          rule.keyword.size() > keyword.size())
        keyword = rule.keyword;
    }
    if (keyword != reading.rule->keyword) return false;
    if (keyword == "REM") return true;  // a remark takes any text
    if (reading.separator_missing) return false;
    use(0, keyword.size());
    if (reading.rule->arguments.count == 0) use_brackets(keyword.size());
  }
  for (const ArgumentReading& argument : reading.arguments) {
    if (argument.separator != std::string::npos) {
      use(argument.separator,
          argument.separator + argument.rule->separator.size());
    }
    const ArgumentKind kind =
        argument.rule != nullptr ? argument.rule->kind : ArgumentKind::kNumber;
    if (kind == ArgumentKind::kVariable) {
      if (!upper(text[argument.begin])) return false;
      use(argument.begin, argument.begin + 1);
      use_brackets(argument.begin + 1);
      continue;
    }
    if (kind == ArgumentKind::kDigits) {
      const std::string_view digits = std::string_view(text).substr(
          argument.begin, argument.end - argument.begin);
      // A last digit alone is dropped; a ; or . there is a habit, as meant.
      const std::size_t played = digits.size() / 2 * 2;
      if (played == 0 || (played < digits.size() && digits.back() != ';' &&
                          digits.back() != '.')) {
        return false;
      }
      for (const char c : digits.substr(0, played)) {
        if (AsciiDigitValue(c, 16) < 0) return false;
      }
      use(argument.begin, argument.end);
      continue;
    }
    if (argument.rule != nullptr) {
      const std::string_view before = argument.rule->written_before;
      if (argument.begin > text.size() ||
          text.compare(argument.begin - before.size(), before.size(), before) !=
              0) {
        return false;
      }
      use(argument.begin - before.size(), argument.begin);
    }
    if (argument.begin >= argument.end) return false;
    for (std::size_t k = 0; k < argument.steps.size(); ++k) {
      const ReadStep& step = argument.steps[k];
      switch (step.kind) {
        case ReadStep::Kind::kNumber:
          if (step.end == step.begin) return false;
          break;
        case ReadStep::Kind::kFunction: {
          bool named = false;
          for (const FunctionRule& f : Evaluator::kFunctions) {
            named = named ||
                    text.substr(step.begin, step.end - step.begin) == f.name;
          }
          if (!named) return false;
          break;
        }
        case ReadStep::Kind::kBracketSlot: {
          if (step.end == step.begin) break;
          const bool opening = argument.steps[k].opening;
          if (text[step.begin] != (opening ? '(' : ')')) return false;
          break;
        }
        case ReadStep::Kind::kSkipped:
        case ReadStep::Kind::kMissing:
          return false;
        default:
          break;
      }
      use(step.begin, step.end);
    }
    for (std::size_t i = argument.stop; i < argument.end; ++i) {
      const bool mark_at_end = i + 1 == text.size() && i == argument.stop &&
                               (text[i] == ';' || text[i] == '.');
      if (text[i] != ')' && !mark_at_end) return false;
    }
    use_brackets(argument.stop);
  }
  // A ; or a full stop that ends a statement is left out, as meant.
  if (used.size() > 1 && !used.back() && used[used.size() - 2] &&
      (text.back() == ';' || text.back() == '.')) {
    used.back() = true;
  }
  for (const bool u : used) {
    if (!u) return false;
  }
  return true;
}

// What the checker, RunsAsWritten and the executor disagree on for
// statement; empty when they agree or when the loader skips the line. The
// checker's errors must follow RunsAsWritten, and the executor must read no
// number, name or sign that ReadStatement does not.
inline std::string Disagreement(std::string_view statement) {
  const std::string line = "1 REM " + QuoteStatement(statement);
  if (ParseProgramLine(line).code != LineCheck::kAccepted) return {};
  const std::vector<std::string> program = {R"(0 REM "VIDIZAV")", line};
  std::string errors;
  for (const Finding& f : DiagnoseProgram(program)) {
    if (f.line == 2 && f.severity == Severity::kError) {
      errors += " [" + f.message + "]";
    }
  }
  const bool runs = RunsAsWritten(statement);
  if (runs && !errors.empty()) {
    return "runs as written, yet has errors:" + errors;
  }
  if (!runs && errors.empty()) return "does not run as written, yet no error";
  RecordingDevice device;
  NullMessageSink messages;
  Interpreter interpreter(device, messages,
                          Environment{.local_time = [] { return std::tm{}; },
                                      .random_seed = [] { return 7u; }});
  std::vector<ReadStep> executed;
  interpreter.set_read_steps(&executed);
  if (!interpreter.Run(program)) return "the header does not start the run";
  interpreter.StepProgram();
  const StatementReading reading = ReadStatement(RewriteStatement(statement));
  for (const ReadStep& step : executed) {
    bool read = false;
    for (const ArgumentReading& argument : reading.arguments) {
      for (const ReadStep& r : argument.steps) {
        read = read || (r.kind == step.kind && r.begin == step.begin &&
                        r.end == step.end);
      }
    }
    if (!read) {
      return "the executor reads at " + std::to_string(step.begin) +
             " what ReadStatement does not";
    }
  }
  return {};
}

// What one run of statement does on a recording car, at the start of a run.
struct RecordedRun {
  std::vector<std::string> operations;  // as the tracing device writes them
  int messages = 0;                     // lines written to the message pane
  bool waits = false;
  int16_t next_line = 0;           // the program counter after it; 2 to go on
  bool variables_changed = false;  // or a loop's, or the tunes' key
};

class CountingMessages : public MessageSink {
 public:
  void ClearMessages() override {}
  void AddMessage(std::string_view) override { ++count; }
  int count = 0;
};

// busy: every sensor on and the clock at 23:59:59, else all at rest and
// midnight; the random seeds differ as well.
inline RecordedRun RecordRun(std::string_view statement, bool busy) {
  RecordingDevice device;
  if (busy) {
    SensorState& s = device.stub().sensors;
    s.WallLeft = s.WallFront = s.WallRight = true;
    s.GroundBright[0] = s.GroundBright[1] = s.GroundBright[2] = true;
    s.ColorCode[0] = s.ColorCode[1] = s.ColorCode[2] = 73;
    s.Heading = 360;
  }
  CountingMessages messages;
  std::tm late{};
  late.tm_hour = 23;
  late.tm_min = 59;
  late.tm_sec = 59;
  const std::tm at = busy ? late : std::tm{};
  Interpreter interpreter(
      device, messages,
      Environment{.local_time = [at] { return at; },
                  .random_seed = [busy] { return busy ? 0xFFFFFFF0u : 7u; }});
  RecordedRun run;
  if (!interpreter.Run(
          {R"(0 REM "VIDIZAV")", "1 REM " + QuoteStatement(statement)})) {
    return run;
  }
  device.operations.clear();
  messages.count = 0;
  const Variables before = interpreter.variables();
  const LoopTable loops = interpreter.loop_table();
  const int16_t key = interpreter.melody_key();
  interpreter.StepProgram();
  run.operations = device.operations;
  run.messages = messages.count;
  run.waits = interpreter.run_state().Waiting;
  run.next_line = interpreter.program_counter();
  run.variables_changed =
      interpreter.variables() != before || interpreter.melody_key() != key;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    run.variables_changed = run.variables_changed ||
                            loops[i].line != interpreter.loop_table()[i].line ||
                            loops[i].limit != interpreter.loop_table()[i].limit;
  }
  return run;
}

// Whether a claim of an action is what run shows.
inline bool ActionShown(std::string_view claim, const RecordedRun& run) {
  const bool nothing = run.operations.empty() && run.messages == 0 &&
                       !run.waits && run.next_line == 2 &&
                       !run.variables_changed;
  // The words for the car's moves, and the operation the car is asked for.
  constexpr std::pair<std::string_view, std::string_view> kMoves[] = {
      {"drives the car forwards", "motors forward"},
      {"drives the car backwards", "motors backward"},
      {"turns the car left", "motors turn left"},
      {"turns the car right", "motors turn right"},
      {"stops the car", "motors brake"},
      {"sets the speeds of the wheels", "motors set"},
      {"puts the car somewhere else", "place car"},
      {"switches the LEDs", "leds"},
      {"puts the pen down", "pen down"},
      {"lifts the pen", "pen up"},
      {"sets the colour of the pen", "pen colour"},
      {"sets the width of the pen", "pen width"},
      {"fills the floor with a colour", "floor fill"},
      {"says a word", "voice"},
      {"plays a tune", "play"},
      {"says the time", "clock start"},
  };
  for (const auto& [words, operation] : kMoves) {
    if (!claim.starts_with(words)) continue;
    for (const std::string& done : run.operations) {
      if (done.starts_with(operation)) return true;
    }
    return false;
  }
  if (claim == "writes a number in the message pane") return run.messages > 0;
  if (claim == "waits") return run.waits;
  return !nothing;
}

// Whether a claim of what a line does, in the checker's words, is what the
// runs of statement on a car at rest and on a busy one show: doing nothing
// or ending the program on both; an action on one of them, or on neither
// only where the statement reads the car, the clock or RANDOM, which may
// make it act elsewhere.
inline bool ClaimHolds(std::string_view claim, std::string_view statement) {
  const RecordedRun run = RecordRun(statement, false);
  const RecordedRun busy = RecordRun(statement, true);
  const auto nothing = [](const RecordedRun& r) {
    return r.operations.empty() && r.messages == 0 && !r.waits &&
           r.next_line == 2 && !r.variables_changed;
  };
  if (claim == "does nothing") return nothing(run) && nothing(busy);
  if (claim == "ends the program") {
    return run.next_line == 0 && busy.next_line == 0;
  }
  bool reads_car = false;
  for (const ArgumentReading& argument :
       ReadStatement(RewriteStatement(statement)).arguments) {
    for (const ReadStep& step : argument.steps) {
      reads_car = reads_car || step.kind == ReadStep::Kind::kFunction;
    }
  }
  return reads_car || ActionShown(claim, run) || ActionShown(claim, busy);
}

// What program's findings offer or claim that is not so: a line offered to
// write that, put in its place, does not load or gets an error there, or a
// claim of what a line does ("so this line turns the car left") that a
// recorded run of its statement does not show. Empty when all hold.
inline std::string OfferDisagreement(const std::vector<std::string>& program) {
  for (const Finding& f : DiagnoseProgram(program)) {
    const std::string& line = program[static_cast<std::size_t>(f.line - 1)];
    if (!f.fix.empty()) {
      if (ParseProgramLine(f.fix).code != LineCheck::kAccepted) {
        return "offers a line that does not load: " + f.fix;
      }
      std::vector<std::string> fixed = program;
      fixed[static_cast<std::size_t>(f.line - 1)] = f.fix;
      for (const Finding& g : DiagnoseProgram(fixed)) {
        if (g.line == f.line && g.severity == Severity::kError) {
          return "offers " + f.fix + " for \"" + line +
                 "\", which has: " + g.message;
        }
      }
    }
    constexpr std::string_view kSo = "so this line ";
    const std::size_t so = f.message.find(kSo);
    // A line that holds the words itself cannot tell its claim apart.
    if (so == std::string::npos || line.find(kSo) != std::string::npos) {
      continue;
    }
    const std::size_t from = so + kSo.size();
    const std::string claim =
        f.message.substr(from, f.message.find_first_of(":.", from) - from);
    const ParsedLine parsed = ParseProgramLine(line);
    if (parsed.code != LineCheck::kAccepted) continue;
    if (!ClaimHolds(claim, UnquoteStatement(parsed.quoted))) {
      return "claims \"" + line + "\" " + claim +
             ", which a run of it does not show";
    }
  }
  return {};
}

}  // namespace varnock
