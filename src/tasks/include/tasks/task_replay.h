#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "simulation/run_replay.h"
#include "tasks/task.h"
#include "tasks/task_watch.h"

namespace varnock {

/// The recipe of a run of program_lines under one setting of task, made as
/// grading makes it: the setting's arena and start, its RANDOM and clock,
/// sounds lasting their length in ticks (VOICEX 300 to 393 from
/// program_folder/WAV), and a TaskWatch judging every goal, which ends the
/// run. Task and setting are copied. Throws TaskRunError when the setting's
/// walls or floor cannot be read.
std::shared_ptr<RunRecipe> TaskRunRecipe(
    const Task& task, const TaskSetting& setting,
    std::vector<std::string> program_lines,
    const std::filesystem::path& program_folder);
/// The same with the setting's arena read already.
std::shared_ptr<RunRecipe> TaskRunRecipe(
    const Task& task, const TaskSetting& setting, const TaskArena& arena,
    std::vector<std::string> program_lines,
    const std::filesystem::path& program_folder);

/// The task watch of a replay made from a TaskRunRecipe; null for another.
TaskWatch* TaskWatchOf(const RunReplay& replay);

}  // namespace varnock
