#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "interpreter/program_text.h"
#include "interpreter/sound_port.h"
#include "simulation/floor_picture.h"
#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"
#include "sound/live_sound_port.h"
#include "walls/wall_error.h"
#include "walls/wall_records.h"

namespace varnock::cli {
namespace {

constexpr std::string_view kUsage =
    "varnock-sim run PROGRAM.txt [--max-ticks N] [--trace] [--state] "
    "[--floor FILE.bmp] [--floor-out FILE.png] [--walls FILE.wls] [--sound]";

// Longest wait for the last sounds of a run with --sound before exiting.
constexpr auto kSoundDrainLimit = std::chrono::seconds(30);

// Prints each new line of the message pane on stdout as it is added.
class StdoutMessages : public MessageSink {
 public:
  void ClearMessages() override {}
  void AddMessage(std::string_view line) override { std::cout << line << "\n"; }
};

std::string VariablesJson(const Variables& vars) {
  JsonObject object;
  for (std::size_t i = 0; i < vars.size(); ++i) {
    object.Field(std::string(1, static_cast<char>('A' + i)), vars[i]);
  }
  return object.Text();
}

template <typename T>
std::string JsonArray(const T& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < std::size(values); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(static_cast<long long>(values[i]));
  }
  return text + "]";
}

std::string StateJson(int64_t ticks, const Simulator& sim) {
  const SensorState& s = sim.Sensors();
  const Vec3 car = sim.world().BodyPose(CarPart::kCarBody).position;
  const bool wall[3] = {s.WallLeft, s.WallFront, s.WallRight};
  JsonObject object;
  object.Field("ticks", static_cast<long long>(ticks))
      .Field("running", sim.interpreter().running())
      .Raw("vars", VariablesJson(sim.interpreter().variables()))
      .Field("x", car.x)
      .Field("z", car.z)
      .Field("heading", s.Heading)
      .Raw("wall", JsonArray(wall))
      .Raw("color", JsonArray(s.ColorCode))
      .Raw("bright", JsonArray(s.GroundBright))
      .Field("jkx", JkPortValue(s))
      .Raw("leds", JsonArray(sim.leds()))
      .Field("pen_down", sim.floor().pen_is_down());
  return object.Text();
}

}  // namespace

int RunProgramCommand(std::vector<std::string> args) {
  Arguments arguments(std::move(args));
  const bool trace = arguments.TakeFlag("--trace");
  const bool state = arguments.TakeFlag("--state");
  const int64_t max_ticks =
      arguments.TakeInteger("--max-ticks", 0, 2'000'000'000).value_or(100000);
  const std::optional<std::string> floor = arguments.TakeOption("--floor");
  const std::optional<std::string> floor_out =
      arguments.TakeOption("--floor-out");
  const std::optional<std::string> walls = arguments.TakeOption("--walls");
  const bool live_sound = arguments.TakeFlag("--sound");
  const std::string path = arguments.Positionals(1, kUsage)[0];
  // A run may take hours: find an unwritable picture file before it starts.
  if (floor_out) CheckOutputFile(*floor_out);

  const std::vector<std::string> lines =
      SplitProgramText(ReadProgramFile(path));

  int64_t tick = 0;
  const auto trace_line = [&](std::string_view text) {
    if (trace) std::cerr << "tick " << tick << ": " << text << "\n";
  };
  StdoutMessages messages;
  const Environment environment = SystemEnvironment();
  // Headless runs count sounds in ticks, so they run as fast as they can and
  // give the same result every time; --sound plays them for real, ticking
  // at 10 ms of real time.
  CarSoundOptions sound_options;
  sound_options.sound_card = live_sound;
  sound_options.local_time = environment.local_time;
  sound_options.trace = [&](const std::string& line) { trace_line(line); };
  const std::unique_ptr<CarSoundPort> sound =
      MakeCarSoundPort(std::move(sound_options));
  Simulator sim(messages, *sound, environment);
  if (floor) {
    try {
      sim.LoadFloorPicture(*floor);
    } catch (const PictureError& e) {
      throw UsageError(e.what());
    }
  }
  if (walls) {
    try {
      sim.SetArenaWalls(ReadWallRecords(*walls));
    } catch (const WallFileError& e) {
      throw UsageError(e.what());
    }
  }
  if (trace) {
    sim.set_device_trace([&](const std::string& op) { trace_line(op); });
    sim.interpreter().set_statement_observer(
        [&](int16_t line, std::string_view statement) {
          trace_line(std::to_string(line) + " " + std::string(statement));
        });
  }

  if (!sim.interpreter().Run(lines)) {
    throw UsageError("no VIDIZAV header: nothing to run");
  }
  auto next_tick = std::chrono::steady_clock::now();
  while (sim.interpreter().running() && tick < max_ticks) {
    ++tick;
    sim.Tick();
    if (live_sound) {
      next_tick += std::chrono::milliseconds(10);
      std::this_thread::sleep_until(next_tick);
    }
  }
  std::cout.flush();
  if (sim.interpreter().running()) {
    std::cerr << "stopped after " << tick
              << " ticks: the program was still running\n";
  }
  if (live_sound) {
    const auto deadline = std::chrono::steady_clock::now() + kSoundDrainLimit;
    while (sound->IsSounding() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  if (floor_out) {
    try {
      SaveFloorPicture(sim.floor().texture(), *floor_out);
    } catch (const PictureError& e) {
      throw UsageError(e.what());
    }
  }
  if (state) std::cout << StateJson(tick, sim) << "\n";
  return 0;
}

}  // namespace varnock::cli
