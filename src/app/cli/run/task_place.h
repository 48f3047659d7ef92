#pragma once

#include <memory>

#include "cli/run/run_options.h"
#include "tasks/task.h"
#include "tasks/task_watch.h"

namespace varnock::cli {

/// The task a run takes its place from: its arena, start, seed, clock and
/// spoken commands, and the watch that goes on after END as grading does.
struct TaskPlace {
  Lesson lesson;
  const Task* task = nullptr;
  const TaskSetting* setting = nullptr;
  TaskArena arena;
  std::unique_ptr<TaskWatch> watch;
};

/// Reads the task file of options and finds the task and variant they
/// name, and the variant's arena; throws UsageError naming what is wrong.
std::unique_ptr<TaskPlace> ReadTaskPlace(const RunOptions& options);

}  // namespace varnock::cli
