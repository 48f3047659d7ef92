/*
 * Runs a program in a task's setting from its start to its end and returns the results of the
 * goals. A runner keeps one simulator for many runs, so Run renews the sound port, clears the
 * interpreter and prepares the arena before it makes the watch. From then on each tick stands
 * between the watch's BeforeTick and AfterTick, until Done stops the loop.
 */
#include "tasks/task_run.h"

#include <optional>
#include <string>

#include "base/translation.h"
#include "interpreter/message_sink.h"
#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"
#include "tasks/task_watch.h"

namespace varnock {
namespace {

// The sound port of the current run: each run hears its own clock and
// program folder, and starts with nothing sounding.
class RunSound : public SoundPort {
 public:
  void PlayVoiceClip(int16_t number) override { port->PlayVoiceClip(number); }
  void PlayDigits(std::string_view digits, int pairs, int16_t key) override {
    port->PlayDigits(digits, pairs, key);
  }
  bool IsMelodyPlaying() override { return port->IsMelodyPlaying(); }
  void StartClock() override { port->StartClock(); }
  bool IsClockRunning() override { return port->IsClockRunning(); }
  void Tick() override { port->Tick(); }

  // Filled by Run and emptied when it returns; the methods above use it without a test, so it must
  // be filled before the simulator asks for a sound.
  std::optional<HeadlessSoundPort> port;
};

}  // namespace

struct VariantRunner::Parts {
  // The watch reads what the program prints from the simulator's record.
  NullMessageSink messages;
  // Stands before the simulator, which is built on it: members are made in this order and
  // destroyed in reverse.
  RunSound sound;
  Simulator simulator{messages, sound};
};

VariantRunner::VariantRunner() : parts_(std::make_unique<Parts>()) {}

// Defined here because unique_ptr can delete Parts only where the type is complete.
VariantRunner::~VariantRunner() = default;

VariantRun VariantRunner::Run(const Task& task, const TaskSetting& setting,
                              const std::vector<std::string>& program_lines,
                              const std::filesystem::path& program_folder,
                              RunKeep keep) {
  return Run(task, setting, LoadTaskArena(setting), program_lines,
             program_folder, keep);
}

VariantRun VariantRunner::Run(const Task& task, const TaskSetting& setting,
                              const TaskArena& arena,
                              const std::vector<std::string>& program_lines,
                              const std::filesystem::path& program_folder,
                              RunKeep keep) {
  std::string trace;
  Simulator& sim = parts_->simulator;
  RunSound& sound = parts_->sound;
  sound.port.emplace(
      [&sim](const std::string& line) { sim.LogOperation(line); },
      [clock = setting.clock] { return clock; }, program_folder);
  // What earlier runs left in the interpreter (its loop table above all)
  // would not be there on a new simulator.
  sim.interpreter().ForgetRuns();
  // Comes before the watch, whose constructor copies the floor and reads the car's place as the
  // state at the start.
  PrepareTaskRun(sim, arena, setting);
  TaskWatch watch(task, setting, sim, arena, keep.trace ? &trace : nullptr);
  // Nothing of this run's sound may reach the next one.
  struct Unwatch {
    // As a destructor it also covers the early return below and an exception.
    Parts& parts;
    ~Unwatch() { parts.sound.port.reset(); }
  } unwatch{*parts_};

  // No tick runs in this case and Finish is not called; each of the task's goals is put down as
  // failed with the same reason.
  if (!sim.interpreter().Run(program_lines)) {
    VariantRun run;
    run.variant = setting.name;
    run.walls = watch.walls();
    run.not_run =
        Translate("Tasks", "no VIDIZAV header: the program did not run");
    for (std::size_t i = 0; i < task.goals.size(); ++i) {
      run.goals.push_back({false, run.not_run, 0, 0, -1});
    }
    return run;
  }
  while (!watch.Done()) {
    watch.BeforeTick();
    sim.Tick();
    watch.AfterTick();
  }
  VariantRun run = watch.Finish(keep);
  // Moved only after Finish, which may still add a closing note to the trace.
  run.trace = std::move(trace);
  return run;
}

VariantRun RunVariant(const Task& task, const TaskSetting& setting,
                      const std::vector<std::string>& program_lines,
                      const std::filesystem::path& program_folder,
                      RunKeep keep) {
  return VariantRunner().Run(task, setting, program_lines, program_folder,
                             keep);
}

VariantRun RunVariant(const Task& task, const TaskSetting& setting,
                      const TaskArena& arena,
                      const std::vector<std::string>& program_lines,
                      const std::filesystem::path& program_folder,
                      RunKeep keep) {
  return VariantRunner().Run(task, setting, arena, program_lines,
                             program_folder, keep);
}

}  // namespace varnock
