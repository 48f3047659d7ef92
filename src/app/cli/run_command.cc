#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_text.h"
#include "interpreter/tracing_device.h"

namespace varnock::cli {
namespace {

constexpr std::string_view kUsage =
    "varnock-sim run PROGRAM.txt [--max-ticks N] [--trace] [--state]";

// Prints each new line of the message pane on stdout as it is added.
class StdoutMessages : public MessageSink {
 public:
  void ClearMessages() override {}
  void AddMessage(std::string_view line) override {
    std::cout << line << "\n";
  }
};

std::string VariablesJson(const Variables& vars) {
  JsonObject object;
  for (std::size_t i = 0; i < vars.size(); ++i) {
    object.Field(std::string(1, static_cast<char>('A' + i)), vars[i]);
  }
  return object.Text();
}

}  // namespace

int RunProgramCommand(std::vector<std::string> args) {
  Arguments arguments(std::move(args));
  const bool trace = arguments.TakeFlag("--trace");
  const bool state = arguments.TakeFlag("--state");
  const int64_t max_ticks =
      arguments.TakeInteger("--max-ticks", 0, 2'000'000'000).value_or(100000);
  const std::string path = arguments.Positionals(1, kUsage)[0];

  const std::vector<std::string> lines =
      SplitProgramText(ReadFileBytes(path));

  int64_t tick = 0;
  const auto trace_line = [&](std::string_view text) {
    if (trace) std::cerr << "tick " << tick << ": " << text << "\n";
  };
  StubDevice car;
  TracingDevice device(car, [&](const std::string& op) { trace_line(op); });
  StdoutMessages messages;
  Interpreter interpreter(device, messages);
  interpreter.set_statement_observer(
      [&](int16_t line, std::string_view statement) {
        trace_line(std::to_string(line) + " " + std::string(statement));
      });

  if (!interpreter.Run(lines)) {
    throw UsageError("no VIDIZAV header: nothing to run");
  }
  while (interpreter.running() && tick < max_ticks) {
    ++tick;
    interpreter.StepProgram();
  }
  std::cout.flush();

  if (state) {
    JsonObject object;
    object.Field("ticks", static_cast<long long>(tick))
        .Field("running", interpreter.running())
        .Raw("vars", VariablesJson(interpreter.variables()));
    std::cout << object.Text() << "\n";
  }
  return 0;
}

}  // namespace varnock::cli
