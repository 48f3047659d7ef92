#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tasks/goal_result.h"
#include "tasks/task.h"

namespace varnock {

/// One program run under one variant of a task.
struct VariantRun {
  std::string variant;
  /// One per goal of the task, in its order.
  std::vector<GoalResult> goals;
  /// Ticks run, and whether the program ended by itself within them.
  int64_t ticks = 0;
  bool ended = false;
  /// Points of the goals passed.
  double points = 0;
  bool solved = false;
  /// Why the program did not run at all ("no VIDIZAV header"); "" when it
  /// ran.
  std::string not_run;
  /// Whether the worker process of the run died, so that not_run says why
  /// and no goal was judged.
  bool died = false;
  /// The car's centre after each tick, the first entry at the start.
  std::vector<TaskPoint> path;
  std::vector<ArenaWall> walls;
  /// The floor as the run left it: 512 x 512 RGB bytes, row after row;
  /// kept only when asked.
  std::vector<uint8_t> floor;
  /// One line per tick and per event ("tick T: ..."); kept only when asked.
  std::string trace;
  /// A PNG picture of the arena after the run (ArenaPicturePng); kept only
  /// when asked.
  std::string picture_png;
};

/// What a run keeps beyond the verdicts.
struct RunKeep {
  bool floor = false;
  bool trace = false;
  bool picture = false;
};

/// A wall file or floor picture of a task that cannot be read; the message
/// names the file and the reason.
class TaskRunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace varnock
