// Program text through the loader, the evaluator, the diagnostics and a
// bounded run.
//
// An input whose first byte is even is a whole program text; otherwise each
// of its lines becomes one statement of a program with a valid header, so
// the executor sees arbitrary statements.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "check/diagnostics.h"
#include "interpreter/evaluator.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_table.h"
#include "interpreter/program_text.h"
#include "interpreter/tracing_device.h"
#include "test_devices.h"

namespace {

varnock::Environment FixedEnvironment() {
  varnock::Environment env;
  env.local_time = [] { return std::tm{}; };
  env.random_seed = [] { return 7u; };
  return env;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnock;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1),
                              size - 1);
  std::vector<std::string> lines = SplitProgramText(text);
  if (data[0] % 2 == 1) {
    std::vector<std::string> program = {R"(0 REM "VIDIZAV")"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string quoted;
      for (const char c : lines[i]) {
        quoted += c;
        if (c == '"') quoted += '"';
      }
      program.push_back(std::to_string(i + 1) + " REM \"" + quoted + "\"");
    }
    lines = std::move(program);
  }

  // Every line also as a bare expression.
  StatementBuffer buffer;
  Variables variables{};
  SensorState sensors;
  int16_t reco = 3;
  const Environment env = FixedEnvironment();
  for (const std::string& line : lines) {
    buffer.Assign(RewriteStatement(line));
    Evaluator evaluator(buffer, {&variables, &sensors, &reco, &env});
    evaluator.Evaluate();
  }

  // Every finding marks one or more characters of a line of the text.
  for (const Finding& finding : DiagnoseProgram(lines)) {
    if (finding.line < 1 || finding.line > static_cast<int>(lines.size())) {
      std::abort();
    }
    const auto line_size = static_cast<int>(
        lines[static_cast<std::size_t>(finding.line - 1)].size());
    if (finding.column < 1 || finding.length < 1 ||
        finding.column + finding.length - 1 > line_size ||
        finding.message.empty()) {
      std::abort();
    }
  }

  RecordingDevice device;
  device.stub().melody_ticks_left = 3;
  NullMessageSink messages;
  Interpreter interpreter(device, messages, FixedEnvironment());
  if (interpreter.Run(lines)) {
    for (int tick = 0; tick < 3000 && interpreter.running(); ++tick) {
      interpreter.StepProgram();
      if (tick == 1500) interpreter.Stop();
    }
  }
  return 0;
}
