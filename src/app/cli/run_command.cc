#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "cli/car_state_json.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/option_checks.h"
#include "cli/run_options.h"
#include "cli/run_to_tick.h"
#include "interpreter/program_text.h"
#include "interpreter/sound_port.h"
#include "simulation/floor_picture.h"
#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"
#include "sound/live_sound_port.h"
#include "walls/wall_error.h"
#include "walls/wall_records.h"

namespace varnock::cli {

Environment RunEnvironment(const RunOptions& options) {
  if (options.seed_option->count() > 0) {
    return SeededEnvironment(static_cast<uint32_t>(options.seed));
  }
  return SystemEnvironment();
}

namespace {

// Longest wait for the last sounds of a run with --sound before exiting.
constexpr auto kSoundDrainLimit = std::chrono::seconds(30);

int RunProgram(const RunOptions& options) {
  if (options.state_at >= 0) return RunToTick(options);
  // A run may take hours: find an unwritable picture file before it starts.
  if (!options.floor_out.empty()) CheckOutputFile(options.floor_out);

  const std::vector<std::string> lines =
      SplitProgramText(ReadProgramFile(options.program));

  int64_t tick = 0;
  const auto trace_line = [&](std::string_view text) {
    std::cerr << "tick " << tick << ": " << text << "\n";
  };
  // The messages come from the simulator's record with the trace, so that
  // each is written where it happened among the trace's lines.
  NullMessageSink messages;
  Simulator* simulator = nullptr;
  const Environment environment = RunEnvironment(options);
  // Headless runs count sounds in ticks, so they run as fast as they can and
  // give the same result every time; --sound plays them for real, ticking
  // at 10 ms of real time.
  CarSoundOptions sound_options;
  sound_options.sound_card = options.sound;
  sound_options.local_time = environment.local_time;
  sound_options.trace = [&](const std::string& line) {
    if (simulator) simulator->LogOperation(line);
  };
  const std::unique_ptr<CarSoundPort> sound =
      MakeCarSoundPort(std::move(sound_options));
  Simulator sim(messages, *sound, environment);
  simulator = &sim;
  sim.set_records_operations(options.trace);
  TickLogReader log(sim.events());
  const auto write_log = [&] {
    for (const TickLogLine& line : log.Take()) {
      if (line.kind == TickLogLine::Kind::kMessage) {
        std::cout << line.text << "\n";
      } else {
        trace_line(line.text);
      }
    }
  };
  if (!options.floor.empty()) {
    try {
      sim.LoadFloorPicture(options.floor);
    } catch (const PictureError& e) {
      throw UsageError(e.what());
    }
  }
  if (!options.walls.empty()) {
    try {
      sim.SetArenaWalls(ReadWallRecords(options.walls));
    } catch (const WallFileError& e) {
      throw UsageError(e.what());
    }
  }

  const bool started = sim.interpreter().Run(lines);
  write_log();
  if (!started) throw UsageError("no VIDIZAV header: nothing to run");
  auto next_tick = std::chrono::steady_clock::now();
  while (sim.interpreter().running() && tick < options.max_ticks) {
    ++tick;
    sim.Tick();
    const std::optional<ExecutedStatement>& statement = sim.events().statement;
    if (options.trace && statement) trace_line(TraceText(*statement));
    write_log();
    if (options.sound) {
      next_tick += std::chrono::milliseconds(10);
      std::this_thread::sleep_until(next_tick);
    }
  }
  std::cout.flush();
  if (sim.interpreter().running()) {
    std::cerr << "stopped after " << tick
              << " ticks: the program was still running\n";
  }
  if (options.sound) {
    const auto deadline = std::chrono::steady_clock::now() + kSoundDrainLimit;
    while (sound->IsSounding() && std::chrono::steady_clock::now() < deadline) {
      // Without a card the sounds end by ticks, one each 10 ms.
      sound->Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  if (!options.floor_out.empty()) {
    try {
      SaveFloorPicture(sim.floor().texture(), options.floor_out);
    } catch (const PictureError& e) {
      throw UsageError(e.what());
    }
  }
  if (options.state) std::cout << CarStateJson(tick, sim) << "\n";
  return 0;
}

}  // namespace

CommandAction DefineRunCommand(CLI::App& app) {
  auto options = std::make_shared<RunOptions>();
  app.add_option("PROGRAM.txt", options->program,
                 "the program; - reads it from standard input")
      ->required();
  CLI::Option* max_ticks =
      app.add_option("--max-ticks", options->max_ticks,
                     "stops the run after N ticks of 0.01 s (default 100000)")
          ->type_name("N")
          ->check(WholeNumber(0, 2'000'000'000));
  options->seed_option =
      app.add_option("--seed", options->seed,
                     "RANDOM draws the same numbers on every run with the "
                     "same N; without it they differ from run to run")
          ->type_name("N")
          ->check(WholeNumber(0, UINT32_MAX));
  app.add_flag("--trace", options->trace,
               "writes each statement and each operation on the car to "
               "stderr: tick T: ...");
  CLI::Option* state = app.add_flag(
      "--state", options->state,
      "ends the output with one JSON line: ticks, running, vars, x, z, "
      "heading, wall, color, bright, jkx, leds, pen_down");
  app.add_option("--walls", options->walls, "puts these walls in the arena")
      ->type_name("FILE.wls");
  app.add_option("--floor", options->floor, "the floor picture")
      ->type_name("FILE.bmp");
  app.add_option("--floor-out", options->floor_out,
                 "saves the floor with the pen's tracks when the run ends")
      ->type_name("FILE.png");
  CLI::Option* sound =
      app.add_flag("--sound", options->sound,
                   "plays the sounds on the sound card and ticks in real time");
  app.add_option("--state-at", options->state_at,
                 "runs to tick T, after the program's end too, and ends the "
                 "output with the --state line of that tick")
      ->type_name("T")
      ->check(WholeNumber(0, 2'000'000'000))
      ->excludes(max_ticks)
      ->excludes(state)
      ->excludes(sound);
  return [options] { return RunProgram(*options); };
}

}  // namespace varnock::cli
