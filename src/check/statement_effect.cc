#include "check/statement_effect.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "base/translation.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_table.h"
#include "interpreter/statement_reading.h"
#include "interpreter/tracing_device.h"

namespace varnock {
namespace {

// Counts the lines written to the message pane.
class CountingPane : public MessageSink {
 public:
  void ClearMessages() override {}
  void AddMessage(std::string_view) override { ++lines; }
  int lines = 0;
};

// The line the statement stands on in the run; the header is line 0.
constexpr std::string_view kHeaderLine = "0 REM \"VIDIZAV\"";
constexpr int16_t kLine = 1;

}  // namespace

std::string StatementEffect(std::string_view statement) {
  IdleDevice car;
  std::vector<std::string> operations;
  TracingDevice recorder(car, [&operations](const std::string& operation) {
    operations.push_back(operation);
  });
  CountingPane pane;
  Interpreter interpreter(recorder, pane,
                          Environment{.local_time = [] { return std::tm{}; },
                                      .random_seed = [] { return 1u; }});
  const std::vector<std::string> program = {
      std::string(kHeaderLine),
      std::to_string(kLine) + " REM " + QuoteStatement(statement)};
  if (!interpreter.Run(program)) return Translate("Checker", "does nothing");
  // What the start of the run did is not the statement's.
  operations.clear();
  pane.lines = 0;
  const Variables before = interpreter.variables();
  const LoopTable loops = interpreter.loop_table();
  const int16_t key = interpreter.melody_key();
  interpreter.StepProgram();
  // A sensor, the clock or RANDOM may make the statement act, or end the
  // program, where this run's car at rest did not: then only what it does
  // when it acts is said.
  bool reads_car = false;
  for (const ArgumentReading& argument :
       ReadStatement(RewriteStatement(statement)).arguments) {
    for (const ReadStep& step : argument.steps) {
      reads_car = reads_car || step.kind == ReadStep::Kind::kFunction;
    }
  }
  const int16_t next = interpreter.program_counter();
  if (next == 0 && !reads_car) return Translate("Checker", "ends the program");
  const bool loops_changed =
      !std::ranges::equal(loops, interpreter.loop_table(),
                          [](const LoopEntry& a, const LoopEntry& b) {
                            return a.line == b.line && a.limit == b.limit;
                          });
  const bool done = !operations.empty() || pane.lines > 0 ||
                    interpreter.run_state().Waiting || next != kLine + 1 ||
                    interpreter.variables() != before || loops_changed ||
                    interpreter.melody_key() != key;
  const StatementRule* rule =
      Interpreter::DispatchRule(interpreter.statement_buffer());
  if (!(done || (reads_car && rule != nullptr))) {
    return Translate("Checker", "does nothing");
  }
  return rule != nullptr ? Translate("Checker", rule->does.data())
                         : Translate("Checker", "sets a variable");
}

}  // namespace varnock
