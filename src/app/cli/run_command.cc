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
#include "cli/json_line.h"
#include "cli/option_checks.h"
#include "interpreter/program_text.h"
#include "interpreter/sound_port.h"
#include "simulation/floor_picture.h"
#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"
#include "sound/live_sound_port.h"
#include "tasks/task_file.h"
#include "tasks/task_watch.h"
#include "walls/wall_error.h"
#include "walls/wall_records.h"

namespace varnock::cli {
namespace {

// Longest wait for the last sounds of a run with --sound before exiting.
constexpr auto kSoundDrainLimit = std::chrono::seconds(30);

// What the command line of run says.
struct RunOptions {
  std::string program;
  int64_t max_ticks = 100000;
  int64_t seed = 0;
  const CLI::Option* seed_option = nullptr;
  bool trace = false;
  bool state = false;
  std::string walls;
  std::string floor;
  std::string floor_out;
  bool sound = false;
  /// The task file, the task's id and the variant whose place the run
  /// takes; "" for none, the first task, the first variant.
  std::string task_file;
  std::string task_id;
  std::string variant;
};

// The task a run takes its place from: its arena, start, seed, clock and
// spoken commands, and the watch that goes on after END as grading does.
struct TaskPlace {
  Lesson lesson;
  const Task* task = nullptr;
  const TaskSetting* setting = nullptr;
  TaskArena arena;
  std::unique_ptr<TaskWatch> watch;
};

// "a, b, c".
template <typename Items, typename Name>
std::string NameList(const Items& items, Name name) {
  std::string list;
  for (const auto& item : items) {
    list += (list.empty() ? "" : ", ") + std::string(name(item));
  }
  return list;
}

// Reads the task file and finds the task and variant the options name.
std::unique_ptr<TaskPlace> ReadTaskPlace(const RunOptions& options) {
  auto place = std::make_unique<TaskPlace>();
  try {
    place->lesson = ReadLessonFile(options.task_file);
  } catch (const TaskFileError& e) {
    throw UsageError(e.what());
  }
  const std::vector<Task>& tasks = place->lesson.tasks;
  for (const Task& task : tasks) {
    if (options.task_id.empty() || task.id == options.task_id) {
      place->task = &task;
      break;
    }
  }
  if (place->task == nullptr) {
    throw UsageError(FillTemplate(
        Translate("CommandLine", "{0}: no task '{1}'; its tasks are {2}"),
        {options.task_file, options.task_id,
         NameList(tasks, [](const Task& t) { return t.id; })}));
  }
  const Task& task = *place->task;
  for (const TaskSetting& setting : task.variants) {
    if (options.variant.empty() || setting.name == options.variant) {
      place->setting = &setting;
      break;
    }
  }
  if (place->setting == nullptr ||
      (!options.variant.empty() && task.variants.front().name.empty())) {
    throw UsageError(
        task.variants.front().name.empty()
            ? FillTemplate(
                  Translate("CommandLine",
                            "task '{0}' has no variant '{1}': it has none"),
                  {task.id, options.variant})
            : FillTemplate(
                  Translate(
                      "CommandLine",
                      "task '{0}' has no variant '{1}'; its variants are {2}"),
                  {task.id, options.variant,
                   NameList(task.variants,
                            [](const TaskSetting& s) { return s.name; })}));
  }
  try {
    place->arena = LoadTaskArena(*place->setting);
  } catch (const TaskRunError& e) {
    throw UsageError(e.what());
  }
  return place;
}

// The cast gives every element the same JSON type whatever T holds; a bool, for one, comes out as
// 0 or 1 instead of false or true.
template <typename T>
nlohmann::ordered_json WholeNumbers(const T& values) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const auto value : values) array.push_back(static_cast<int64_t>(value));
  return array;
}

// The --state line.
std::string StateJson(int64_t ticks, const Simulator& sim) {
  const SensorState& s = sim.Sensors();
  const Vec3 car = sim.world().BodyPose(CarPart::kCarBody).position;
  nlohmann::ordered_json vars = nlohmann::ordered_json::object();
  const Variables& values = sim.interpreter().variables();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Variables are named by their place: index 0 becomes "A", index 2 becomes "C".
    vars[std::string(1, static_cast<char>('A' + i))] = values[i];
  }
  // An ordered_json keeps its keys in the order written here, so the line has the same layout on
  // every run.
  const nlohmann::ordered_json state = {
      {"ticks", ticks},
      {"running", sim.interpreter().running()},
      {"vars", vars},
      {"x", car.x},
      {"z", car.z},
      {"heading", s.Heading},
      {"wall", WholeNumbers(std::array{s.WallLeft, s.WallFront, s.WallRight})},
      {"color", WholeNumbers(s.ColorCode)},
      {"bright", WholeNumbers(s.GroundBright)},
      {"jkx", JkPortValue(s)},
      {"leds", WholeNumbers(sim.leds())},
      {"pen_down", sim.floor().pen_is_down()},
  };
  return JsonLine(state);
}

// The language's view of the computer, with RANDOM's seeds drawn from one
// seed when given so that a run can be repeated; a task's own.
Environment RunEnvironment(const RunOptions& options, const TaskPlace* place) {
  if (place != nullptr) {
    Environment environment = SeededEnvironment(place->setting->seed);
    environment.local_time = [clock = place->setting->clock] { return clock; };
    return environment;
  }
  if (options.seed_option->count() > 0) {
    return SeededEnvironment(static_cast<uint32_t>(options.seed));
  }
  return SystemEnvironment();
}

int RunProgram(const RunOptions& options) {
  // A run may take hours: find an unwritable picture file before it starts.
  if (!options.floor_out.empty()) CheckOutputFile(options.floor_out);

  const std::vector<std::string> lines =
      SplitProgramText(ReadProgramFile(options.program));
  const std::unique_ptr<TaskPlace> place =
      options.task_file.empty() ? nullptr : ReadTaskPlace(options);

  int64_t tick = 0;
  const auto trace_line = [&](std::string_view text) {
    std::cerr << "tick " << tick << ": " << text << "\n";
  };
  // The messages come from the simulator's record with the trace, so that
  // each is written where it happened among the trace's lines.
  NullMessageSink messages;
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
  sim.set_records_operations(options.trace);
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
  if (!started) {
    throw UsageError(
        Translate("CommandLine", "no VIDIZAV header: nothing to run"));
  }
  // Under a task the run goes on as grading's: to the task's limit, and
  // after END until the car comes to rest.
  TaskWatch* watch = place ? place->watch.get() : nullptr;
  const auto going = [&] {
    return watch ? !watch->Done()
                 : sim.interpreter().running() && tick < options.max_ticks;
  };
  auto next_tick = std::chrono::steady_clock::now();
  while (going()) {
    ++tick;
    if (watch) watch->BeforeTick();
    sim.Tick();
    if (watch) watch->AfterTick();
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
    std::cerr
        << FillTemplate(
               Translate(
                   "CommandLine",
                   "stopped after {0} ticks: the program was still running"),
               {std::to_string(tick)})
        << "\n";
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
  if (options.state) std::cout << StateJson(tick, sim) << "\n";
  return 0;
}

}  // namespace

CommandAction DefineRunCommand(CLI::App& app) {
  auto options = std::make_shared<RunOptions>();
  app.add_option("PROGRAM.txt", options->program,
                 Translate("CommandLine",
                           "the program; - reads it from standard input"))
      ->required();
  app.add_option(
         "--max-ticks", options->max_ticks,
         Translate("CommandLine",
                   "stops the run after N ticks of 0.01 s (default 100000)"))
      ->type_name("N")
      ->check(WholeNumber(0, 2'000'000'000));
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
  app.add_flag(
      "--state", options->state,
      Translate("CommandLine",
                "ends the output with one JSON line: ticks, running, vars, x, "
                "z, heading, wall, color, bright, jkx, leds, pen_down"));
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
  app.add_flag(
      "--sound", options->sound,
      Translate("CommandLine",
                "plays the sounds on the sound card and ticks in real time"));
  CLI::Option* task =
      app.add_option(
             "--task", options->task_file,
             Translate("CommandLine",
                       "runs in the place of a task, as grading does: its "
                       "arena, start, seed, clock and spoken commands, on "
                       "after END until the car is at rest"))
          ->type_name("FILE");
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
    task->excludes(app.get_option(name));
  }
  return [options] { return RunProgram(*options); };
}

}  // namespace varnock::cli
