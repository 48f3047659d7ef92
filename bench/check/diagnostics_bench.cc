// Diagnostics of a whole program, as the editor runs them on every
// keystroke: a 1,000-line program should take a few milliseconds at most.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "check/diagnostics.h"

namespace varnock {
namespace {

// Statements of the sample programs, used in turn.
constexpr std::array<const char*, 16> kSound = {
    "FOR K = 1 TO 4",
    "FDX",
    "IF ((JKX AND 7) = 7) AND (C < 400) THEN {back}",
    "W = JKX AND 7",
    "BK 30",
    "IF (W AND 1) = 0 THEN {back}",
    "LT 15 + RANDOM(25)",
    "SETPC 12",
    "PD",
    "PRINT COMPASS",
    "T = T + K * 10",
    "MOTOR -100, 100",
    "SETXY 128, -64",
    "PLAY 1333538A",
    "NEXT K",
    "GOSUB {back}",
};

// What pupils get wrong, one in every ten lines when slips is true.
constexpr std::array<const char*, 5> kSlips = {
    "PRNT X",
    "print 5",
    "IF X>3 THEN GOTO {back}",
    "FORWARD 50",
    "FOR I = 1 TO 9 STEP 2",
};

std::vector<std::string> Program(int lines, bool slips) {
  std::vector<std::string> program = {R"(10 REM "VIDIZAV" ; the header)"};
  for (int i = 1; i < lines; ++i) {
    std::string statement =
        slips && i % 10 == 0
            ? kSlips[static_cast<std::size_t>(i / 10) % kSlips.size()]
            : kSound[static_cast<std::size_t>(i) % kSound.size()];
    const std::size_t back = statement.find("{back}");
    if (back != std::string::npos) {
      statement.replace(back, 6, std::to_string(10 * (i / 2 + 1)));
    }
    program.push_back(std::to_string(10 * (i + 1)) + " REM \"" + statement +
                      "\"");
    if (i % 25 == 0) program.push_back("; a comment line");
  }
  return program;
}

void BM_DiagnoseProgram(benchmark::State& state) {
  const std::vector<std::string> program =
      Program(static_cast<int>(state.range(0)), state.range(1) != 0);
  std::size_t findings = 0;
  for (auto _ : state) {
    findings = DiagnoseProgram(program).size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["lines"] = static_cast<double>(program.size());
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_DiagnoseProgram)
    ->ArgNames({"lines", "slips"})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnock
