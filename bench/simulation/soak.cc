// A long run of random drive programs in the maze with the pen down. Every
// tick checks the world: all values finite, the car never below the floor,
// speeds bounded; the resident memory must stay flat. Prints its figures and
// exits non-zero when a check fails.
//
//   soak [TICKS] [MAZE.wls] [SEED]

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "interpreter/sound_port.h"
#include "simulation/simulator.h"
#include "walls/wall_records.h"

namespace {

using namespace varnock;

// Counts the messages that open with "The car's physics" and drops the rest. The count is printed
// as recoveries but does not fail the run.
class CountingMessages : public MessageSink {
 public:
  void ClearMessages() override {}
  void AddMessage(std::string_view line) override {
    if (line.rfind("The car's physics", 0) == 0) ++recoveries;
  }
  long recoveries = 0;
};

double ResidentMegabytes() {
  // The first two numbers in statm are the total and the resident size, both in pages. If the file
  // can't be opened they stay 0, and so does the result.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) *
         static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::vector<std::string> RandomProgram(std::mt19937& rng) {
  std::vector<std::string> lines = {R"(10 REM "VIDIZAV")", R"(20 REM "PD")"};
  const auto pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  int number = 30;
  for (int i = 0; i < 20; ++i, number += 10) {
    std::string statement;
    switch (pick(0, 5)) {
      case 0:
        statement = "MOTOR " + std::to_string(pick(-300, 300)) + ", " +
                    std::to_string(pick(-300, 300));
        break;
      case 1:
        statement = "FD " + std::to_string(pick(-5, 300));
        break;
      case 2:
        statement = "LT " + std::to_string(pick(-5, 120));
        break;
      case 3:
        statement = "RT " + std::to_string(pick(-5, 120));
        break;
      case 4:
        statement = "BK " + std::to_string(pick(-5, 200));
        break;
      default:
        statement = "WAIT " + std::to_string(pick(0, 100));
        break;
    }
    lines.push_back(std::to_string(number) + " REM \"" + statement + "\"");
  }
  lines.push_back(std::to_string(number) + " REM \"GOTO 30\"");
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  const long total = argc > 1 ? std::atol(argv[1]) : 1'000'000;
  // This default path is relative, so without a second argument the soak has to be started where
  // examples/ can be found.
  const std::string maze = argc > 2 ? argv[2] : "examples/maze.wls";
  const unsigned seed =
      argc > 3 ? static_cast<unsigned>(std::atol(argv[3])) : 1;
  std::mt19937 rng(seed);
  CountingMessages messages;
  SilentSoundPort sound;
  Simulator sim(messages, sound);
  sim.SetArenaWalls(ReadWallRecords(maze));

  double max_speed = 0, max_spin = 0, lowest = 1e9;
  long failures = 0, programs = 0;
  double memory_warm = 0, memory_peak = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long tick = 0; tick < total; ++tick) {
    // The closing GOTO keeps a program looping, so it is stopped on every 50,000th tick (49,999,
    // 99,999 and so on). The next pass then finds the interpreter idle and starts a fresh program.
    if (!sim.interpreter().running()) {
      sim.interpreter().Run(RandomProgram(rng));
      ++programs;
    } else if (tick % 50'000 == 49'999) {
      sim.interpreter().Stop();
    }
    sim.Tick();
    const PhysicsWorld& world = sim.world();
    if (!world.IsSane()) ++failures;
    for (int p = 0; p < kCarPartCount; ++p) {
      const auto part = static_cast<CarPart>(p);
      // std::max keeps its first argument when the second is NaN, so a broken speed would not show
      // up here; the IsSane count above has to catch it.
      max_speed = std::max(max_speed, Length(world.LinearVelocity(part)));
      max_spin = std::max(max_spin, Length(world.AngularVelocity(part)));
    }
    lowest = std::min(lowest, world.BodyPose(CarPart::kCarBody).position.y);
    // The baseline is taken a tenth of the way in, at tick 100,000 of the default million, so that
    // memory claimed while warming up is not taken for a leak.
    if (tick == total / 10) memory_warm = ResidentMegabytes();
    // Memory is sampled every 10,000 ticks to keep the reading of /proc out of most ticks; a spike
    // between two samples is missed.
    if (tick % 10'000 == 0)
      memory_peak = std::max(memory_peak, ResidentMegabytes());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  const double memory_end = ResidentMegabytes();
  // The limits apply to the worst value of any car part in the whole run. Memory is judged by its
  // growth from the baseline to the end, under 8 MB; the peak is only printed.
  const bool speeds_ok = max_speed < 50 && max_spin < 200;
  const bool floor_ok = lowest > 0.0;
  const bool memory_ok = memory_end - memory_warm < 8;
  std::printf("ticks %ld in %.1f s (%.0f ticks/s), %ld programs\n", total,
              seconds, static_cast<double>(total) / seconds, programs);
  std::printf("broken states %ld, recoveries %ld\n", failures,
              messages.recoveries);
  std::printf(
      "lowest chassis centre %.4f (floor 0), fastest body %.2f units/s, "
      "fastest spin %.1f rad/s\n",
      lowest, max_speed, max_spin);
  std::printf(
      "memory %.1f MB after warm-up, %.1f MB at the end, peak %.1f MB\n",
      memory_warm, memory_end, memory_peak);
  const bool ok = failures == 0 && speeds_ok && floor_ok && memory_ok;
  std::printf("%s\n", ok ? "soak passed" : "soak FAILED");
  return ok ? 0 : 1;
}
