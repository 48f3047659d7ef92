/*
 * Packs a task run into a recipe of closures, so that the run can be set up on whatever simulator
 * is handed in later. The start closure prepares the arena and the car, while the sound and watch
 * closures make a new port and a new watcher at each call. What they hold between calls is not
 * changed by them.
 */
#include "tasks/task_replay.h"

#include <utility>

#include "simulation/simulator.h"
#include "sound/headless_sound_port.h"

namespace varnock {
namespace {

// What the closures of a recipe share: the watch keeps references to them.
struct TaskRunParts {
  Task task;
  TaskSetting setting;
  TaskArena arena;
};

}  // namespace

std::shared_ptr<RunRecipe> TaskRunRecipe(
    const Task& task, const TaskSetting& setting,
    std::vector<std::string> program_lines,
    const std::filesystem::path& program_folder) {
  return TaskRunRecipe(task, setting, LoadTaskArena(setting),
                       std::move(program_lines), program_folder);
}

std::shared_ptr<RunRecipe> TaskRunRecipe(
    const Task& task, const TaskSetting& setting, const TaskArena& arena,
    std::vector<std::string> program_lines,
    const std::filesystem::path& program_folder) {
  // Copied once, so that the closures do not depend on the caller's objects, which may be gone
  // when they are called.
  auto parts =
      std::make_shared<const TaskRunParts>(TaskRunParts{task, setting, arena});
  auto recipe = std::make_shared<RunRecipe>();
  recipe->start = [parts](Simulator& sim) {
    PrepareTaskRun(sim, parts->arena, parts->setting);
  };
  recipe->program = std::move(program_lines);
  recipe->sound = [clock = setting.clock, program_folder] {
    return std::make_unique<HeadlessSoundPort>(
        HeadlessSoundPort::Trace(), [clock] { return clock; }, program_folder);
  };
  recipe->watch = [parts](Simulator& sim) -> std::unique_ptr<TickWatcher> {
    return std::make_unique<TaskWatch>(parts->task, parts->setting, sim,
                                       parts->arena);
  };
  return recipe;
}

// Null when the replay has no watcher or one of another type.
TaskWatch* TaskWatchOf(const RunReplay& replay) {
  return dynamic_cast<TaskWatch*>(replay.watcher());
}

}  // namespace varnock
