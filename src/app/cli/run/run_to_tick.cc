/*
 * Plays a run up to a chosen tick and ends standard output with the car's state at that tick as
 * one JSON line. A recipe describes the run, built either from the plain options or from a task's
 * place, and the replay is made from it. Both kinds of recipe share one Simulator pointer that
 * lives in RunToTick: the start hook sets it and the sound port's trace reads it. Unreadable floor
 * or wall files and a run that is over too early end in a UsageError.
 */
#include "cli/run/run_to_tick.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/translation.h"
#include "cli/command_line.h"
#include "cli/run/car_state_json.h"
#include "cli/run/task_place.h"
#include "interpreter/program_text.h"
#include "simulation/floor_picture.h"
#include "simulation/run_replay.h"
#include "simulation/simulator.h"
#include "sound/car_sound_port.h"
#include "tasks/task_replay.h"
#include "walls/wall_error.h"
#include "walls/wall_records.h"

namespace varnock::cli {
namespace {

// The car's sound as run makes it: counted in ticks, its words told to the
// simulator the replay makes.
std::function<std::unique_ptr<SoundPort>()> TracedSound(
    Simulator** simulator, std::function<std::tm()> local_time) {
  // Captures the address of the caller's pointer, not its value, since the pointer is still null
  // when the recipe is built. The variable behind that address must outlive the port.
  return [simulator, local_time] {
    CarSoundOptions sound;
    sound.sound_card = false;
    sound.local_time = local_time;
    sound.trace = [simulator](const std::string& line) {
      // Words that come before the start hook has set the pointer are dropped.
      if (*simulator) (*simulator)->LogOperation(line);
    };
    return MakeCarSoundPort(std::move(sound));
  };
}

// The recipe of the run the options ask for without a task; the files are
// read once, here.
std::shared_ptr<RunRecipe> PlainRunRecipe(const RunOptions& options,
                                          Simulator** simulator) {
  auto recipe = std::make_shared<RunRecipe>();
  recipe->program = SplitProgramText(ReadProgramFile(options.program));
  std::optional<FloorCanvas> floor;
  if (!options.floor.empty()) {
    try {
      floor = LoadFloorPicture(options.floor);
    } catch (const PictureError& e) {
      throw UsageError(e.what());
    }
  }
  std::vector<WallRecord> walls;
  if (!options.walls.empty()) {
    try {
      walls = ReadWallRecords(options.walls);
    } catch (const WallFileError& e) {
      throw UsageError(e.what());
    }
  }
  const Environment environment = RunEnvironment(options);
  // Floor, walls and environment are captured by copy, so the hook needs none of this function's
  // locals after it returns and reads no file again when called.
  recipe->start = [=, trace = options.trace](Simulator& sim) {
    *simulator = &sim;
    sim.set_records_operations(trace);
    sim.interpreter().set_environment(environment);
    if (floor) sim.SetFloorPicture(*floor);
    if (!walls.empty()) sim.SetArenaWalls(walls);
  };
  recipe->sound = TracedSound(simulator, environment.local_time);
  return recipe;
}

// The recipe of the run in the place of a task, as grading makes it.
std::shared_ptr<RunRecipe> TaskRunRecipe(const RunOptions& options,
                                         const TaskPlace& place,
                                         Simulator** simulator) {
  std::shared_ptr<RunRecipe> recipe = TaskRunRecipe(
      *place.task, *place.setting, place.arena,
      SplitProgramText(ReadProgramFile(options.program)), ExecutableFolder());
  // The capture takes the task's own start hook before the assignment replaces it, so the wrapper
  // calls that hook and not itself.
  recipe->start = [task_start = recipe->start, simulator,
                   trace = options.trace](Simulator& sim) {
    *simulator = &sim;
    // Set before the task's hook runs, so that the choice already holds for what the hook does to
    // the simulator.
    sim.set_records_operations(trace);
    task_start(sim);
  };
  recipe->sound =
      TracedSound(simulator, [clock = place.setting->clock] { return clock; });
  return recipe;
}

}  // namespace

int RunToTick(const RunOptions& options) {
  if (!options.floor_out.empty()) CheckOutputFile(options.floor_out);
  // The sound port tells its words to the simulator the replay makes.
  Simulator* simulator = nullptr;
  // Declared before the replay and so destroyed after it: the recipe is built from references into
  // this place.
  const std::unique_ptr<TaskPlace> place =
      options.task_file.empty() ? nullptr : ReadTaskPlace(options);
  RunReplay replay(place ? TaskRunRecipe(options, *place, &simulator)
                         : PlainRunRecipe(options, &simulator));
  TickLogReader log(replay.simulator().events(), true);
  const auto write_log = [&] {
    for (const TickLogLine& line : log.Take()) {
      if (line.kind == TickLogLine::Kind::kMessage) {
        std::cout << line.text << "\n";
      } else {
        std::cerr << "tick " << replay.tick() << ": " << line.text << "\n";
      }
    }
  };
  write_log();
  // Checked only after the first write_log, so that what the start logged is written before the
  // error.
  if (!replay.started())
    throw UsageError(
        Translate("CommandLine", "no VIDIZAV header: nothing to run"));
  // Goes one tick at a time because the statement and the log are read after each step. With
  // state_at 250 the last step is from 249 to 250; with 0 there is none. The end of the program
  // does not stop the loop, only over() does.
  while (replay.tick() < options.state_at && !replay.over()) {
    replay.MoveTowards(replay.tick() + 1);
    const std::optional<ExecutedStatement>& statement =
        replay.simulator().events().statement;
    if (options.trace && statement) {
      std::cerr << "tick " << replay.tick() << ": " << TraceText(*statement)
                << "\n";
    }
    write_log();
  }
  std::cout.flush();
  // True only when the replay was over early: over after 180 ticks with 250 asked for, it throws,
  // and neither the picture nor the state line is written.
  if (replay.tick() < options.state_at) {
    // Under a task the run is over when grading's is.
    throw UsageError(FillTemplate(
        Translate("CommandLine",
                  "the run is over after {0} ticks, before tick {1}"),
        {std::to_string(replay.tick()), std::to_string(options.state_at)}));
  }
  if (!options.floor_out.empty()) {
    try {
      SaveFloorPicture(replay.simulator().floor().texture(), options.floor_out);
    } catch (const PictureError& e) {
      throw UsageError(e.what());
    }
  }
  std::cout << CarStateJson(replay.tick(), replay.simulator()) << "\n";
  return 0;
}

}  // namespace varnock::cli
