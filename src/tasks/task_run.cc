#include "tasks/task_run.h"

#include <string>

#include "base/translation.h"
#include "interpreter/message_sink.h"
#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"
#include "tasks/task_watch.h"

namespace varnock {

VariantRun RunVariant(const Task& task, const TaskSetting& setting,
                      const std::vector<std::string>& program_lines,
                      const std::filesystem::path& program_folder,
                      RunKeep keep) {
  const TaskArena arena = LoadTaskArena(setting);
  std::string trace;
  // The watch reads what the program prints from the simulator's record.
  NullMessageSink messages;
  Simulator* simulator = nullptr;
  HeadlessSoundPort sound(
      [&](const std::string& line) {
        if (simulator) simulator->LogOperation(line);
      },
      [clock = setting.clock] { return clock; }, program_folder);
  Simulator sim(messages, sound);
  simulator = &sim;
  PrepareTaskRun(sim, arena, setting);
  TaskWatch watch(task, setting, sim, arena, keep.trace ? &trace : nullptr);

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
  run.trace = std::move(trace);
  return run;
}

}  // namespace varnock
