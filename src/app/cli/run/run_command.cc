/*
 * Runs a program in the simulator without a window. RunProgram reads the program and an optional
 * task, builds the sound port and the simulator, sets up the arena, and then ticks until the
 * program ends or a limit is reached. Messages go to stdout and trace lines to stderr. After the
 * loop come the last sounds, the floor picture and the state line, in that order. With --state-at,
 * RunToTick does the whole job instead.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/option_checks.h"
#include "cli/run/car_state_json.h"
#include "cli/run/run_options.h"
#include "cli/run/run_to_tick.h"
#include "cli/run/task_place.h"
#include "interpreter/program_text.h"
#include "interpreter/sound_port.h"
#include "simulation/floor_picture.h"
#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"
#include "sound/live_sound_port.h"
#include "tasks/task_watch.h"
#include "walls/wall_error.h"
#include "walls/wall_records.h"

namespace varnock::cli {

// The environment of a run without a task. The count decides, not the value, because 0 is a valid
// seed; the option's check keeps the value within 32 bits, so the cast loses nothing.
Environment RunEnvironment(const RunOptions& options) {
  if (options.seed_option->count() > 0) {
    return SeededEnvironment(static_cast<uint32_t>(options.seed));
  }
  return SystemEnvironment();
}

namespace {

// Longest wait for the last sounds of a run with --sound before exiting.
constexpr auto kSoundDrainLimit = std::chrono::seconds(30);

// The language's view of the computer under a task: its own seed and
// clock.
Environment RunEnvironment(const RunOptions& options, const TaskPlace* place) {
  if (place != nullptr) {
    Environment environment = SeededEnvironment(place->setting->seed);
    // The clock is copied into the function, so the environment does not depend on the place
    // staying alive.
    environment.local_time = [clock = place->setting->clock] { return clock; };
    return environment;
  }
  return RunEnvironment(options);
}

int RunProgram(const RunOptions& options) {
  // Tick 0 counts as given too. None of the steps below are taken in that case.
  if (options.state_at >= 0) return RunToTick(options);
  // A run may take hours: find an unwritable picture file before it starts.
  if (!options.floor_out.empty()) CheckOutputFile(options.floor_out);

  const std::vector<std::string> lines =
      SplitProgramText(ReadProgramFile(options.program));
  // Stays null without --task; the code below tells the two kinds of run apart by this pointer.
  const std::unique_ptr<TaskPlace> place =
      options.task_file.empty() ? nullptr : ReadTaskPlace(options);

  // Captured by reference in trace_line, so each line shows the tick at the time of writing; what
  // the start of the program logs is marked tick 0.
  int64_t tick = 0;
  const auto trace_line = [&](std::string_view text) {
    std::cerr << "tick " << tick << ": " << text << "\n";
  };
  // The messages come from the simulator's record with the trace, so that
  // each is written where it happened among the trace's lines.
  NullMessageSink messages;
  // The sound port must exist before the simulator that uses it, yet its trace callback reports to
  // that simulator. This pointer closes the circle: while it is null, operations are dropped, and
  // it is set once sim is built.
  Simulator* simulator = nullptr;
  const Environment environment = RunEnvironment(options, place.get());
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
  // Operations are recorded only for --trace; messages reach the log either way.
  sim.set_records_operations(options.trace);
  // The arena is prepared and the watch created before the program starts, so that the watch is
  // there from the first tick.
  if (place) {
    PrepareTaskRun(sim, place->arena, *place->setting);
    place->watch = std::make_unique<TaskWatch>(*place->task, *place->setting,
                                               sim, place->arena);
  }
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
  // Floor and walls are in place before Run. Neither can be given together with --task, which
  // brings its own arena.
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
  // Comes before the test, so that what was logged during a failed start is still written.
  write_log();
  if (!started)
    throw UsageError(
        Translate("CommandLine", "no VIDIZAV header: nothing to run"));
  // Under a task the run goes on as grading's: to the task's limit, and
  // after END until the car comes to rest.
  TaskWatch* watch = place ? place->watch.get() : nullptr;
  const auto going = [&] {
    // Under a task only the watch decides, even after the program has ended. Otherwise both
    // conditions must hold, and with --max-ticks 0 the loop body never runs.
    return watch ? !watch->Done()
                 : sim.interpreter().running() && tick < options.max_ticks;
  };
  // The start of the real-time schedule; used only with --sound.
  auto next_tick = std::chrono::steady_clock::now();
  while (going()) {
    // Raised before the tick runs, so the first tick is reported as 1 and the value after the loop
    // is the number of ticks run.
    ++tick;
    // The watch's two calls enclose the tick, and the pair must stay around sim.Tick().
    if (watch) watch->BeforeTick();
    sim.Tick();
    if (watch) watch->AfterTick();
    const std::optional<ExecutedStatement>& statement = sim.events().statement;
    // The statement is written before the log of the same tick, so it stands above the operations
    // it caused.
    if (options.trace && statement) trace_line(TraceText(*statement));
    write_log();
    if (options.sound) {
      // Each deadline is counted from the one before, not from now. A tick that takes 4 ms is
      // followed by a sleep of 6 ms, and a late one is made up for by shorter sleeps, so delays do
      // not add up.
      next_tick += std::chrono::milliseconds(10);
      std::this_thread::sleep_until(next_tick);
    }
  }
  // The program's messages are out before the note on stderr, which keeps the order when both go
  // to the same terminal.
  std::cout.flush();
  // Also reached under a task when the watch ends the run before the program does. It is a note
  // only; the exit code stays 0.
  if (sim.interpreter().running()) {
    std::cerr
        << FillTemplate(
               Translate(
                   "CommandLine",
                   "stopped after {0} ticks: the program was still running"),
               {std::to_string(tick)})
        << "\n";
  }
  // The simulator no longer ticks here, so the port is ticked directly. The loop ends when the
  // port falls silent or the limit of 30 s is reached, so a sound that goes on cannot hold up the
  // exit.
  if (options.sound) {
    const auto deadline = std::chrono::steady_clock::now() + kSoundDrainLimit;
    while (sound->IsSounding() && std::chrono::steady_clock::now() < deadline) {
      // Without a card the sounds end by ticks, one each 10 ms.
      sound->Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Saved after the loop, so that the picture holds the tracks of the whole run.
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
  // Owned together by the parser's bindings, for as long as the action lives, and the action
  // itself, which reads the fields after parsing.
  auto options = std::make_shared<RunOptions>();
  app.add_option("PROGRAM.txt", options->program,
                 Translate("CommandLine",
                           "the program; - reads it from standard input"))
      ->required();
  // The pointers to this option, --state, --sound and --task are kept for the rules below on which
  // options exclude or need each other.
  CLI::Option* max_ticks =
      app.add_option(
             "--max-ticks", options->max_ticks,
             Translate(
                 "CommandLine",
                 "stops the run after N ticks of 0.01 s (default 100000)"))
          ->type_name("N")
          ->check(WholeNumber(0, 2'000'000'000));
  // Stored in the options because RunEnvironment asks it whether a seed was given.
  options->seed_option =
      app.add_option(
             "--seed", options->seed,
             Translate("CommandLine",
                       "RANDOM draws the same numbers on every run with the "
                       "same N; without it they differ from run to run"))
          ->type_name("N")
          ->check(WholeNumber(0, UINT32_MAX));
  app.add_flag(
      "--trace", options->trace,
      Translate("CommandLine",
                "writes each statement and each operation on the car to "
                "stderr: tick T: ..."));
  CLI::Option* state = app.add_flag(
      "--state", options->state,
      Translate(
          "CommandLine",
          "ends the output with one JSON line: ticks, running, vars, x, z, "
          "heading, wall, color, bright, jkx, leds, pen_down"));
  app.add_option("--walls", options->walls,
                 Translate("CommandLine", "puts these walls in the arena"))
      ->type_name("FILE.wls");
  app.add_option("--floor", options->floor,
                 Translate("CommandLine", "the floor picture"))
      ->type_name("FILE.bmp");
  app.add_option(
         "--floor-out", options->floor_out,
         Translate("CommandLine",
                   "saves the floor with the pen's tracks when the run ends"))
      ->type_name("FILE.png");
  CLI::Option* sound = app.add_flag(
      "--sound", options->sound,
      Translate("CommandLine",
                "plays the sounds on the sound card and ticks in real time"));
  // Excludes the options that set another length, state line or pace for the run. A task is not
  // excluded, so RunToTick has to handle one.
  app.add_option(
         "--state-at", options->state_at,
         Translate("CommandLine",
                   "runs to tick T, after the program's end too, and ends the "
                   "output with the --state line of that tick"))
      ->type_name("T")
      ->check(WholeNumber(0, 2'000'000'000))
      ->excludes(max_ticks)
      ->excludes(state)
      ->excludes(sound);
  CLI::Option* task =
      app.add_option(
             "--task", options->task_file,
             Translate("CommandLine",
                       "runs in the place of a task, as grading does: its "
                       "arena, start, seed, clock and spoken commands, on "
                       "after END until the car is at rest"))
          ->type_name("FILE");
  // Without --task there is no file to look the id up in, so CLI11 refuses the option alone; the
  // same holds for --variant.
  app.add_option(
         "--task-id", options->task_id,
         Translate("CommandLine",
                   "the task of --task's file, by its id (default: the first)"))
      ->type_name("ID")
      ->needs(task);
  app.add_option(
         "--variant", options->variant,
         Translate("CommandLine",
                   "the task's variant, by its name (default: the first)"))
      ->type_name("NAME")
      ->needs(task);
  // The task sets the arena, RANDOM and the length of the run.
  for (const char* name : {"--max-ticks", "--seed", "--walls", "--floor"}) {
    // get_option throws for a name not yet defined, so this has to come after the four options are
    // added.
    task->excludes(app.get_option(name));
  }
  return [options] { return RunProgram(*options); };
}

}  // namespace varnock::cli
